/*
 * Supplies the value types every layer passes around: packed ARGB colours with byte access, TSet
 * bit sets over small enumerations, float points, sizes and edge-based rectangles, a 2D affine
 * matrix, and the enumerations built on these sets. Everything except the few trigonometric
 * helpers is constexpr, so constants such as AllCorners and AllAnchors are built at compile time.
 * Rectangles treat their right and bottom edges as exclusive, and that rule runs through Contains,
 * IntersectsWith, Intersect and Union.
 */
#pragma once
// Geometry, colour and small set types shared by every layer.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

namespace kokit::fw {

/// 32-bit ARGB colour, not premultiplied: 0xAARRGGBB.
using TAlphaColor = std::uint32_t;

namespace TAlphaColors {
inline constexpr TAlphaColor Null = 0x00000000;
inline constexpr TAlphaColor Black = 0xFF000000;
inline constexpr TAlphaColor White = 0xFFFFFFFF;
inline constexpr TAlphaColor Red = 0xFFFF0000;
inline constexpr TAlphaColor Green = 0xFF008000;
inline constexpr TAlphaColor Blue = 0xFF0000FF;
inline constexpr TAlphaColor Gray = 0xFF808080;
inline constexpr TAlphaColor Royalblue = 0xFF4169E1;
inline constexpr TAlphaColor Steelblue = 0xFF4682B4;
} // namespace TAlphaColors

// Each channel is shifted down and narrowed to a byte, which drops the higher channels; for
// 0x80FF2000, AlphaOf gives 0x80, RedOf 0xFF, GreenOf 0x20 and BlueOf 0.
constexpr std::uint8_t AlphaOf(TAlphaColor c) { return std::uint8_t(c >> 24); }
constexpr std::uint8_t RedOf(TAlphaColor c) { return std::uint8_t(c >> 16); }
constexpr std::uint8_t GreenOf(TAlphaColor c) { return std::uint8_t(c >> 8); }
constexpr std::uint8_t BlueOf(TAlphaColor c) { return std::uint8_t(c); }
constexpr TAlphaColor MakeColor(std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                std::uint8_t a = 0xFF) {
    // Packs the channels in the same order the accessors read them; MakeColor(0x12, 0x34, 0x56)
    // gives 0xFF123456, opaque because a defaults to 0xFF.
    return (TAlphaColor(a) << 24) | (TAlphaColor(r) << 16) | (TAlphaColor(g) << 8) | b;
}

/// A small set over an enumeration with at most 32 values, like a Pascal set.
template <typename E> class TSet {
    static_assert(std::is_enum_v<E>);

public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> items) {
        // Listing an item twice sets the same bit again, so duplicates have no effect.
        for (E e : items) FBits |= Bit(e);
    }
    constexpr bool Contains(E e) const { return (FBits & Bit(e)) != 0; }
    constexpr TSet& Include(E e) { FBits |= Bit(e); return *this; }
    constexpr TSet& Exclude(E e) { FBits &= ~Bit(e); return *this; }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr std::uint32_t Bits() const { return FBits; }
    constexpr bool operator==(const TSet&) const = default;
    // These are union, difference and intersection on the bit masks, in the way Pascal sets use +,
    // - and *.
    constexpr TSet operator+(TSet o) const { TSet r; r.FBits = FBits | o.FBits; return r; }
    constexpr TSet operator-(TSet o) const { TSet r; r.FBits = FBits & ~o.FBits; return r; }
    constexpr TSet operator*(TSet o) const { TSet r; r.FBits = FBits & o.FBits; return r; }

private:
    // The enumerator's numeric value is the bit index, so every value of E must lie in 0..31 for
    // the shift to stay within the 32-bit mask.
    static constexpr std::uint32_t Bit(E e) { return std::uint32_t(1) << unsigned(e); }
    std::uint32_t FBits = 0;
};

struct TPointF {
    float X = 0, Y = 0;
    constexpr TPointF() = default;
    constexpr TPointF(float x, float y) : X(x), Y(y) {}
    constexpr TPointF operator+(TPointF o) const { return {X + o.X, Y + o.Y}; }
    constexpr TPointF operator-(TPointF o) const { return {X - o.X, Y - o.Y}; }
    constexpr TPointF operator*(float k) const { return {X * k, Y * k}; }
    constexpr bool operator==(const TPointF&) const = default;
    float Distance(TPointF o) const { return std::hypot(X - o.X, Y - o.Y); }
    float Length() const { return std::hypot(X, Y); }
};

struct TSizeF {
    float Width = 0, Height = 0;
    constexpr TSizeF() = default;
    constexpr TSizeF(float w, float h) : Width(w), Height(h) {}
    constexpr bool operator==(const TSizeF&) const = default;
};

/// Axis-aligned rectangle given by its edges (right and bottom exclusive).
struct TRectF {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;
    constexpr TRectF() = default;
    constexpr TRectF(float l, float t, float r, float b) : Left(l), Top(t), Right(r), Bottom(b) {}
    constexpr TRectF(TPointF topLeft, float w, float h)
        : Left(topLeft.X), Top(topLeft.Y), Right(topLeft.X + w), Bottom(topLeft.Y + h) {}
    // Places the rectangle at the origin, which suits a control's local bounds.
    static constexpr TRectF FromSize(float w, float h) { return {0, 0, w, h}; }

    constexpr float Width() const { return Right - Left; }
    constexpr float Height() const { return Bottom - Top; }
    constexpr TSizeF Size() const { return {Width(), Height()}; }
    constexpr TPointF TopLeft() const { return {Left, Top}; }
    constexpr TPointF BottomRight() const { return {Right, Bottom}; }
    constexpr TPointF Center() const { return {(Left + Right) / 2, (Top + Bottom) / 2}; }
    // A rectangle with zero or negative width or height counts as empty, so a rectangle whose
    // edges cross is empty as well.
    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    constexpr bool Contains(TPointF p) const {
        // Half-open test: for 0,0,10,10 the point (0,0) is inside but (10,5) is not, so rectangles
        // that share an edge never both claim a point on it.
        return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom;
    }
    constexpr bool IntersectsWith(const TRectF& o) const {
        // The strict comparisons mean rectangles that only touch along an edge do not intersect.
        return Left < o.Right && o.Left < Right && Top < o.Bottom && o.Top < Bottom;
    }
    constexpr TRectF Offset(float dx, float dy) const {
        return {Left + dx, Top + dy, Right + dx, Bottom + dy};
    }
    constexpr TRectF Offset(TPointF d) const { return Offset(d.X, d.Y); }
    /// Grows (positive) or shrinks (negative) every side by the given amounts.
    constexpr TRectF Inflate(float dx, float dy) const {
        // Inflate(-6, -6) on 0,0,100,40 gives 6,6,94,34; shrinking past the centre leaves crossed
        // edges, which IsEmpty reports.
        return {Left - dx, Top - dy, Right + dx, Bottom + dy};
    }
    constexpr TRectF Intersect(const TRectF& o) const {
        TRectF r{std::max(Left, o.Left), std::max(Top, o.Top), std::min(Right, o.Right),
                 std::min(Bottom, o.Bottom)};
        // When the overlap is empty this returns the all-zero rectangle rather than one with
        // crossed edges; for example, 0,0,10,10 and 20,0,30,10 give 0,0,0,0.
        return r.IsEmpty() ? TRectF{} : r;
    }
    constexpr TRectF Union(const TRectF& o) const {
        // Empty operands are skipped, so that a default 0,0,0,0 rectangle does not stretch the
        // bounds to the origin.
        if (IsEmpty()) return o;
        if (o.IsEmpty()) return *this;
        return {std::min(Left, o.Left), std::min(Top, o.Top), std::max(Right, o.Right),
                std::max(Bottom, o.Bottom)};
    }
    constexpr bool operator==(const TRectF&) const = default;
};

/// 2D affine matrix: x' = m11*x + m21*y + m31, y' = m12*x + m22*y + m32.
struct TMatrix {
    // Aggregate initialisation fills the fields in this order, which the factory functions below
    // rely on; the defaults form the identity.
    float m11 = 1, m12 = 0, m21 = 0, m22 = 1, m31 = 0, m32 = 0;
    static constexpr TMatrix Identity() { return {}; }
    static constexpr TMatrix Translation(float dx, float dy) { return {1, 0, 0, 1, dx, dy}; }
    static constexpr TMatrix Scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static TMatrix Rotation(float radians) {
        const float c = std::cos(radians), s = std::sin(radians);
        // Map gives x' = c·x − s·y and y' = s·x + c·y; at π/2 the point (1,0) goes to (0,1).
        return {c, s, -s, c, 0, 0};
    }
    /// this then o.
    constexpr TMatrix operator*(const TMatrix& o) const {
        // Points are row vectors, so (A*B).Map(p) equals B.Map(A.Map(p));
        // Translation(5,0)*Scaling(2,2) maps (1,0) to (6,0) and then to (12,0).
        return {m11 * o.m11 + m12 * o.m21,       m11 * o.m12 + m12 * o.m22,
                m21 * o.m11 + m22 * o.m21,       m21 * o.m12 + m22 * o.m22,
                m31 * o.m11 + m32 * o.m21 + o.m31, m31 * o.m12 + m32 * o.m22 + o.m32};
    }
    constexpr TPointF Map(TPointF p) const {
        return {p.X * m11 + p.Y * m21 + m31, p.X * m12 + p.Y * m22 + m32};
    }
    constexpr float Determinant() const { return m11 * m22 - m12 * m21; }
    /// The inverse transform; identity when the matrix is singular.
    constexpr TMatrix Inverse() const {
        const float d = Determinant();
        // A singular matrix such as Scaling(0,1) has no inverse, and the identity is returned in
        // place of a division by zero.
        if (d == 0) return {};
        // The translation terms undo the shift after the linear part has been inverted;
        // Translation(3,4) inverts to m31 = −3 and m32 = −4.
        return {m22 / d,  -m12 / d, -m21 / d, m11 / d, (m21 * m32 - m22 * m31) / d,
                (m12 * m31 - m11 * m32) / d};
    }
    /// The axis-aligned bounds of a transformed rectangle.
    constexpr TRectF MapRect(const TRectF& r) const {
        // All four corners are mapped because, under rotation or a negative scale, any one of them
        // may be the extreme point.
        const TPointF p[] = {Map(r.TopLeft()), Map({r.Right, r.Top}), Map({r.Left, r.Bottom}),
                             Map(r.BottomRight())};
        // The bounds start at the first mapped corner rather than at a default rectangle, so the
        // origin never joins the result.
        TRectF b{p[0].X, p[0].Y, p[0].X, p[0].Y};
        for (const TPointF& q : p) {
            b.Left = std::min(b.Left, q.X);
            b.Top = std::min(b.Top, q.Y);
            b.Right = std::max(b.Right, q.X);
            b.Bottom = std::max(b.Bottom, q.Y);
        }
        return b;
    }
    constexpr bool operator==(const TMatrix&) const = default;
};

enum class TCorner { TopLeft, TopRight, BottomLeft, BottomRight };
using TCorners = TSet<TCorner>;
inline constexpr TCorners AllCorners{TCorner::TopLeft, TCorner::TopRight, TCorner::BottomLeft,
                                     TCorner::BottomRight};

enum class TSide { Top, Left, Bottom, Right };
using TSides = TSet<TSide>;
inline constexpr TSides AllSides{TSide::Top, TSide::Left, TSide::Bottom, TSide::Right};

enum class TCornerType { Round, Bevel, InnerRound, InnerLine };

enum class TAnchorKind { Left, Top, Right, Bottom };
using TAnchors = TSet<TAnchorKind>;
inline constexpr TAnchors AnchorsLeftTop{TAnchorKind::Left, TAnchorKind::Top};
inline constexpr TAnchors AllAnchors{TAnchorKind::Left, TAnchorKind::Top, TAnchorKind::Right,
                                     TAnchorKind::Bottom};

enum class TTextAlign { Center, Leading, Trailing };

/// The share of the free space an alignment puts before what it aligns: 0, half or all.
constexpr float AlignFactor(TTextAlign align) {
    // Callers multiply the free space by this factor to get the offset; with 40 px free, Center
    // puts 20 px before the content.
    switch (align) {
    case TTextAlign::Leading: return 0;
    case TTextAlign::Center: return 0.5f;
    case TTextAlign::Trailing: return 1;
    }
    // This is reached only by a value outside the three enumerators, and it treats that value as
    // Leading.
    return 0;
}
enum class TTextTrimming { None, Character, Word };

enum class TFontStyle { Bold, Italic, Underline, StrikeOut };
using TFontStyles = TSet<TFontStyle>;

// There are ten items, well within TSet's 32 bits.
enum class TShiftStateItem { Shift, Alt, Ctrl, Left, Right, Middle, Double, Touch, Pen, Command };
using TShiftState = TSet<TShiftStateItem>;

enum class TMouseButton { Left, Right, Middle };

/// Edge insets (margins and padding).
struct TBounds {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;
    constexpr bool operator==(const TBounds&) const = default;
    constexpr TRectF Apply(const TRectF& r) const {
        // The insets move each edge inwards; padding 6 on 0,0,100,40 gives 6,6,94,34.
        return {r.Left + Left, r.Top + Top, r.Right - Right, r.Bottom - Bottom};
    }
};

constexpr float DegToRad(float deg) { return deg * 3.14159265358979323846f / 180.0f; }

/// True when two floats are equal within the tolerance the geometry uses.
inline bool SameValue(float a, float b, float eps = 1e-4f) { return std::fabs(a - b) <= eps; }

} // namespace kokit::fw
