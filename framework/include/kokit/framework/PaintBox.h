#pragma once
// TPaintBox: a surface whose whole picture comes from its OnPaint handler.

#include <kokit/framework/Control.h>

namespace kokit::fw {

class TPaintBox : public TControl {
public:
    explicit TPaintBox(TComponent* AOwner);

protected:
    void Paint(TCanvas& canvas) override;
};

} // namespace kokit::fw
