#pragma once
// TKoHint: a one-time explanatory bubble pointing at a spot of a control (by default the
// middle of its bottom edge). Each form and control get their bubble once: the settings
// file remembers it, also across restarts. A tap removes the bubble; the next Show of any
// hint on the form replaces it. The bubble flips to the other side of the spot and slides
// along the edge to stay inside the form, and its arrow always stays on the bubble.

#include <kokit/dialogs/OverlayCloser.h>
#include <kokit/framework/CalloutRectangle.h>
#include <kokit/framework/Component.h>
#include <kokit/framework/Types.h>

#include <string>

namespace kokit {

namespace fw {
class TControl;
}

/// Where a hint bubble lies, with its arrow, for a spot at (x, y) of a form of size
/// (W, H). Side is the side of the spot the bubble ends up on.
struct THintPlacement {
    fw::TCalloutPosition Side; ///< the edge that carries the arrow
    fw::TRectF Bounds;         ///< in form coordinates
    float ArrowOffset;         ///< from the start of the arrow's edge, always > 0
};

/// Side of the spot the caller asks for (the bubble lies there unless it must flip).
enum class THintSide { Top, Left, Bottom, Right };

/// Places a bubble of content size (the text's box) at spot in a form of formSize.
THintPlacement PlaceHint(THintSide wanted, fw::TSizeF content, fw::TPointF spot,
                         fw::TSizeF formSize);

class TKoHint : public fw::TComponent {
public:
    explicit TKoHint(fw::TComponent* AOwner);

    const std::string& Author() const;
    const std::string& Version() const;

    const std::string& Hinttext() const { return FHinttext; }
    void SetHinttext(const std::string& v) { FHinttext = v; }
    float FontSize() const { return FFontSize; }
    void SetFontSize(float v) { FFontSize = v; }
    /// The spot in the control's coordinates; 0 stands for the middle of its width (X)
    /// and for its height (Y).
    float X() const { return FX; }
    void SetX(float v) { FX = v; }
    float Y() const { return FY; }
    void SetY(float v) { FY = v; }
    fw::TAlphaColor FontColor() const { return FFontColor; }
    void SetFontColor(fw::TAlphaColor v) { FFontColor = v; }
    fw::TAlphaColor FillColor() const { return FFillColor; }
    void SetFillColor(fw::TAlphaColor v) { FFillColor = v; }
    fw::TAlphaColor StrokeColor() const { return FStrokeColor; }
    void SetStrokeColor(fw::TAlphaColor v) { FStrokeColor = v; }
    THintSide CallOutPos() const { return FCallOutPos; }
    void SetCallOutPos(THintSide v) { FCallOutPos = v; }

    /// Shows the hint of Sender once: false (and nothing shown) when this form and
    /// control had theirs. "", -1 and 0 stand for the properties.
    bool Show(fw::TControl* Sender, const std::string& aHinttext = {}, float aFontSize = -1,
              fw::TAlphaColor aFontColor = 0, fw::TAlphaColor aFillColor = 0,
              fw::TAlphaColor aStrokeColor = 0, float aX = -1, float aY = -1);

    /// The Back key removes an open bubble (true); false when none is open.
    bool HardwareBack_CancelDialogs();

    bool IsShowing() const { return FCloser && !FCloser->Closing() && FBubble; }

private:
    void Remove();

    fw::TComponent* Faform;
    std::string FHinttext;
    float FFontSize = 13;
    float FX = 0, FY = 0;
    fw::TAlphaColor FFontColor = 0xFFFFFFFF;
    fw::TAlphaColor FFillColor = 0xFF222222;
    fw::TAlphaColor FStrokeColor = 0xFF222222;
    THintSide FCallOutPos = THintSide::Bottom;
    fw::TWeakRef<fw::TCalloutRectangle> FBubble;
    TOverlayCloserPtr FCloser;
};

} // namespace kokit
