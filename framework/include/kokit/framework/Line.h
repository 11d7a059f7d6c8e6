#pragma once
// TLine: a straight line drawn with the stroke, along one edge of the control or across
// its diagonal.

#include <kokit/framework/Shape.h>

namespace kokit::fw {

enum class TLineType { Diagonal, Top, Left, Bottom, Right };

class TLine : public TShape {
public:
    explicit TLine(TComponent* AOwner);

    TLineType LineType() const { return FLineType; }
    void SetLineType(TLineType v);

protected:
    void Paint(TCanvas& canvas) override;

private:
    TLineType FLineType = TLineType::Diagonal;
};

} // namespace kokit::fw
