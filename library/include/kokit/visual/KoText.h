#pragma once
// TKoText: a text label with the caption colour mark-up, glyph-outline fill and stroke
// (gradients included), stretching the text to the control, a height that grows with
// wrapped text, hover colour, press feedback and the tap and lock-out rules of the
// button.

#include <kokit/framework/Brush.h>
#include <kokit/framework/Text.h>
#include <kokit/visual/KoButtonTags.h>
#include <kokit/visual/KoTapInteraction.h>

#include <string>

namespace kokit {

class TKoText : public fw::TText, public TKoButtonTags {
public:
    explicit TKoText(fw::TComponent* AOwner);

    const std::string& Author() const;
    const std::string& Version() const;

    /// Shadows TText's: a change updates the AutoSize height as well.
    void SetText(const std::string& v);

    /// Outline of the glyphs; a kind other than None draws the text as outlines (mark-up
    /// tags are then drawn as written). Changes repaint unless an update is in progress.
    fw::TStrokeBrush& Stroke() { return FStroke; }
    const fw::TStrokeBrush& Stroke() const { return FStroke; }
    void SetStroke(const fw::TStrokeBrush& v) { FStroke.Assign(v); }
    /// Fill of the glyph outlines (solid, gradient, picture); see Stroke.
    fw::TBrush& Fill() { return FFill; }
    const fw::TBrush& Fill() const { return FFill; }
    void SetFill(const fw::TBrush& v) { FFill.Assign(v); }

    /// Scales the text (mark-up not interpreted) so that it fills the control.
    bool Stretch() const { return FStretch; }
    void SetStretch(bool v);
    /// Interprets the colour mark-up; off, the tags are shown as written.
    bool IsHtmlText() const { return FIsHtmlText; }
    void SetIsHtmlText(bool v);
    /// With word wrap on, the height becomes the wrapped text's height plus room for three
    /// more lines (three times the unwrapped height). This is not TText's AutoSize.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool v);

    float PressDistance() const { return FTap.PressDistance; }
    void SetPressDistance(float v) { FTap.PressDistance = v; }
    float PressOpacity() const { return FTap.PressOpacity; }
    void SetPressOpacity(float v) { FTap.PressOpacity = v; }
    /// Font colour while hovered; 0 = no change.
    fw::TAlphaColor MouseEnterTextColor() const { return FMouseEnterTextColor; }
    void SetMouseEnterTextColor(fw::TAlphaColor v) { FMouseEnterTextColor = v; }
    /// Milliseconds the label stays disabled after a tap (with a handler); 0 = none.
    int NextEnableDelay() const { return FTap.NextEnableDelay; }
    void SetNextEnableDelay(int v) { FTap.NextEnableDelay = v; }

    /// The text as laid out: without the mark-up's tags when IsHtmlText is on.
    std::string PlainText() const;

    void MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, float X, float Y) override;
    void MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, float X, float Y) override;
    void DoMouseEnter() override;
    void DoMouseLeave() override;

protected:
    void Paint(fw::TCanvas& canvas) override;
    void Resize() override;

private:
    bool DrawsOutlines() const;
    void PaintStretched(fw::TCanvas& canvas);
    /// Draws Text as filled and stroked glyph outlines laid out in box.
    void PaintOutlines(fw::TCanvas& canvas, const fw::TRectF& box);
    /// Sets the height for AutoSize from the present text, font and width.
    void UpdateAutoHeight();
    template <typename T> void SetAndRepaint(T& field, T value) {
        if (field == value) return;
        field = value;
        Repaint();
    }

    fw::TStrokeBrush FStroke{fw::TBrushKind::None, 0x00000000};
    fw::TBrush FFill{fw::TBrushKind::None, 0x00000000};
    bool FStretch = false, FIsHtmlText = true, FAutoSize = false;
    bool FSizing = false; // the AutoSize height is being set
    fw::TAlphaColor FMouseEnterTextColor = 0;
    bool FHovered = false;
    fw::TAlphaColor FOwnFontColor = 0; // given back when the pointer leaves
    TKoTapBehaviour FTap;
};

} // namespace kokit
