/*
 * Implements colour interpolation for gradients and the change-notifying brush values used for
 * fills and strokes. Each setter and Assign compare the new value with the stored one and call
 * OnChanged only on a real change. Copy construction copies the values but not OnChanged, so a
 * copy starts without a listener. TStrokeBrush adds thickness, cap, join and dash settings on top
 * of TBrush. A bitmap brush keeps its picture as a shared immutable copy, compared by pointer
 * first and then by pixels.
 */
#include <kokit/framework/Brush.h>

#include <algorithm>

namespace kokit::fw {

namespace {

/// Linear blend of two straight colours, channel by channel.
TAlphaColor Blend(TAlphaColor a, TAlphaColor b, float t) {
    const auto mix = [t](std::uint8_t x, std::uint8_t y) {
        // Example: halfway (t = 0.5) from 0 to 255 gives 127.5, which rounds to 128.
        return std::uint8_t(std::lround(x + (float(y) - float(x)) * t));
    };
    return MakeColor(mix(RedOf(a), RedOf(b)), mix(GreenOf(a), GreenOf(b)),
                     mix(BlueOf(a), BlueOf(b)), mix(AlphaOf(a), AlphaOf(b)));
}

// Dash patterns as multiples of the stroke thickness.
const std::vector<float> DashPatternOf[] = {
    {},                 // Solid
    {3, 1},             // Dash
    {1, 1},             // Dot
    {3, 1, 1, 1},       // DashDot
    {3, 1, 1, 1, 1, 1}, // DashDotDot
};

} // namespace

// --- TGradient -------------------------------------------------------------------------

TAlphaColor TGradient::InterpolateColor(float offset) const {
    if (Points.empty()) return TAlphaColors::Null;
    std::vector<TGradientPoint> sorted = Points;
    // A copy is sorted so that Points keeps its order. stable_sort keeps points that share an
    // offset in their given order.
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [](const TGradientPoint& a, const TGradientPoint& b) { return a.Offset < b.Offset; });
    if (offset <= sorted.front().Offset) return sorted.front().Color;
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        const TGradientPoint& lo = sorted[i - 1];
        const TGradientPoint& hi = sorted[i];
        if (offset <= hi.Offset) {
            const float span = hi.Offset - lo.Offset;
            // A zero span comes from two points at the same offset, which makes a hard step to the
            // later one. Example: with points at 0 and 1, offset 0.25 blends a quarter of the way
            // to the second colour.
            return span <= 0 ? hi.Color : Blend(lo.Color, hi.Color, (offset - lo.Offset) / span);
        }
    }
    // Offsets past the last point take its colour.
    return sorted.back().Color;
}

// --- TBrushBitmap ---------------------------------------------------------------------

const TBitmap& TBrushBitmap::Bitmap() const {
    // A shared empty bitmap stands in when the brush has none.
    static const TBitmap none;
    return FBitmap ? *FBitmap : none;
}

bool TBrushBitmap::operator==(const TBrushBitmap& other) const {
    // A shared pointer, including both being null, skips the pixel comparison.
    return FWrapMode == other.FWrapMode &&
           (FBitmap == other.FBitmap || Bitmap().Equals(other.Bitmap()));
}

// --- TBrush ----------------------------------------------------------------------------

TBrush::TBrush(TBrushKind kind, TAlphaColor color) : FKind(kind), FColor(color) {}

TBrush::TBrush(const TBrush& other)
    : FKind(other.FKind), FColor(other.FColor), FGradient(other.FGradient), FBitmap(other.FBitmap) {
}

TBrush& TBrush::operator=(const TBrush& other) {
    Assign(other);
    return *this;
}

void TBrush::Assign(const TBrush& other) {
    // Assigning equal values fires no change.
    if (this == &other || SameValues(other)) return;
    CopyValues(other);
    Changed();
}

bool TBrush::SameValues(const TBrush& other) const {
    return FKind == other.FKind && FColor == other.FColor && FGradient == other.FGradient &&
           FBitmap == other.FBitmap;
}

void TBrush::CopyValues(const TBrush& other) {
    FKind = other.FKind;
    FColor = other.FColor;
    FGradient = other.FGradient;
    FBitmap = other.FBitmap;
}

void TBrush::Changed() const {
    if (OnChanged) OnChanged();
}

void TBrush::SetKind(TBrushKind kind) {
    if (kind == FKind) return;
    FKind = kind;
    Changed();
}

void TBrush::SetColor(TAlphaColor color) {
    if (color == FColor) return;
    FColor = color;
    Changed();
}

void TBrush::SetGradient(const TGradient& gradient) {
    if (gradient == FGradient) return;
    FGradient = gradient;
    Changed();
}

void TBrush::SetBitmap(const TBitmap& bitmap) {
    if (bitmap.Equals(FBitmap.Bitmap())) return;
    // The brush keeps its own immutable copy, so later edits to the caller's bitmap do not reach
    // it. An empty bitmap is stored as no bitmap.
    FBitmap.FBitmap = bitmap.IsEmpty() ? nullptr : std::make_shared<const TBitmap>(bitmap);
    Changed();
}

void TBrush::SetWrapMode(TWrapMode mode) {
    if (mode == FBitmap.FWrapMode) return;
    FBitmap.FWrapMode = mode;
    Changed();
}

bool TBrush::IsVisible() const {
    switch (FKind) {
    case TBrushKind::None:
        return false;
    case TBrushKind::Solid:
        // A solid colour with zero alpha draws nothing.
        return AlphaOf(FColor) != 0;
    case TBrushKind::Gradient:
        return !FGradient.Points.empty();
    case TBrushKind::Bitmap:
        return !FBitmap.Bitmap().IsEmpty();
    }
    return false;
}

// --- TStrokeBrush ----------------------------------------------------------------------

TStrokeBrush::TStrokeBrush(TBrushKind kind, TAlphaColor color) : TBrush(kind, color) {}

TStrokeBrush::TStrokeBrush(const TStrokeBrush& other)
    : TBrush(other), FThickness(other.FThickness), FCap(other.FCap), FJoin(other.FJoin),
      FDash(other.FDash), FCustomDash(other.FCustomDash) {}

TStrokeBrush& TStrokeBrush::operator=(const TStrokeBrush& other) {
    Assign(other);
    return *this;
}

void TStrokeBrush::Assign(const TStrokeBrush& other) {
    if (this == &other || (SameValues(other) && SameStrokeValues(other))) return;
    CopyValues(other);
    FThickness = other.FThickness;
    FCap = other.FCap;
    FJoin = other.FJoin;
    FDash = other.FDash;
    FCustomDash = other.FCustomDash;
    Changed();
}

bool TStrokeBrush::SameStrokeValues(const TStrokeBrush& other) const {
    return FThickness == other.FThickness && FCap == other.FCap && FJoin == other.FJoin &&
           FDash == other.FDash && FCustomDash == other.FCustomDash;
}

void TStrokeBrush::SetThickness(float thickness) {
    // Negative thickness is clamped to 0, which makes the stroke invisible.
    thickness = std::max(thickness, 0.0f);
    if (thickness == FThickness) return;
    FThickness = thickness;
    Changed();
}

void TStrokeBrush::SetCap(TStrokeCap cap) {
    if (cap == FCap) return;
    FCap = cap;
    Changed();
}

void TStrokeBrush::SetJoin(TStrokeJoin join) {
    if (join == FJoin) return;
    FJoin = join;
    Changed();
}

void TStrokeBrush::SetDash(TStrokeDash dash) {
    if (dash == FDash) return;
    FDash = dash;
    Changed();
}

void TStrokeBrush::SetCustomDash(const std::vector<float>& pattern) {
    if (pattern == FCustomDash) return;
    FCustomDash = pattern;
    Changed();
}

std::vector<float> TStrokeBrush::DashPattern() const {
    // Custom falls back to an empty pattern, which is solid, for {2, -1}, for {0, 0} and for an
    // empty list, since an empty list has no positive length.
    if (FDash != TStrokeDash::Custom) return DashPatternOf[static_cast<int>(FDash)];
    // A pattern Cairo would reject (negative or all-zero lengths) draws a solid line.
    const bool usable =
        std::all_of(FCustomDash.begin(), FCustomDash.end(), [](float v) { return v >= 0; }) &&
        std::any_of(FCustomDash.begin(), FCustomDash.end(), [](float v) { return v > 0; });
    return usable ? FCustomDash : std::vector<float>{};
}

bool TStrokeBrush::IsVisible() const {
    return FThickness > 0 && TBrush::IsVisible();
}

} // namespace kokit::fw
