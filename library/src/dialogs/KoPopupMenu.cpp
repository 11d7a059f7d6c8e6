/*
 * Builds a popup menu on the owner form when asked: a dimmed background, a layout covering the
 * form, and a framed row or column of clickable item rectangles placed near a point and faded in.
 * Clicking an item answers with its text. Clicking the layout around the frame, or pressing
 * hardware back, answers with an empty string. Answer hands the stored callback to an overlay
 * closer, which hides the pieces, runs the callback and later frees them. Show builds new pieces
 * only when IsShowing reports false, and otherwise raises and fades in the pieces it already has.
 */
#include <kokit/dialogs/KoPopupMenu.h>

#include <kokit/core/Helpers.h>
#include <kokit/core/Version.h>
#include <kokit/dialogs/DialogLayers.h>
#include <kokit/framework/Animation.h>
#include <kokit/framework/Layout.h>
#include <kokit/framework/Rectangle.h>
#include <kokit/framework/Text.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kokit {

namespace {

constexpr const char* BackgroundName = "KoMyHorizontalSelectListDialogbg_ko";
constexpr const char* LayoutName = "KoMyHorizontalSelectListDialog_LayOut_ko";
constexpr const char* FrameName = "KoMyHorizontalSelectListDialog_ko";
constexpr const char* ItemNamePrefix = "KoMyHorizontalSelectListDialog_rectangles_ko";

constexpr float BackgroundOpacity = 0.1f;
constexpr fw::TAlphaColor SeparatorColor = 0xFFB9B9B9;
constexpr float FrameStroke = 2, Radius = 5, ItemFontSize = 13, ItemWidthRoom = 4;
constexpr float HoverOpacity = 0.8f, FadeSeconds = 0.2f;
constexpr float EdgeRoom = 10, AboveGap = 5, BelowGap = 20, AboveRoom = 30;

} // namespace

// Keeps the popup inside a W by H area. X is x, pulled left so the right edge stays EdgeRoom
// inside; for example, x=250, w=80 and W=300 give 210, and it is 0 when the popup is wider than W
// less EdgeRoom. Y goes above the point when there is room and below it otherwise; for example,
// y=200 and h=60 give 135, while y=50 gives 70. If the result is off the area, Y falls back to
// min(y, H-h-EdgeRoom); for example, H=100, y=50 and h=60 give 30.
fw::TPointF PopupMenuPosition(float x, float y, float w, float h, float W, float H) {
    const float X = W - w - EdgeRoom < 0 ? 0 : std::min(x, W - w - EdgeRoom);
    float Y = y > h + AboveRoom ? y - h - AboveGap : y + BelowGap;
    if (Y < 0 || Y + h > H) Y = H - h - EdgeRoom < 0 ? 0 : std::min(y, H - h - EdgeRoom);
    return {X, Y};
}

TKoPopupMenu::TKoPopupMenu(fw::TComponent* AOwner) : fw::TComponent(AOwner), Faform(AOwner) {}

const std::string& TKoPopupMenu::Author() const { return KokitAuthor(); }
const std::string& TKoPopupMenu::Version() const { return KokitVersion(); }

void TKoPopupMenu::Show(TPopupMenuProc aTProc, fw::TControl* aSender, double x, double y,
                        const std::vector<std::string>* aMenuStringlist, TOrientation aOrientation,
                        fw::TAlphaColor aListTextColor, fw::TAlphaColor aFillColor,
                        fw::TAlphaColor aStrokeColor) {
    // An owner that is not an FMX object gets no menu at all.
    auto* form = dynamic_cast<fw::TFmxObject*>(Faform);
    if (!form) return;
    if (!IsShowing()) {
        // A null list, the OrError orientation and zero colours each fall back to the values
        // stored on the component.
        const std::vector<std::string>& items = aMenuStringlist ? *aMenuStringlist : FMenuStringlist;
        const bool horizontal =
            (aOrientation == TOrientation::OrError ? FOrientation : aOrientation) == TOrientation::OrHorizontal;
        const fw::TAlphaColor textColor = aListTextColor ? aListTextColor : FListTextColor;
        const fw::TAlphaColor fill = aFillColor ? aFillColor : FFillColor;

        // The background fills the form through Contents alignment and only dims it. The layout
        // above it takes the clicks outside the frame.
        auto* background = new fw::TRectangle(form);
        background->SetName(BackgroundName);
        background->Stroke().SetKind(fw::TBrushKind::None);
        background->Fill().SetColor(DimBackgroundColor);
        background->SetOpacity(BackgroundOpacity);
        background->SetParent(form);
        background->SetAlign(fw::TAlignLayout::Contents);
        auto* layout = new fw::TLayout(form);
        layout->SetName(LayoutName);
        layout->SetParent(form);
        layout->SetAlign(fw::TAlignLayout::Contents);
        layout->SetHitTest(true);

        auto* frame = new fw::TRectangle(layout);
        frame->SetName(FrameName);
        frame->SetParent(layout);
        // The frame's fill shows through the PopupSeparator margins between items, which is how
        // the separator lines are drawn.
        frame->Fill().SetColor(SeparatorColor);
        frame->Stroke().SetColor(aStrokeColor ? aStrokeColor : FStrokeColor);
        frame->Stroke().SetThickness(FrameStroke);
        frame->SetXRadius(Radius);
        frame->SetYRadius(Radius);
        // With hit testing off, clicks do not stop at the frame itself.
        frame->SetHitTest(false);
        frame->SetPadding({PopupPadding, PopupPadding, PopupPadding, PopupPadding});
        // This is a first size only; the frame is resized once all items have been measured.
        frame->SetSize(layout->Width(), PopupItemHeight);

        // Handlers hold a weak reference, so a click that arrives after the component is gone does
        // nothing.
        fw::TWeakRef<TKoPopupMenu> self(this);
        const int n = int(items.size());
        float widest = 0, length = 0;
        for (int i = 0; i < n; ++i) {
            auto* item = new fw::TRectangle(layout);
            item->SetName(ItemNamePrefix + std::to_string(i));
            item->SetParent(frame);
            item->Fill().SetColor(fill);
            item->Stroke().SetKind(fw::TBrushKind::None);
            // The last item gets no trailing margin, so there are n-1 separators.
            const bool last = i == n - 1;
            const float gap = last ? 0 : PopupSeparator;
            if (horizontal) {
                item->SetPosition({float(i) * 500, 0});
                item->SetMargins({0, 0, gap, 0});
            } else {
                item->SetPosition({0, float(i) * 100});
                item->SetHeight(PopupItemHeight);
                item->SetMargins({0, 0, 0, gap});
            }
            item->SetAlign(horizontal ? fw::TAlignLayout::Left : fw::TAlignLayout::Top);
            using C = fw::TCorner;
            item->SetXRadius(Radius);
            item->SetYRadius(Radius);
            // Only the outer ends are rounded. A single item counts as last and gets only the
            // trailing-end corners.
            if (last)
                item->SetCorners(horizontal ? fw::TCorners{C::TopRight, C::BottomRight}
                                            : fw::TCorners{C::BottomLeft, C::BottomRight});
            else if (i == 0)
                item->SetCorners(horizontal ? fw::TCorners{C::TopLeft, C::BottomLeft}
                                            : fw::TCorners{C::TopLeft, C::TopRight});
            else
                item->SetCorners({});
            auto* caption = new fw::TText(layout);
            caption->SetParent(item);
            caption->SetHitTest(false);
            caption->SetText(items[i]);
            caption->TextSettings().Font().SetSize(ItemFontSize);
            caption->TextSettings().SetFontColor(textColor);
            item->SetTagString(items[i]);
            // The width comes from the measured caption plus ItemWidthRoom, and is the widest
            // value used for a vertical frame.
            const float width = float(GetTextWidth(*caption, items[i], item->Height())) + ItemWidthRoom;
            item->SetWidth(width);
            caption->SetAlign(fw::TAlignLayout::Client);
            widest = std::max(widest, width);
            // The running length along the stacking axis sums widths for a row and heights for a
            // column.
            length += horizontal ? width : item->Height();
            item->OnMouseEnter = [item](fw::TComponent*) { item->SetOpacity(HoverOpacity); };
            item->OnMouseLeave = [item](fw::TComponent*) { item->SetOpacity(1); };
            // Each handler copies its own text, so the answer does not depend on the list after
            // Show returns.
            item->OnClick = [self, text = items[i]](fw::TComponent*) {
                if (auto* menu = self.Get()) menu->Answer(text);
            };
        }
        // For example, three horizontal items 40, 50 and 60 wide give a frame width of 150 +
        // 2*PopupSeparator + 2*PopupPadding. Zero items give 0 separators.
        const float separators = float(std::max(0, n - 1)) * PopupSeparator;
        if (horizontal)
            frame->SetWidth(std::round(length) + separators + 2 * PopupPadding);
        else
            frame->SetSize(widest + ItemWidthRoom, std::round(length) + separators + 2 * PopupPadding);

        fw::TPointF at{float(x), float(y)};
        // The x and y arguments are relative to the sender and become form coordinates by adding
        // the sender's absolute top-left corner.
        if (aSender) at = at + aSender->AbsoluteRect().TopLeft();
        frame->SetPosition(PopupMenuPosition(at.X, at.Y, frame->Width(), frame->Height(),
                                             layout->Width(), layout->Height()));
        layout->OnClick = [self](fw::TComponent*) {
            if (auto* menu = self.Get()) menu->Answer("");
        };

        // The callback is kept until Answer takes it out.
        FaTempHorizontalSelectListDialog = std::move(aTProc);
        FBackground = background;
        FLayout = layout;
        // The closer waits ShortPause after the answer before it frees the background and the
        // layout.
        FCloser = TOverlayCloser::Create(*form, {background, layout}, TOverlayCloser::ShortPause);
    }
    // This point is reached on a fresh build and on a repeated Show alike.
    fw::TControl* background = FBackground.Get();
    fw::TControl* layout = FLayout.Get();
    background->SetVisible(true);
    background->BringToFront();
    layout->BringToFront();
    // Opacity is reset before the layout is made visible, so every fade starts from transparent.
    layout->SetOpacity(0);
    layout->SetVisible(true);
    fw::AnimateFloat(
        layout, [layout](float v) { layout->SetOpacity(v); }, [layout] { return layout->Opacity(); },
        1, FadeSeconds, fw::TAnimationType::Out, fw::TInterpolationType::Linear);
}

// Returns true only when a menu was open and this call cancelled it.
bool TKoPopupMenu::HardwareBack_CancelDialogs() {
    if (!IsShowing()) return false;
    Answer("");
    return true;
}

void TKoPopupMenu::Answer(const std::string& item) {
    // Close refuses when a close is already under way, so a second answer, such as a click after
    // back, is dropped. The callback is moved out of the member, so it runs at most once.
    if (!FCloser || !FCloser->Close([proc = std::exchange(FaTempHorizontalSelectListDialog, {}), item] {
            if (proc) proc(item);
        }))
        return;
    // The closing pieces give up their names, so that a Show from the answer can build
    // the next menu under the same names while these wait to be freed.
    for (fw::TControl* piece : {FBackground.Get(), FLayout.Get()})
        if (piece) piece->SetName("");
}

} // namespace kokit
