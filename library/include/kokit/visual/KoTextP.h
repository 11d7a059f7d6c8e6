#pragma once
// A text slot of TKoButton: a caption (colour mark-up allowed) with its own text
// settings, placed in the button like every slot.

#include <kokit/framework/TextSettings.h>
#include <kokit/visual/KoSlot.h>

#include <string>

namespace kokit {

class TKoTextP : public TKoSlot {
public:
    static constexpr float DefaultFontSize = 12.1f;

    explicit TKoTextP(TKoButton& AButton);

    const std::string& Text() const { return FText; }
    void SetText(const std::string& v) { SetAndRepaint(FText, v); }
    /// Font, colour, alignment and word wrap of the caption. Changes repaint the button.
    fw::TTextSettings& TextSettings() { return FTextSettings; }
    const fw::TTextSettings& TextSettings() const { return FTextSettings; }

    /// The slot's rectangle in button coordinates for the button's present size.
    fw::TRectF GetTextRect() const { return BoundsRect(); }

private:
    std::string FText;
    fw::TTextSettings FTextSettings;
};

} // namespace kokit
