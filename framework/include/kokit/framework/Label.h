#pragma once
// TLabel: a caption beside other controls. A text with the label's defaults: left
// aligned, centred vertically, wrapping, in the primary text colour, and transparent to
// the pointer so that taps reach what lies beneath.

#include <kokit/framework/Text.h>

namespace kokit::fw {

class TLabel : public TText {
public:
    /// 120 × 20, 14-unit text.
    explicit TLabel(TComponent* AOwner);
};

} // namespace kokit::fw
