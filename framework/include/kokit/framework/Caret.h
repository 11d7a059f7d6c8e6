#pragma once
// The blinking text cursor of an editor. It shows solid right after every edit or move,
// so the user always sees where typing goes, then blinks on the framework clock.

#include <kokit/framework/Component.h>
#include <kokit/framework/Types.h>

#include <functional>

namespace kokit::fw {

class TCanvas;
class TTimer;

class TCaret : public TComponent {
public:
    static constexpr int DefaultBlinkInterval = 530; // ms per phase
    static constexpr float DefaultWidth = 1.5f;
    static constexpr TAlphaColor DefaultColor = 0xFF2290FC;

    explicit TCaret(TComponent* AOwner);

    /// An active caret blinks; an inactive one (its editor lost the focus) stays hidden.
    bool Active() const { return FActive; }
    void SetActive(bool v);
    /// Whether the caret is in its visible phase right now.
    bool Shown() const { return FActive && FPhaseOn; }
    /// Shows the caret at once and starts the blink period anew.
    void Restart();

    TAlphaColor Color() const { return FColor; }
    void SetColor(TAlphaColor c);
    float Width() const { return FWidth; }
    void SetWidth(float w);

    /// Draws the caret along the left edge of a line rectangle when it is shown.
    void Paint(TCanvas& canvas, const TRectF& line, float opacity) const;

    /// The caret's look or phase changed: its area needs repainting.
    std::function<void()> OnChanged;

private:
    void Changed() const;
    void Toggle();

    TTimer* FTimer;
    bool FActive = false;
    bool FPhaseOn = true;
    TAlphaColor FColor = DefaultColor;
    float FWidth = DefaultWidth;
};

} // namespace kokit::fw
