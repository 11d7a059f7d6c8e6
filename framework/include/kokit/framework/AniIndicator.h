#pragma once
// TAniIndicator: the spinning activity indicator. It spins while Enabled and draws
// nothing while not, like the platform's indicator, which starts disabled. It only
// animates while it is being painted: hidden, it costs no timer ticks.

#include <kokit/framework/Control.h>

#include <memory>

namespace kokit::fw {

class TTimer;

/// Circular: a ring of dots; Linear: a ring of short spokes.
enum class TAniIndicatorStyle { Linear, Circular };

class TAniIndicator : public TControl {
public:
    /// One turn of the spinner.
    static constexpr int PeriodMs = 1000;
    static constexpr int MarkCount = 12;

    /// Disabled (still and invisible), circular, 50 × 50.
    explicit TAniIndicator(TComponent* AOwner);
    ~TAniIndicator() override;

    TAniIndicatorStyle Style() const { return FStyle; }
    void SetStyle(TAniIndicatorStyle v);
    TAlphaColor Color() const { return FColor; }
    void SetColor(TAlphaColor v);

    /// Which mark is the brightest now (0 at twelve o'clock, clockwise).
    int LeadingMark() const;
    bool Spinning() const;

protected:
    void Paint(TCanvas& canvas) override;

private:
    void Tick();
    void PaintMark(TCanvas& canvas, TPointF center, float radius, float angle, float opacity) const;

    TAniIndicatorStyle FStyle = TAniIndicatorStyle::Circular;
    TAlphaColor FColor;
    std::unique_ptr<TTimer> FTimer;
    bool FPaintedSinceTick = false;
};

} // namespace kokit::fw
