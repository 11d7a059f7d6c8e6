/*
 * TTextSettings bundles a font, colour, two alignments, word wrap and trimming, and reports any
 * change through OnChanged. It points its own font's OnChanged at Changed, so edits made directly
 * on the font are reported too. Setters report only real changes, and Assign copies everything
 * with a single report.
 */
#include <kokit/framework/TextSettings.h>

namespace kokit::fw {

TTextSettings::TTextSettings() {
    WatchFont();
}

// OnChanged is not copied, and the font handler is set up again because the copied font's handler
// would still call the other object.
TTextSettings::TTextSettings(const TTextSettings& other)
    : FFont(other.FFont), FFontColor(other.FFontColor), FHorzAlign(other.FHorzAlign),
      FVertAlign(other.FVertAlign), FWordWrap(other.FWordWrap), FTrimming(other.FTrimming) {
    WatchFont();
}

TTextSettings& TTextSettings::operator=(const TTextSettings& other) {
    // Going through Assign keeps this object's OnChanged and reports at most once.
    Assign(other);
    return *this;
}

void TTextSettings::WatchFont() {
    // The lambda captures this, so it must be installed again for each new object and after each
    // font copy.
    FFont.OnChanged = [this] { Changed(); };
}

bool TTextSettings::SameValues(const TTextSettings& other) const {
    return FFont.SameValues(other.FFont) && FFontColor == other.FFontColor &&
           FHorzAlign == other.FHorzAlign && FVertAlign == other.FVertAlign &&
           FWordWrap == other.FWordWrap && FTrimming == other.FTrimming;
}

void TTextSettings::Assign(const TTextSettings& other) {
    // Self-assignment or equal values return with no report.
    if (this == &other || SameValues(other)) return;
    // Copy the font without its handler firing, so the whole change is reported once.
    FFont.OnChanged = nullptr;
    FFont.Assign(other.FFont);
    WatchFont();
    FFontColor = other.FFontColor;
    FHorzAlign = other.FHorzAlign;
    FVertAlign = other.FVertAlign;
    FWordWrap = other.FWordWrap;
    FTrimming = other.FTrimming;
    Changed();
}

void TTextSettings::SetFontColor(TAlphaColor color) {
    if (color == FFontColor) return;
    FFontColor = color;
    Changed();
}

void TTextSettings::SetHorzAlign(TTextAlign align) {
    if (align == FHorzAlign) return;
    FHorzAlign = align;
    Changed();
}

void TTextSettings::SetVertAlign(TTextAlign align) {
    if (align == FVertAlign) return;
    FVertAlign = align;
    Changed();
}

void TTextSettings::SetWordWrap(bool wrap) {
    if (wrap == FWordWrap) return;
    FWordWrap = wrap;
    Changed();
}

void TTextSettings::SetTrimming(TTextTrimming trimming) {
    if (trimming == FTrimming) return;
    FTrimming = trimming;
    Changed();
}

// Does nothing while no handler is set.
void TTextSettings::Changed() const {
    if (OnChanged) OnChanged();
}

} // namespace kokit::fw
