/*
 * Builds and runs a modal signature overlay on the owner form. The overlay is a dim background
 * plus a full-form layout. The layout holds Finish and Cancel buttons along the bottom, a rounded
 * frame above them with a floating clear icon, and a drawing pad filling the frame. show resolves
 * its default arguments, reuses the open overlay or builds a new one, installs the callback,
 * clears the pad and slides the layout in. Finish and Cancel strip the piece names and hand the
 * overlay to its closer; only Finish gives the closer an action that passes the pad's bitmap to
 * the callback. All per-overlay state lives in one shared TOverlay held by FOverlay, and button
 * handlers act only while their own overlay is still the current one.
 */
#include <kokit/dialogs/KoDialogSignaturePad.h>

#include <kokit/core/BuiltinIcons.h>
#include <kokit/core/Version.h>
#include <kokit/dialogs/DialogLayers.h>
#include <kokit/framework/Image.h>
#include <kokit/framework/Layout.h>
#include <kokit/framework/Rectangle.h>
#include <kokit/framework/Text.h>
#include <kokit/visual/KoSignaturePad.h>

#include <algorithm>
#include <cmath>

namespace kokit {

namespace {

constexpr char BackgroundName[] = "KoMySignaturepadbg_ko";
constexpr char LayoutName[] = "KoMySignaturepad_LayOut_ko";
constexpr char FrameName[] = "KoMySignaturepad_ko";
constexpr char FinishCaption[] = "签名完毕";
constexpr char CancelCaption[] = "取消";

// The two buttons at the bottom.
constexpr float ButtonSideMargin = 25, ButtonTopMargin = 10, FinishBottomMargin = 55;
constexpr float ButtonHeight = 45, ButtonRadius = 22, CaptionSize = 17;
constexpr float CaptionWidth = 197, CaptionHeight = 40, ButtonPressedOpacity = 0.8f;
constexpr fw::TAlphaColor ButtonFill = 0xFFFCFCFC, ButtonStroke = 0xFFBDBDBD;
constexpr fw::TAlphaColor CaptionColor = 0xFFFF6347;
// The pad frame: room left around it, its gap above the Cancel button and its corners.
constexpr float FrameSideRoom = 20, FrameVerticalRoom = 250, FrameRadius = 15;
// The clear button floating above the frame's top-right corner.
constexpr float ClearSize = 40, ClearLeftMargin = 5, ClearRightMargin = 5, ClearLift = 15;
constexpr float ClearRightInset = 10, ClearHoverShift = 1;

using fw::TAlignLayout;
using fw::TComponent;

// Makes a bottom-aligned rounded button owned by the form with a centred caption. Because every
// button is bottom-aligned, creation order decides stacking: the first one made sits lowest.
fw::TRectangle* MakeButton(fw::TComponent& owner, fw::TControl& parent, const char* caption,
                           fw::TBounds margins) {
    auto* button = new fw::TRectangle(&owner);
    button->SetParent(&parent);
    button->SetHeight(ButtonHeight);
    button->SetMargins(margins);
    button->SetAlign(TAlignLayout::Bottom);
    button->Fill().SetColor(ButtonFill);
    button->Stroke().SetColor(ButtonStroke);
    button->SetXRadius(ButtonRadius);
    button->SetYRadius(ButtonRadius);
    // Hovering dims the button and leaving restores full opacity; the lambdas capture the raw
    // pointer because they belong to the button itself.
    button->OnMouseEnter = [button](TComponent*) { button->SetOpacity(ButtonPressedOpacity); };
    button->OnMouseLeave = [button](TComponent*) { button->SetOpacity(1); };
    auto* text = new fw::TText(&owner);
    text->SetParent(button);
    text->SetSize(CaptionWidth, CaptionHeight);
    text->SetAlign(TAlignLayout::Center);
    // The caption ignores hits so clicks fall through to the button's OnClick.
    text->SetHitTest(false);
    text->TextSettings().Font().SetSize(CaptionSize);
    text->TextSettings().SetFontColor(CaptionColor);
    text->SetText(caption);
    return button;
}

} // namespace

/// One overlay: its pieces (all owned by the form), its closer and its callback.
struct TKoDialogSignaturePad::TOverlay {
    // Weak references, because the form owns these controls and may free them while this struct
    // lives on inside a closer action.
    fw::TWeakRef<fw::TRectangle> Background;
    fw::TWeakRef<fw::TLayout> Layout;
    fw::TWeakRef<fw::TRectangle> Frame;
    fw::TWeakRef<fw::TRectangle> CancelButton;
    fw::TWeakRef<TKoSignaturePad> Pad;
    TOverlayCloserPtr Closer;
    TSignaturePadProc Callback;

    // Open only while a closer exists that has neither started closing nor been freed.
    bool Open() const { return Closer && !Closer->Closing() && !Closer->Freed(); }
};

// Faform is null when the owner is not a TFmxObject, and show then returns at once.
TKoDialogSignaturePad::TKoDialogSignaturePad(TComponent* AOwner)
    : fw::TComponent(AOwner), Faform(dynamic_cast<fw::TFmxObject*>(AOwner)) {}

TKoDialogSignaturePad::~TKoDialogSignaturePad() = default;

const std::string& TKoDialogSignaturePad::Author() const { return KokitAuthor(); }
const std::string& TKoDialogSignaturePad::Version() const { return KokitVersion(); }

bool TKoDialogSignaturePad::IsOpen() const { return FOverlay && FOverlay->Open(); }

TKoSignaturePad* TKoDialogSignaturePad::SignaturePad() const {
    // Returns null once closing has begun, even if the pad control still exists.
    return IsOpen() ? FOverlay->Pad.Get() : nullptr;
}

void TKoDialogSignaturePad::show(TSignaturePadProc aProcSignaturePad, int awidth, int aHeight,
                                 fw::TAlphaColor aFillColor, fw::TAlphaColor aStrokeColor,
                                 fw::TAlphaColor aPenColor) {
    if (!Faform) return;
    // Each Default* value selects the stored property. Fill and stroke are written back into their
    // fields, so later calls keep them; width, height and pen colour are not. For example,
    // show(cb, DefaultWidth, 300) uses FWidth and a height of 300.
    const int width = awidth == DefaultWidth ? FWidth : awidth;
    const int height = aHeight == DefaultHeight ? FHeight : aHeight;
    FFillColor = aFillColor == DefaultFillColor ? FFillColor : aFillColor;
    FStrokeColor = aStrokeColor == DefaultStrokeColor ? FStrokeColor : aStrokeColor;
    const fw::TAlphaColor pen = aPenColor == DefaultPenColor ? FPenColor : aPenColor;
    // An overlay still closing keeps its own answer; this call gets a fresh one.
    if (!IsOpen()) Build(width, height);
    // Replaced even on a reused overlay, so only the latest caller receives the bitmap.
    FOverlay->Callback = std::move(aProcSignaturePad);

    TKoSignaturePad* pad = FOverlay->Pad.Get();
    pad->SetSignColor(pen);
    // Cleared so that a reused overlay starts with an empty pad.
    pad->clear();
    fw::TRectangle* background = FOverlay->Background.Get();
    fw::TLayout* layout = FOverlay->Layout.Get();
    ShowOverlayOn(*Faform, *background, *layout);
    FOverlay->Frame->BringToFront();
    FOverlay->Frame->SetVisible(true);
    SlideIn();
}

void TKoDialogSignaturePad::Build(int width, int height) {
    auto overlay = std::make_shared<TOverlay>();
    fw::TFmxObject& form = *Faform;
    // The dim background is created before the layout so that the layout lies above it.
    fw::TRectangle* background = CreateDimBackground(form, BackgroundName);

    auto* layout = new fw::TLayout(&form);
    layout->SetName(LayoutName);
    layout->SetParent(&form);
    layout->SetAlign(TAlignLayout::Contents);

    // Created first, so that it lies lowest; the Cancel button stacks above it.
    fw::TRectangle* finish = MakeButton(form, *layout, FinishCaption,
                                        {ButtonSideMargin, ButtonTopMargin, ButtonSideMargin,
                                         FinishBottomMargin});
    fw::TRectangle* cancel =
        MakeButton(form, *layout, CancelCaption, {ButtonSideMargin, ButtonTopMargin, ButtonSideMargin, 0});
    // Realign first so the layout size and the Cancel button's position are final before the frame
    // is computed from them.
    layout->Realign();

    // The frame is capped at the layout width less the side room, then raised to MinPadWidth if
    // smaller, so the minimum wins on a small form. For example, a 360-wide layout and a requested
    // 500 give min(500, 340) = 340.
    const float frameWidth =
        float(std::max(std::min(width, int(std::lround(layout->Width() - FrameSideRoom))), MinPadWidth));
    const float frameHeight = float(
        std::max(std::min(height, int(std::lround(layout->Height() - FrameVerticalRoom))), MinPadHeight));
    auto* frame = new fw::TRectangle(&form);
    frame->SetName(FrameName);
    frame->SetParent(layout);
    // Centred horizontally, with its bottom a Cancel top margin above the Cancel button. For
    // example, Cancel at Y 600 with a margin of 10 and a frame height of 300 puts the top at 290.
    frame->SetBounds((layout->Width() - frameWidth) / 2,
                     cancel->Position().Y - frameHeight - cancel->Margins().Top, frameWidth,
                     frameHeight);
    // Anchored to the bottom only, so on resize the frame keeps its distance from the buttons.
    frame->SetAnchors({fw::TAnchorKind::Bottom});
    frame->Fill().SetColor(FFillColor);
    frame->Stroke().SetColor(FStrokeColor);
    frame->SetXRadius(FrameRadius);
    frame->SetYRadius(FrameRadius);

    auto* clear = new fw::TImage(&form);
    clear->SetParent(frame);
    // The negative Y of -(40 + 15) = -55 lifts the icon above the frame's top edge. X is
    // frameWidth - 55, so it is 285 for a frame 340 wide.
    clear->SetBounds(frameWidth - ClearSize - ClearLeftMargin - ClearRightInset, -(ClearSize + ClearLift),
                     ClearSize, ClearSize);
    clear->SetMargins({ClearLeftMargin, ClearLeftMargin, ClearRightMargin, ClearLift});
    if (auto icon = BuiltinIconBitmap(TBuiltinIcon::Close)) clear->SetBitmap(*icon);
    // Hover nudges the icon by one unit down and right, and leaving moves it back by the same
    // amount.
    clear->OnMouseEnter = [clear](TComponent*) {
        clear->SetPosition(clear->Position() + fw::TPointF{ClearHoverShift, ClearHoverShift});
    };
    clear->OnMouseLeave = [clear](TComponent*) {
        clear->SetPosition(clear->Position() - fw::TPointF{ClearHoverShift, ClearHoverShift});
    };

    auto* pad = new TKoSignaturePad(&form);
    pad->SetParent(frame);
    pad->SetAlign(TAlignLayout::Client);
    // Held weakly, so a click after the pad is freed does nothing.
    clear->OnClick = [padRef = fw::TWeakRef<TKoSignaturePad>(pad)](TComponent*) {
        if (TKoSignaturePad* p = padRef.Get()) p->clear();
    };

    overlay->Background = background;
    overlay->Layout = layout;
    overlay->Frame = frame;
    overlay->CancelButton = cancel;
    overlay->Pad = pad;
    // The closer removes both the background and the layout after a short pause.
    overlay->Closer = TOverlayCloser::Create(form, {background, layout}, TOverlayCloser::ShortPause);
    const fw::TWeakRef<TKoDialogSignaturePad> self(this);
    // Acts only if this component still exists and the button's overlay is still FOverlay. A
    // button of an overlay that is still closing therefore cannot finish a newer one.
    finish->OnClick = [self, weakOverlay = std::weak_ptr<TOverlay>(overlay)](TComponent*) {
        if (self && weakOverlay.lock() == self->FOverlay) self->Finish();
    };
    cancel->OnClick = [self, weakOverlay = std::weak_ptr<TOverlay>(overlay)](TComponent*) {
        if (self && weakOverlay.lock() == self->FOverlay) self->Cancel();
    };
    // The previous overlay, if any, survives only through its closer action and the weak pointers.
    FOverlay = std::move(overlay);
}

void TKoDialogSignaturePad::Finish() {
    if (!IsOpen()) return;
    // A local copy keeps the overlay and its callback alive inside the close action, even after a
    // later show replaces FOverlay.
    std::shared_ptr<TOverlay> overlay = FOverlay;
    // The pieces lose their names now, so that a show before they are freed builds new
    // ones under the same names.
    overlay->Background->SetName("");
    overlay->Layout->SetName("");
    overlay->Frame->SetName("");
    overlay->Closer->Close([overlay] {
        TKoSignaturePad* pad = overlay->Pad.Get();
        // Without a pad, a callback or a bitmap, nothing is delivered.
        if (!pad || !overlay->Callback || !pad->FSignatureBitmap()) return;
        try {
            overlay->Callback(*pad->FSignatureBitmap());
        } catch (...) {
            // A failing callback must not keep the overlay open or reach the event loop.
        }
    });
}

void TKoDialogSignaturePad::Cancel() {
    if (!IsOpen()) return;
    FOverlay->Background->SetName("");
    FOverlay->Layout->SetName("");
    FOverlay->Frame->SetName("");
    // An empty action, so the callback is never called on cancel.
    FOverlay->Closer->Close({});
}

// Returns whether the back press was consumed by closing an open pad.
bool TKoDialogSignaturePad::HardwareBack_CancelDialogs() {
    if (!IsOpen()) return false;
    Cancel();
    return true;
}

void TKoDialogSignaturePad::SlideIn() {
    fw::TLayout* layout = FOverlay->Layout.Get();
    fw::TRectangle* frame = FOverlay->Frame.Get();
    // Slides by the distance from the frame's top to the layout's bottom. For example, a layout
    // 800 high with the frame at 290 slides by 510.
    SlideOverlayIn(*layout, layout->Height() - frame->Position().Y);
}

} // namespace kokit
