/*
 * Shows a picture advertisement as an overlay with a dimmed background and a Cancel button, and
 * reports once whether the picture was tapped. Show builds the pieces on the owning form, stores
 * the callback and hands the background and layout to an overlay closer. Taps on the picture or
 * the button, and the hardware Back key, go through Answer, which has the closer run the callback
 * and then clears the pieces' names. While an overlay is showing, a further Show only brings it
 * back to the front.
 */
#include <kokit/dialogs/KoDialogAdvertisementBitmap.h>

#include <kokit/core/Version.h>
#include <kokit/dialogs/DialogLayers.h>
#include <kokit/framework/Image.h>
#include <kokit/framework/Layout.h>
#include <kokit/framework/Rectangle.h>
#include <kokit/framework/Text.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kokit {

namespace {

constexpr float MinBoxWidth = 300, MinBoxHeight = 200;
constexpr float FormSideAllowance = 20, FormHeightAllowance = 250;
constexpr float CancelSideMargin = 100, CancelTopMargin = 10, CancelBottomMargin = 55;
constexpr float CancelHeight = 45, CancelRadius = 22;
constexpr float CaptionWidth = 197, CaptionHeight = 40, CaptionFontSize = 17;
constexpr float HoverOpacity = 0.8f;
constexpr fw::TAlphaColor CaptionColor = 0xFFFF6347;

constexpr const char* BackgroundName = "KoMyAdvertisementPicbg_ko";
constexpr const char* LayoutName = "KoMyAdvertisementPic_LayOut_ko";
constexpr const char* PictureName = "KoMyAdvertisementPic_ko";

} // namespace

// Clamps the requested size to the form less its allowances, but never below the minimum: a width
// of 1000 on a form 400 wide gives max(300, min(1000, 380)) = 380, and a width of 100 gives 300.
fw::TSizeF AdvertisementBox(float width, float height, float formWidth, float formHeight) {
    return {std::max(MinBoxWidth, std::min(width, std::round(formWidth - FormSideAllowance))),
            std::max(MinBoxHeight, std::min(height, std::round(formHeight - FormHeightAllowance)))};
}

TKoDialogAdvertisementBitmap::TKoDialogAdvertisementBitmap(fw::TComponent* AOwner)
    : fw::TComponent(AOwner), Faform(AOwner) {}

const std::string& TKoDialogAdvertisementBitmap::Author() const { return KokitAuthor(); }
const std::string& TKoDialogAdvertisementBitmap::Version() const { return KokitVersion(); }

void TKoDialogAdvertisementBitmap::Show(TAdvertisementProc aTProc,
                                        const fw::TBitmap* aAdvertisementBitmap, int awidth,
                                        int aHeight, const std::string& aCancelText,
                                        fw::TAlphaColor aCancelFillColor,
                                        fw::TAlphaColor aCancelStrokeColor) {
    auto* form = dynamic_cast<fw::TFmxObject*>(Faform);
    // An owner that is not a form object makes Show return without showing anything.
    if (!form) return;
    if (IsShowing()) {
        // The open overlay stays as it is, answerable by its buttons and the Back key.
        ShowOverlayOn(*form, *FBackground.Get(), *FLayout.Get());
        return;
    }
    // A null picture falls back to the component's own bitmap.
    const fw::TBitmap& picture = aAdvertisementBitmap ? *aAdvertisementBitmap : FAdvertisementBitmap;
    // Replaces any stored callback; further down, a zero color or an empty text falls back to the
    // component's default.
    FaTempProcAdvertisementPic = std::move(aTProc);

    fw::TRectangle* background = CreateDimBackground(*form, BackgroundName);
    auto* layout = new fw::TLayout(form);
    layout->SetName(LayoutName);
    layout->SetParent(form);
    layout->SetAlign(fw::TAlignLayout::Contents);

    auto* cancel = new fw::TRectangle(layout);
    cancel->SetParent(layout);
    cancel->SetAlign(fw::TAlignLayout::Bottom);
    cancel->Fill().SetColor(aCancelFillColor ? aCancelFillColor : FCancelFillColor);
    cancel->Stroke().SetColor(aCancelStrokeColor ? aCancelStrokeColor : FCancelStrokeColor);
    cancel->SetMargins({CancelSideMargin, CancelTopMargin, CancelSideMargin, CancelBottomMargin});
    cancel->SetHeight(CancelHeight);
    cancel->SetXRadius(CancelRadius);
    cancel->SetYRadius(CancelRadius);
    // Hovering lowers the button's opacity to 0.8, and leaving restores it.
    cancel->OnMouseEnter = [cancel](fw::TComponent*) { cancel->SetOpacity(HoverOpacity); };
    cancel->OnMouseLeave = [cancel](fw::TComponent*) { cancel->SetOpacity(1); };
    auto* caption = new fw::TText(layout);
    caption->SetParent(cancel);
    caption->SetAlign(fw::TAlignLayout::Center);
    caption->SetSize(CaptionWidth, CaptionHeight);
    caption->SetHitTest(false);
    caption->SetText(aCancelText.empty() ? FCancelText : aCancelText);
    caption->TextSettings().Font().SetSize(CaptionFontSize);
    caption->TextSettings().SetFontColor(CaptionColor);

    // A width or height that is not positive takes the picture's own size, which is then clamped
    // against the layout's size.
    const fw::TSizeF box = AdvertisementBox(float(awidth > 0 ? awidth : picture.Width()),
                                            float(aHeight > 0 ? aHeight : picture.Height()),
                                            layout->Width(), layout->Height());
    auto* image = new fw::TImage(layout);
    image->SetName(PictureName);
    image->SetParent(layout);
    image->SetBitmap(picture); // a copy: the caller's picture may go meanwhile
    image->SetWrapMode(fw::TImageWrapMode::Fit);
    image->SetHeight(box.Height);
    // Equal side margins center the clamped width: a layout 400 wide with a box 380 wide gives a
    // margin of 10 on each side.
    const float sideMargin = (layout->Width() - box.Width) / 2;
    image->SetMargins({sideMargin, 0, sideMargin, 0});
    image->SetAlign(fw::TAlignLayout::Bottom); // after the Cancel button: above it
    // Hovering nudges the picture one unit right and down, and leaving moves it back.
    image->OnMouseEnter = [image](fw::TComponent*) {
        image->SetPosition({image->Position().X + 1, image->Position().Y + 1});
    };
    image->OnMouseLeave = [image](fw::TComponent*) {
        image->SetPosition({image->Position().X - 1, image->Position().Y - 1});
    };

    FBackground = background;
    FLayout = layout;
    // The closer takes over the background and layout; Answer does nothing without FCloser, which
    // is set only here.
    FCloser = TOverlayCloser::Create(*form, {background, layout}, TOverlayCloser::ShortPause);
    // Handlers hold a weak reference, so a click after the component is freed does nothing.
    fw::TWeakRef<TKoDialogAdvertisementBitmap> self(this);
    image->OnClick = [self](fw::TComponent*) {
        if (auto* dialog = self.Get()) dialog->Answer(true);
    };
    cancel->OnClick = [self](fw::TComponent*) {
        if (auto* dialog = self.Get()) dialog->Answer(false);
    };

    ShowOverlayOn(*form, *background, *layout);
    // The slide distance runs from the picture's top to the layout's bottom, so it covers both the
    // picture and the button.
    if (FHaveAnimation) SlideOverlayIn(*layout, layout->Height() - image->Position().Y);
}

// Returns true when the Back key was used to cancel the open overlay, and false when nothing is
// showing.
bool TKoDialogAdvertisementBitmap::HardwareBack_CancelDialogs() {
    if (!IsShowing()) return false;
    Answer(false);
    return true;
}

void TKoDialogAdvertisementBitmap::Answer(bool tapped) {
    // The callback is moved out before Close, so a second Answer finds it empty; the callback gets
    // true for a picture tap and false for cancel. When Close returns false, the pieces keep their
    // names.
    if (!FCloser || !FCloser->Close([proc = std::exchange(FaTempProcAdvertisementPic, {}),
                                     tapped] {
            if (proc) proc(tapped);
        }))
        return;
    // The closing pieces give up their names, so that a Show from the answer can build
    // the next overlay under the same names while these wait to be freed.
    for (fw::TControl* piece : {FBackground.Get(), FLayout.Get()})
        if (piece) piece->SetName("");
}

} // namespace kokit
