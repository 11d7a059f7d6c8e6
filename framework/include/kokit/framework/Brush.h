#pragma once
// Brushes: how shapes are filled (solid colour, gradient, picture) and how outlines are
// stroked (thickness, caps, joins, dashes). Every setter reports a real change through
// OnChanged so that the control owning the brush can repaint.

#include <kokit/framework/Bitmap.h>
#include <kokit/framework/Types.h>

#include <functional>
#include <memory>
#include <vector>

namespace kokit::fw {

enum class TBrushKind { None, Solid, Gradient, Bitmap };

enum class TGradientStyle { Linear, Radial };

struct TGradientPoint {
    TAlphaColor Color = TAlphaColors::Black;
    float Offset = 0; // 0..1 along the gradient
    bool operator==(const TGradientPoint&) const = default;
};

/// A colour ramp. Positions are in units of the filled rectangle: (0,0) is its top-left
/// corner and (1,1) its bottom-right. A linear gradient runs from StartPosition to
/// StopPosition; a radial one is an ellipse inscribed in the rectangle around
/// RadialCenter, offset 0 at the centre and 1 at the edge.
struct TGradient {
    TGradientStyle Style = TGradientStyle::Linear;
    std::vector<TGradientPoint> Points{{TAlphaColors::Black, 0}, {TAlphaColors::White, 1}};
    TPointF StartPosition{0, 0};
    TPointF StopPosition{0, 1};
    TPointF RadialCenter{0.5f, 0.5f};

    bool operator==(const TGradient&) const = default;
    /// The colour at an offset, interpolated between neighbouring points.
    TAlphaColor InterpolateColor(float offset) const;
};

/// How a picture brush covers the filled area: repeated at its own size, drawn once at
/// its own size at the top-left, or stretched over the whole area.
enum class TWrapMode { Tile, TileOriginal, TileStretch };

/// The picture of a picture brush and how it covers the area. Copies of a brush share
/// the (unchangeable) picture, so saving and restoring canvas state stays cheap.
class TBrushBitmap {
public:
    const TBitmap& Bitmap() const;
    TWrapMode WrapMode() const { return FWrapMode; }
    bool operator==(const TBrushBitmap& other) const;

private:
    friend class TBrush;
    std::shared_ptr<const TBitmap> FBitmap; // null: no picture
    TWrapMode FWrapMode = TWrapMode::Tile;
};

class TBrush {
public:
    explicit TBrush(TBrushKind kind = TBrushKind::Solid, TAlphaColor color = TAlphaColors::Black);
    /// Copies the brush's values, not its OnChanged handler.
    TBrush(const TBrush& other);
    /// Same as Assign: the handler stays and is told about the change.
    TBrush& operator=(const TBrush& other);
    virtual ~TBrush() = default;

    /// Takes over the other brush's values; notifies once when anything differs.
    void Assign(const TBrush& other);

    TBrushKind Kind() const { return FKind; }
    void SetKind(TBrushKind kind);
    TAlphaColor Color() const { return FColor; }
    void SetColor(TAlphaColor color);
    const TGradient& Gradient() const { return FGradient; }
    void SetGradient(const TGradient& gradient);
    const TBrushBitmap& Bitmap() const { return FBitmap; }
    void SetBitmap(const TBitmap& bitmap);
    void SetWrapMode(TWrapMode mode);

    /// True when filling with this brush can leave a mark.
    bool IsVisible() const;

    std::function<void()> OnChanged;

protected:
    void Changed() const;
    bool SameValues(const TBrush& other) const;
    void CopyValues(const TBrush& other);

private:
    TBrushKind FKind;
    TAlphaColor FColor;
    TGradient FGradient;
    TBrushBitmap FBitmap;
};

enum class TStrokeCap { Flat, Round };
enum class TStrokeJoin { Miter, Round, Bevel };
enum class TStrokeDash { Solid, Dash, Dot, DashDot, DashDotDot, Custom };

class TStrokeBrush : public TBrush {
public:
    explicit TStrokeBrush(TBrushKind kind = TBrushKind::Solid,
                          TAlphaColor color = TAlphaColors::Black);
    TStrokeBrush(const TStrokeBrush& other);
    TStrokeBrush& operator=(const TStrokeBrush& other);

    /// Takes over the other stroke's values; notifies once when anything differs.
    void Assign(const TStrokeBrush& other);
    using TBrush::Assign;

    float Thickness() const { return FThickness; }
    void SetThickness(float thickness); // negative values count as 0
    TStrokeCap Cap() const { return FCap; }
    void SetCap(TStrokeCap cap);
    TStrokeJoin Join() const { return FJoin; }
    void SetJoin(TStrokeJoin join);
    TStrokeDash Dash() const { return FDash; }
    void SetDash(TStrokeDash dash);
    /// On and off lengths in multiples of the thickness, used when Dash is Custom.
    const std::vector<float>& CustomDash() const { return FCustomDash; }
    void SetCustomDash(const std::vector<float>& pattern);

    /// The dash pattern in multiples of the thickness (empty for a solid line).
    std::vector<float> DashPattern() const;
    /// True when stroking with this brush can leave a mark.
    bool IsVisible() const;

private:
    bool SameStrokeValues(const TStrokeBrush& other) const;

    float FThickness = 1;
    TStrokeCap FCap = TStrokeCap::Flat;
    TStrokeJoin FJoin = TStrokeJoin::Miter;
    TStrokeDash FDash = TStrokeDash::Solid;
    std::vector<float> FCustomDash;
};

} // namespace kokit::fw
