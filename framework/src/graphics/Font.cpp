/*
 * Holds a font's family, size and style, with an OnChanged callback. Each setter and Assign
 * normalises its input, returns early when the value is unchanged, and otherwise stores it and
 * fires the callback once. An empty family falls back to DefaultFamily, and a negative size
 * becomes 0.
 */
#include <kokit/framework/Font.h>

#include <algorithm>
#include <utility>

namespace kokit::fw {

TFont::TFont(std::string family, float size, TFontStyles style)
    : FFamily(family.empty() ? DefaultFamily : std::move(family)), FSize(std::max(size, 0.0f)),
      FStyle(style) {}

// Copies only the values; the new font starts with no OnChanged of its own.
TFont::TFont(const TFont& other)
    : FFamily(other.FFamily), FSize(other.FSize), FStyle(other.FStyle) {}

TFont& TFont::operator=(const TFont& other) {
    Assign(other);
    return *this;
}

void TFont::Assign(const TFont& other) {
    // Self-assignment or equal values fire nothing, so listeners only hear about real changes.
    if (this == &other || SameValues(other)) return;
    FFamily = other.FFamily;
    FSize = other.FSize;
    FStyle = other.FStyle;
    Changed();
}

bool TFont::SameValues(const TFont& other) const {
    return FFamily == other.FFamily && FSize == other.FSize && FStyle == other.FStyle;
}

void TFont::SetFamily(const std::string& family) {
    // Binding the temporary to a const reference keeps it alive for the rest of the function.
    const std::string& wanted = family.empty() ? std::string(DefaultFamily) : family;
    if (wanted == FFamily) return;
    FFamily = wanted;
    Changed();
}

void TFont::SetSize(float size) {
    size = std::max(size, 0.0f);
    if (size == FSize) return;
    FSize = size;
    Changed();
}

void TFont::SetStyle(TFontStyles style) {
    if (style == FStyle) return;
    FStyle = style;
    Changed();
}

void TFont::Changed() const {
    if (OnChanged) OnChanged();
}

} // namespace kokit::fw
