#pragma once
// TLayout: an invisible container that only groups and arranges its children.

#include <kokit/framework/Control.h>

namespace kokit::fw {

class TLayout : public TControl {
public:
    /// Not hit-testable: presses go through to what lies beneath.
    explicit TLayout(TComponent* AOwner);

protected:
    void Paint(TCanvas& canvas) override;
};

} // namespace kokit::fw
