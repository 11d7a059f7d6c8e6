/*
 * Shows a one-time hint bubble pointing at a control. The form name joined with the control name
 * is stored in the config file, and once that key has a value the hint never shows again.
 * PlaceHint picks the side, flipping it when the bubble would leave the form, and computes the
 * bubble rectangle and arrow offset in form coordinates. Show sizes the text, builds a callout
 * rectangle from that placement and parents it to the control. A closer with a short pause removes
 * the bubble on click or on a hardware back press.
 */
#include <kokit/dialogs/KoHint.h>

#include <kokit/core/Helpers.h>
#include <kokit/core/Version.h>
#include <kokit/data/ConfigFile.h>
#include <kokit/framework/Form.h>
#include <kokit/framework/Layout.h>
#include <kokit/framework/Text.h>

#include <algorithm>
#include <exception>

namespace kokit {

namespace {

constexpr float ArrowLength = fw::TCalloutRectangle::DefaultCalloutLength; // 11
constexpr float ArrowWidth = fw::TCalloutRectangle::DefaultCalloutWidth;   // 23
constexpr float BubbleRadius = 5;
constexpr float BodyInset = 3;
/// A text this much narrower than the form wraps.
constexpr float WrapAllowance = 100;
constexpr float TextTop = 5;
constexpr float TextExtraHeight = 12;
/// Beside the spot, the arrow starts this far from the bubble's edge.
constexpr float SideArrowOffset = 10;
constexpr float SideArrowOffsetAtTop = 5;
constexpr int RaisedAncestors = 7;
constexpr const char* ShownValue = "1";

constexpr const char* BubbleName = "KoMyCalloutRectangle_ko";
constexpr const char* LayoutName = "KoMylayout_ko";

bool IsVertical(THintSide s) { return s == THintSide::Top || s == THintSide::Bottom; }

// Adds the arrow length on the axis the arrow points along, plus padding. For example, content
// 100x20 on a vertical side gives 106x35.
fw::TSizeF BubbleSize(THintSide side, fw::TSizeF content) {
    return IsVertical(side) ? fw::TSizeF{content.Width + 6, content.Height + ArrowLength + 4}
                            : fw::TSizeF{content.Width + ArrowLength + 6, content.Height + 4};
}

// Flips once, using the wanted side's size, and does not check that the opposite side fits. For
// example, a spot at Y 700 with a bubble 35 high on a 720-high form turns Bottom into Top.
THintSide Flipped(THintSide side, fw::TSizeF size, fw::TPointF spot, fw::TSizeF form) {
    if (side == THintSide::Bottom && spot.Y + size.Height > form.Height) return THintSide::Top;
    if (side == THintSide::Top && spot.Y - size.Height < 0) return THintSide::Bottom;
    if (side == THintSide::Right && spot.X + size.Width > form.Width) return THintSide::Left;
    if (side == THintSide::Left && spot.X - size.Width < 0) return THintSide::Right;
    return side;
}

// The arrow sits on the edge facing the spot, so a bubble below the spot has its arrow on top.
fw::TCalloutPosition ArrowEdge(THintSide side) {
    switch (side) {
    case THintSide::Bottom: return fw::TCalloutPosition::Top;
    case THintSide::Top: return fw::TCalloutPosition::Bottom;
    case THintSide::Right: return fw::TCalloutPosition::Left;
    case THintSide::Left: break;
    }
    return fw::TCalloutPosition::Right;
}

/// Keeps the arrow on its edge, clear of the corners: a callout reads 0 as centred and a
/// negative offset from the far end, so an offset must stay positive.
float ClampArrowOffset(float offset, float edgeLength) {
    // The max keeps the range valid, since std::clamp needs low at most high. An edge of 106
    // allows 5 to 78; an edge of 20 yields max(5, -8) = 5.
    const float last = std::max(BubbleRadius, edgeLength - ArrowWidth - BubbleRadius);
    return std::clamp(offset, BubbleRadius, last);
}

} // namespace

THintPlacement PlaceHint(THintSide wanted, fw::TSizeF content, fw::TPointF spot,
                         fw::TSizeF form) {
    const THintSide side = Flipped(wanted, BubbleSize(wanted, content), spot, form);
    const fw::TSizeF size = BubbleSize(side, content);
    const float w = size.Width, h = size.Height, x = spot.X, y = spot.Y;
    float X = 0, Y = 0, offset = 0;
    if (IsVertical(side)) {
        // Centred on the spot when its right half fits. It is pinned at 0 if it would cross the
        // left side, and against the right side otherwise, with the arrow moved under the spot.
        // For example, a 360-wide form, spot X 340 and w 106 give X 254 and offset 86 - 11.5 =
        // 74.5.
        if (x + w / 2 <= form.Width) {
            X = x - w / 2;
            offset = w / 2 - ArrowWidth / 2;
            if (X < 0) {
                X = 0;
                offset = x - ArrowWidth / 2;
            }
        } else {
            X = form.Width - w;
            offset = (x - X) - ArrowWidth / 2;
        }
        // Below the spot it is pushed up just enough to fit; above the spot it stops at the form's
        // top.
        Y = side == THintSide::Bottom ? (y + h <= form.Height ? y : form.Height - h)
                                      : std::max(0.f, y - h);
    } else {
        // The arrow starts 10 below the bubble's side edge. For example, a spot Y of 100 gives o
        // 90, Y 78.5 and offset 10. A spot within 10 of the top sets Y to 0 and the offset to 5.
        const float o = y - SideArrowOffset;
        if (o + h <= form.Height) {
            Y = o < 0 ? 0 : o - ArrowWidth / 2;
            offset = o < 0 ? SideArrowOffsetAtTop : SideArrowOffset;
        } else {
            Y = form.Height - h;
            offset = y - Y - ArrowWidth / 2;
        }
        X = side == THintSide::Right ? (x + w <= form.Width ? x : form.Width - w)
                                     : std::max(0.f, x - w);
    }
    // A bubble larger than the room left still starts inside the form.
    X = std::max(0.f, X);
    Y = std::max(0.f, Y);
    // The arrow offset is clamped along the arrow's edge: the width for top or bottom, the height
    // for left or right.
    offset = ClampArrowOffset(offset, IsVertical(side) ? w : h);
    return {ArrowEdge(side), {X, Y, X + w, Y + h}, offset};
}

TKoHint::TKoHint(fw::TComponent* AOwner) : fw::TComponent(AOwner), Faform(AOwner) {}

const std::string& TKoHint::Author() const { return KokitAuthor(); }
const std::string& TKoHint::Version() const { return KokitVersion(); }

bool TKoHint::Show(fw::TControl* Sender, const std::string& aHinttext, float aFontSize,
                   fw::TAlphaColor aFontColor, fw::TAlphaColor aFillColor,
                   fw::TAlphaColor aStrokeColor, float aX, float aY) {
    auto* form = dynamic_cast<fw::TCommonCustomForm*>(Faform);
    // Fails without a sender, or when the owner is not a form.
    if (!Sender || !form) return false;
    const std::string key = form->Name() + Sender->Name();
    // A stored value for the key means the hint was already shown, so it does not show again.
    if (!ConfigFileGet(key).empty()) return false;
    try {
        ConfigFileSet(key, ShownValue);
    } catch (const std::exception&) {
        // Not remembered: the hint shows again next time, which beats not showing it.
    }

    // An argument of -1 selects the stored FX, and a resolved 0 means the control's horizontal
    // middle; a control 80 wide then gives 40.
    const float spotX = (aX == -1 ? FX : aX) == 0 ? Sender->Width() / 2 : (aX == -1 ? FX : aX);
    // A resolved Y of 0 means the control's bottom edge, which is recorded for the lift below.
    const bool spotAtBottomEdge = (aY == -1 ? FY : aY) == 0;
    const float spotY = spotAtBottomEdge ? Sender->Height() : (aY == -1 ? FY : aY);
    // The spot is converted to form coordinates by adding the control's absolute origin.
    const fw::TPointF origin = Sender->LocalToAbsolute({0, 0});
    const fw::TPointF spot{spotX + origin.X, spotY + origin.Y};
    const fw::TSizeF formSize{form->ClientWidth(), form->ClientHeight()};

    // One bubble per form, whichever hint showed it; a closing one goes at once.
    delete FBubble.Get();
    // Also removes a bubble of the same name left by another hint on this form.
    delete form->FindComponent(BubbleName);
    auto* bubble = new fw::TCalloutRectangle(form);
    bubble->SetName(BubbleName);
    bubble->Fill().SetColor(aFillColor ? aFillColor : FFillColor);
    bubble->Stroke().SetColor(aStrokeColor ? aStrokeColor : FStrokeColor);
    bubble->SetXRadius(BubbleRadius);
    bubble->SetYRadius(BubbleRadius);

    auto* layout = new fw::TLayout(bubble);
    layout->SetName(LayoutName);
    layout->SetParent(bubble);
    layout->SetHitTest(false);
    auto* text = new fw::TText(bubble);
    text->SetParent(layout);
    text->SetHitTest(false);
    // -1 selects the stored font size, and a colour of 0 selects the stored colour.
    text->TextSettings().Font().SetSize(aFontSize == -1 ? FFontSize : aFontSize);
    text->TextSettings().SetFontColor(aFontColor ? aFontColor : FFontColor);
    text->TextSettings().SetWordWrap(false);
    text->SetText(aHinttext.empty() ? FHinttext : aHinttext);
    // Measured on one line first; it wraps only when at least the form width less 100, for example
    // 260 on a 360-wide form.
    text->SetAutoSize(true);
    const float wrapWidth = formSize.Width - WrapAllowance;
    if (text->Width() >= wrapWidth) {
        text->SetMaxSize({wrapWidth, fw::TTextLayout::MaxLayoutSize});
        text->TextSettings().SetWordWrap(true);
        // Lines broken at the wrap width, then the box kept that wide.
        text->SetAutoSize(false);
        text->SetWidth(wrapWidth);
    }
    text->SetPosition({0, TextTop});
    // The layout adds 12 to the text height, with the text placed 5 down.
    layout->SetSize(text->Width(), text->Height() + TextExtraHeight);

    THintPlacement placement = PlaceHint(FCallOutPos, {layout->Width(), layout->Height()}, spot, formSize);
    bubble->SetCalloutPosition(placement.Side);
    bubble->SetCalloutOffset(placement.ArrowOffset);
    bubble->SetSize(placement.Bounds.Width(), placement.Bounds.Height());
    const bool arrowOnTop = placement.Side == fw::TCalloutPosition::Top;
    const bool arrowOnLeft = placement.Side == fw::TCalloutPosition::Left;
    // The body is inset by 3, plus the arrow length on the arrow's edge, so the text clears the
    // arrow.
    layout->SetPosition({BodyInset + (arrowOnLeft ? ArrowLength : 0),
                         BodyInset + (arrowOnTop ? ArrowLength : 0)});
    // Above a spot on the control's bottom edge, the bubble points at its top edge instead.
    float lift = 0;
    if (placement.Side == fw::TCalloutPosition::Bottom && spotAtBottomEdge)
        lift = std::min(Sender->Height(), placement.Bounds.Top); // never above the form

    // The bubble lives in the control, so it moves and goes with it, above its siblings.
    fw::TFmxObject* raised = Sender;
    // Raises the sender and up to seven ancestors, eight objects in all, so the bubble inside the
    // sender draws above the siblings at each level.
    for (int i = 0; raised && i <= RaisedAncestors; ++i, raised = raised->Parent()) raised->BringToFront();
    bubble->SetParent(Sender);
    // Form coordinates are turned back into sender-local ones by subtracting the origin.
    bubble->SetPosition({placement.Bounds.Left - origin.X, placement.Bounds.Top - lift - origin.Y});
    bubble->BringToFront();

    FBubble = bubble;
    FCloser = TOverlayCloser::Create(*form, {bubble}, TOverlayCloser::ShortPause);
    fw::TWeakRef<TKoHint> self(this);
    // A click closes the bubble through a weak reference, doing nothing once this hint is freed.
    bubble->OnClick = [self](fw::TComponent*) {
        if (TKoHint* hint = self.Get()) hint->Remove();
    };
    return true;
}

// Returns whether the back press was consumed.
bool TKoHint::HardwareBack_CancelDialogs() {
    if (!IsShowing()) return false;
    Remove();
    return true;
}

void TKoHint::Remove() {
    // Without a closer, there is nothing to close.
    if (FCloser) FCloser->Close({});
}

} // namespace kokit
