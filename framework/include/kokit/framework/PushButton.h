#pragma once
// TPushButton: a plain tappable button with a caption, or a stepper half that shows a
// left or right chevron instead. Space and Return click it while it has the focus.

#include <kokit/framework/Control.h>
#include <kokit/framework/TextSettings.h>

#include <string>

namespace kokit::fw {

/// Push: the caption on a rounded pill. StepperLeft/StepperRight: a chevron pointing
/// that way (the caption is not shown), for the two halves of a stepper.
enum class TPushButtonLook { Push, StepperLeft, StepperRight };

class TPushButton : public TControl {
public:
    /// A focusable push button, 80 × 36, with a centred 15-unit caption.
    explicit TPushButton(TComponent* AOwner);

    const std::string& Text() const { return FText; }
    void SetText(const std::string& v);
    /// Changes made here repaint.
    TTextSettings& TextSettings() { return FTextSettings; }
    const TTextSettings& TextSettings() const { return FTextSettings; }
    TPushButtonLook Look() const { return FLook; }
    void SetLook(TPushButtonLook v);

    void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void KeyDown(int& Key, char32_t& KeyChar, TShiftState Shift) override;
    void DoMouseEnter() override;
    void DoMouseLeave() override;

protected:
    void Paint(TCanvas& canvas) override;
    TRectF UpdateRect() const override;

private:
    void PaintChevron(TCanvas& canvas, float opacity) const;

    std::string FText;
    TTextSettings FTextSettings;
    TPushButtonLook FLook = TPushButtonLook::Push;
};

} // namespace kokit::fw
