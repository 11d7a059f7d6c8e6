#pragma once
// TText: a control that draws a block of text with its text settings (font, colour,
// alignment, wrapping, trimming), and can size itself to the text.

#include <kokit/framework/Control.h>
#include <kokit/framework/TextLayout.h>
#include <kokit/framework/TextSettings.h>

#include <string>

namespace kokit::fw {

class TText : public TControl {
public:
    /// Centred both ways and wrapping, like a caption.
    explicit TText(TComponent* AOwner);

    const std::string& Text() const { return FText; }
    void SetText(const std::string& v);
    /// Changes made here repaint (and resize under AutoSize).
    TTextSettings& TextSettings() { return FTextSettings; }
    const TTextSettings& TextSettings() const { return FTextSettings; }
    void SetTextSettings(const TTextSettings& v) { FTextSettings.Assign(v); }

    /// Makes the control as large as its text. Wrapping happens at MaxSize's width, or
    /// at the width the control's alignment gives it; a side fixed by the alignment is
    /// never changed.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool v);
    /// The largest size AutoSize may give the control (no limit by default).
    TSizeF MaxSize() const { return FMaxSize; }
    void SetMaxSize(TSizeF v);

protected:
    void Paint(TCanvas& canvas) override;
    void Resize() override;
    void Loaded() override;

private:
    void Changed();
    void AdjustSize();
    /// Sets the layout up for the present text and settings in a box of the given size.
    void PrepareLayout(TSizeF box);

    std::string FText;
    TTextSettings FTextSettings;
    bool FAutoSize = false;
    bool FAdjusting = false;
    TSizeF FMaxSize{TTextLayout::MaxLayoutSize, TTextLayout::MaxLayoutSize};
    TTextLayout FLayout;
};

} // namespace kokit::fw
