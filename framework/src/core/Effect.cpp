/*
 * Enabling or disabling an effect repaints the control it sits on, when its parent is a control.
 */
#include <kokit/framework/Control.h>
#include <kokit/framework/Effect.h>

namespace kokit::fw {

void TEffect::SetEnabled(bool v) {
    if (v == FEnabled) return;
    FEnabled = v;
    Changed();
}

void TEffect::Changed() {
    if (auto* control = dynamic_cast<TControl*>(Parent())) control->Repaint();
}

} // namespace kokit::fw
