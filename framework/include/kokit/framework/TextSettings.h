#pragma once
// The text appearance a text-bearing control publishes: font, colour, alignment,
// wrapping and trimming, with one change notification for all of them.

#include <kokit/framework/Font.h>
#include <kokit/framework/Types.h>

#include <functional>

namespace kokit::fw {

class TTextSettings {
public:
    TTextSettings();
    /// Copies the values, not the OnChanged handler.
    TTextSettings(const TTextSettings& other);
    /// Same as Assign: the handler stays and is told about the change.
    TTextSettings& operator=(const TTextSettings& other);
    virtual ~TTextSettings() = default;

    /// Takes over every value; notifies once when anything differs.
    void Assign(const TTextSettings& other);

    /// The font can be changed in place; its changes are reported through OnChanged.
    TFont& Font() { return FFont; }
    const TFont& Font() const { return FFont; }
    TAlphaColor FontColor() const { return FFontColor; }
    void SetFontColor(TAlphaColor color);
    TTextAlign HorzAlign() const { return FHorzAlign; }
    void SetHorzAlign(TTextAlign align);
    TTextAlign VertAlign() const { return FVertAlign; }
    void SetVertAlign(TTextAlign align);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool wrap);
    TTextTrimming Trimming() const { return FTrimming; }
    void SetTrimming(TTextTrimming trimming);

    std::function<void()> OnChanged;

private:
    void Changed() const;
    void WatchFont();
    bool SameValues(const TTextSettings& other) const;

    TFont FFont;
    TAlphaColor FFontColor = TAlphaColors::Black;
    TTextAlign FHorzAlign = TTextAlign::Leading;
    TTextAlign FVertAlign = TTextAlign::Center;
    bool FWordWrap = false;
    TTextTrimming FTrimming = TTextTrimming::None;
};

} // namespace kokit::fw
