/*
 * Lets the user pick a region of a picture, either loaded from a file or handed in as a taken
 * photo, and returns that region as a cropped bitmap. Image_sourse shows the picture. It is panned
 * with the mouse or gestures and zoomed by wheel, pinch or double press. Selection is a frame over
 * it that is clamped against the picture. Each arrival, turn, resize or frame change calls
 * BuildResult, which copies the covered pixels into the bitmap of the hidden Image_Cropbox.
 * Confirm builds the result once more and finishes with Result(); the back button, hardware back
 * or Escape go through Image_0201Click.
 */
#include <kokit/screens/UGetACustomPic.h>

#include <kokit/screens/CropGeometry.h>

#include "ScreenParts.h"

#include <kokit/framework/Canvas.h>
#include <kokit/framework/ModalLoop.h>
#include <kokit/framework/TextEditor.h>

#include <algorithm>
#include <cmath>

namespace kokit {

using namespace kokit::fw;
using screens::TScreenIcon;

namespace {
constexpr TAlphaColor kButtonFill = 0xFFFCFCFC, kButtonHover = 0xFFEEEEEE, kButtonStroke = 0xFFBDBDBD;
constexpr TAlphaColor kTomato = 0xFFFF6347, kTurnIconColor = 0xFF555555;
constexpr float kGripSize = 15;
const char kNotAPicture[] = "请选择图片文件";

// Straight-line blend used by the zoom animation: t 0 gives a, t 1 gives b, and t 0.5 between a
// Left of 0 and a Left of 100 gives 50.
TRectF Lerp(const TRectF& a, const TRectF& b, float t) {
    return {a.Left + (b.Left - a.Left) * t, a.Top + (b.Top - a.Top) * t, a.Right + (b.Right - a.Right) * t,
            a.Bottom + (b.Bottom - a.Bottom) * t};
}
} // namespace

// A function-local static, so the program has one slot, made on the first call.
TScreenSlot<TFormGetACustomPic>& GetACustomPicForm() {
    static TScreenSlot<TFormGetACustomPic> slot;
    return slot;
}

TFormGetACustomPic::TFormGetACustomPic(TComponent* AOwner) : TKoModalScreen(AOwner) {
    SetName("FormGetACustomPic");
    SetCaption("FormGetACustomPic");
    SetClientSize({320, 600});
    CoverMainForm();
    SetFillColor(TAlphaColors::Black);

    Image_sourse = new TImage(this);
    Image_sourse->SetName("Image_sourse");
    Image_sourse->SetParent(this);
    Image_sourse->SetWrapMode(TImageWrapMode::Stretch);
    Image_sourse->SetInteractiveGestures({TInteractiveGesture::Zoom, TInteractiveGesture::Pan, TInteractiveGesture::DoubleTap});
    // The press point is kept in the picture's coordinates for panning and for a later double
    // click. A value of -1 in both X1 and Y1 marks that no press is held, which PanWithMouse
    // checks.
    Image_sourse->OnMouseDown = [this](TComponent*, TMouseButton, TShiftState, float x, float y) {
        X1 = x;
        Y1 = y;
        FPressOnPicture = {x, y};
    };
    Image_sourse->OnMouseMove = [this](TComponent*, TShiftState, float x, float y) { PanWithMouse(x, y); };
    Image_sourse->OnMouseUp = [this](TComponent*, TMouseButton, TShiftState, float, float) { X1 = Y1 = -1; };
    Image_sourse->OnMouseWheel = [this](TComponent*, TShiftState, int delta, bool& handled) {
        Wheel(delta);
        handled = true;
    };
    Image_sourse->OnDblClick = [this](TComponent*) { ZoomAt(FPressOnPicture); };
    Image_sourse->OnGesture = [this](TComponent*, const TGestureEventInfo& info, bool& handled) {
        handled = true;
        // Only pan, zoom and double-tap gestures are taken; any other is left unhandled for the
        // framework.
        if (info.GestureID == igiPan) Pan(info);
        else if (info.GestureID == igiZoom) Pinch(info);
        else if (info.GestureID == igiDoubleTap) ZoomAt(Image_sourse->AbsoluteToLocal(info.Location));
        else handled = false;
    };

    // Never shown: its bitmap only holds the cropped result that BuildResult writes.
    Image_Cropbox = new TImage(this);
    Image_Cropbox->SetName("Image_Cropbox");
    Image_Cropbox->SetParent(this);
    Image_Cropbox->SetVisible(false);

    Selection = new TSelectionFrame(this);
    Selection->SetName("Selection");
    Selection->SetParent(this);
    Selection->SetGripSize(kGripSize);
    Selection->SetProportional(false);
    // Starts as a 273 by 409 frame centred in the window; the first picture replaces this with its
    // own bounds.
    Selection->SetBounds((ClientWidth() - 273) / 2, (ClientHeight() - 409) / 2, 273, 409);
    Selection->OnChange = [this](TComponent*) { SelectionChanged(); };
    Selection->OnMouseDown = [this](TComponent*, TMouseButton, TShiftState, float x, float y) {
        SelectionX = x;
        SelectionY = y;
        // The grip pressed decides whether SelectionEdgeDrag may resize. The press point is also
        // carried into the picture's coordinates, so a double click on the frame zooms at the
        // picture point under it.
        FSelectionGrip = Selection->GripAt({x, y});
        FPressOnPicture = Image_sourse->AbsoluteToLocal(Selection->LocalToAbsolute({x, y}));
    };
    // The frame lies over the picture: its wheel turns and double clicks zoom the picture.
    Selection->OnMouseWheel = Image_sourse->OnMouseWheel;
    Selection->OnDblClick = Image_sourse->OnDblClick;
    Selection->OnMouseMove = [this](TComponent*, TShiftState, float x, float y) { SelectionEdgeDrag(x, y); };
    Selection->OnMouseUp = [this](TComponent*, TMouseButton, TShiftState, float, float) { SelectionX = SelectionY = -1; };

    const screens::TTopBar bar = screens::MakeTopBar(*this, "自定义裁剪图片", TScreenIcon::OpenFile, screens::kTopBarColor, 0.4f);
    Rectangle_02 = bar.Rectangle_02;
    Image_0201 = bar.Image_0201;
    Text_0201 = bar.Text_0201;
    Image_0202 = bar.Image_0202;
    Image_0201->OnClick = [this](TComponent* s) { Image_0201Click(s); };
    Image_0202->OnClick = [this](TComponent* s) { Image_0202Click(s); };
    BuildBottomStrip();

    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->SetFilter(PictureFileFilter);
    // Runs a parameter from 0 to 1 and blends the picture's bounds between FAnimationFrom and
    // FAnimationTo, which AnimateTo sets before each start.
    FZoomAnimation = new TFloatAnimation(this);
    FZoomAnimation->SetParent(Image_sourse);
    FZoomAnimation->SetDuration(ZoomAnimationSeconds);
    FZoomAnimation->SetStartValue(0);
    FZoomAnimation->SetStopValue(1);
    FZoomAnimation->SetProperty([this](float t) {
        const TRectF r = Lerp(FAnimationFrom, FAnimationTo, t);
        Image_sourse->SetBounds(r.Left, r.Top, r.Width(), r.Height());
    });
    // Hardware back and Escape act as the back button; setting key to 0 keeps the key from going
    // further.
    OnKeyUp = [this](TComponent* s, int& key, char32_t&, TShiftState) {
        if (key != vkKeys::HardwareBack && key != vkKeys::Escape) return;
        key = 0;
        Image_0201Click(s);
    };
}

void TFormGetACustomPic::BuildBottomStrip() {
    Layout20 = new TLayout(this);
    Layout20->SetName("Layout20");
    Layout20->SetParent(this);
    Layout20->SetHeight(56);
    Layout20->SetAlign(TAlignLayout::Bottom);
    Layout20->SetMargins({0, 5, 0, 20});

    // The confirm button: entering swaps the fill to the hover colour and leaving puts it back.
    Button_caijian = new TRoundRect(this);
    Button_caijian->SetName("Button_caijian");
    Button_caijian->SetParent(Layout20);
    Button_caijian->SetSize(273, 45);
    Button_caijian->SetAlign(TAlignLayout::Center);
    Button_caijian->Fill().SetColor(kButtonFill);
    Button_caijian->Stroke().SetColor(kButtonStroke);
    Button_caijian->OnMouseEnter = [this](TComponent*) { Button_caijian->Fill().SetColor(kButtonHover); };
    Button_caijian->OnMouseLeave = [this](TComponent*) { Button_caijian->Fill().SetColor(kButtonFill); };
    Button_caijian->OnClick = [this](TComponent* s) { Button_caijianClick(s); };

    Text4 = screens::MakeText(this, Button_caijian, "Text4", "确定", 17, kTomato);
    Text4->SetAlign(TAlignLayout::Client);
    // Without hit testing, the caption lets presses through to the button beneath it.
    Text4->SetHitTest(false);
    // Each turn icon sits inside the button at one end and turns the picture by a quarter turn:
    // the right-turn icon passes 1 and the left-turn icon passes -1.
    auto turnIcon = [this](const char* name, TScreenIcon icon, TAlignLayout align, int quarterTurns) {
        TImage* image = screens::MakeIconButton(this, Button_caijian, name, icon, 49, 40, kTurnIconColor);
        image->SetAlign(align);
        image->OnClick = [this, quarterTurns](TComponent*) { Turn(quarterTurns); };
        return image;
    };
    Image1 = turnIcon("Image1", TScreenIcon::TurnRight, TAlignLayout::Left, 1);
    Image2 = turnIcon("Image2", TScreenIcon::TurnLeft, TAlignLayout::Right, -1);
}

// ResultProc is stored before either path. Without AfterShowDoProc the call blocks in a modal
// loop; with one, the window is shown without blocking and the proc runs right after Show.
void TFormGetACustomPic::KoShowModal(const std::function<void()>& AfterShowDoProc, TResultProc ResultProc) {
    SetResultProc(std::move(ResultProc));
    if (!AfterShowDoProc) {
        ExecuteModal(*this); // returns once the window has closed
        return;
    }
    Show();
    AfterShowDoProc();
}

// No permission is asked here: aProc runs at once when set, and an empty one is skipped.
void TFormGetACustomPic::KoScanAskPermissionsToDo(const std::function<void()>& aProc) {
    if (aProc) aProc();
}

// ---- pictures arriving ----

void TFormGetACustomPic::Image_0202Click(TComponent*) {
    // A cancelled dialog changes nothing.
    if (!OpenDialog1->Execute()) return;
    TBitmap picture;
    try {
        picture.LoadFromFile(OpenDialog1->FileName());
    } catch (const EBitmapError&) {
        ShowMessage(kNotAPicture); // the previous picture and result stay
        return;
    }
    Image_sourse->SetBitmap(picture);
    PictureArrived();
}

void TFormGetACustomPic::TakePhotoDidFinishTaking(const TBitmap& picture) {
    Image_sourse->SetBitmap(picture);
    PictureArrived();
}

// A cancelled photo closes the window with no answer.
void TFormGetACustomPic::TakePhotoDidCancel() { CloseWithoutAnswer(); }

// The order matters: the fit sets the picture's bounds, the frame then takes those bounds, and the
// result is cut using both.
void TFormGetACustomPic::PictureArrived() {
    GetNewPicInformation(Image_sourse);
    ResetSelection();
    BuildResult();
}

// Fits the bitmap into the window and records the fitted geometry. OriginalImageWidth and
// OriginalImageHeight then act as the smallest zoom, checked by Zoomed, Wheel and ZoomAt. An empty
// bitmap leaves everything as it was.
void TFormGetACustomPic::GetNewPicInformation(TImage* aImage) {
    if (!aImage || aImage->Bitmap().IsEmpty()) return;
    const TRectF fit = crop::FitPicture(aImage->Bitmap().Size(), ClientSize());
    // Alignment would override the explicit bounds, so it is turned off first.
    aImage->SetAlign(TAlignLayout::None);
    aImage->SetBounds(fit.Left, fit.Top, fit.Width(), fit.Height());
    OriginalImageWidth = fit.Width();
    OriginalImageHeight = fit.Height();
    OriginalImagePositionX = fit.Left;
    OriginalImagePositionY = fit.Top;
    lastX = fit.Left;
}

void TFormGetACustomPic::ResetSelection() {
    if (!HasPicture()) return;
    const TRectF r = Image_sourse->BoundsRect();
    Selection->SetBounds(r.Left, r.Top, r.Width(), r.Height());
}

// A new window size refits the picture, which also discards any zoom and frame the user had set.
void TFormGetACustomPic::Resize() {
    TKoModalScreen::Resize();
    if (!Image_sourse || !HasPicture()) return;
    GetNewPicInformation(Image_sourse);
    ResetSelection();
    BuildResult();
}

void TFormGetACustomPic::Turn(int quarterTurns) {
    if (!HasPicture()) return;
    Image_sourse->Bitmap().Rotate(quarterTurns);
    // The picture's control takes the turned picture's shape; the result follows at once,
    // so a Confirm right after a turn returns what is shown.
    PictureArrived();
}

// ---- the result ----

void TFormGetACustomPic::BuildResult() {
    const TBitmap& picture = Image_sourse->Bitmap();
    TBitmap& result = Image_Cropbox->Bitmap();
    // The frame's bounds, mapped through the picture's bounds, give the source rectangle in bitmap
    // pixels. DrawBitmap copies it into a result bitmap of the same size, so nothing is scaled.
    const TRectF region = crop::SourceRegion(picture.Size(), Image_sourse->BoundsRect(), Selection->BoundsRect());
    // A region under one pixel in either direction keeps the previous result. Sizes are truncated,
    // so a region 120.7 wide gives a 120-pixel result.
    if (region.Width() < 1 || region.Height() < 1) return;
    result.SetSize(int(region.Width()), int(region.Height()));
    TCanvas& canvas = result.Canvas();
    if (!canvas.BeginScene()) return;
    canvas.Clear(0); // parts outside the picture stay transparent
    canvas.DrawBitmap(picture, region, TRectF::FromSize(region.Width(), region.Height()), 1, false);
    canvas.EndScene();
}

void TFormGetACustomPic::SelectionChanged() {
    if (!HasPicture()) return;
    // Clamps the frame by the picture's bounds and the window, and sets it only when the clamp
    // moved it. If setting it raises OnChange again, the second pass finds nothing to change.
    const TRectF kept = crop::KeepOnPicture(Selection->BoundsRect(), Image_sourse->BoundsRect(), ClientSize());
    if (kept != Selection->BoundsRect()) Selection->SetBounds(kept.Left, kept.Top, kept.Width(), kept.Height());
    BuildResult();
}

void TFormGetACustomPic::SelectionEdgeDrag(float x, float y) {
    // Only a frame dragged by its body, which cannot move past the window's edge, grows
    // or shrinks here; the grips resize it themselves.
    if ((SelectionX < 0 && SelectionY < 0) || FSelectionGrip != TSelectionGrip::Body) return;
    // SelectionX and SelectionY are updated at the end, so each move applies only its own step.
    const float dx = x - SelectionX, dy = y - SelectionY;
    TRectF r = Selection->BoundsRect();
    float left = r.Left, top = r.Top, w = r.Width(), h = r.Height();
    // Pulled past the window's edge, the frame cannot move further: it grows or shrinks.
    if (left == 0 && dx < 0) w = std::max(w + dx, crop::MinSelection);
    // At the top edge, an upward pull of 15 turns a frame 200 high into one 185 high, never below
    // crop::MinSelection.
    if (top == 0 && dy < 0) h = std::max(h + dy, crop::MinSelection);
    // At the right edge, a rightward pull shrinks the frame and moves its left side by the same
    // amount, so the right side stays put. The 1-pixel tolerance allows for fractional sizes. A
    // step that would reach crop::MinSelection sets the width to it without moving the left side.
    if (std::fabs(left + w - ClientWidth()) <= 1 && dx > 0) {
        if (w - dx <= crop::MinSelection) w = crop::MinSelection;
        else {
            w -= dx;
            left += dx;
        }
    }
    if (std::fabs(top + h - ClientHeight()) <= 1 && dy > 0) {
        if (h - dy <= crop::MinSelection) h = crop::MinSelection;
        else {
            h -= dy;
            top += dy;
        }
    }
    // Bounds are set, and the clamp and result rerun, only when something changed.
    if (TRectF{TPointF{left, top}, w, h} != r) {
        Selection->SetBounds(left, top, w, h);
        SelectionChanged();
    }
    SelectionX = x;
    SelectionY = y;
}

// ---- moving and zooming the picture ----

void TFormGetACustomPic::PanWithMouse(float x, float y) {
    if (X1 < 0 && Y1 < 0) return;
    TPointF p = Image_sourse->Position();
    const float w = Image_sourse->Width(), h = Image_sourse->Height();
    // Pans only along an axis where the picture is larger than the window; CoverOrCentre then
    // limits the position along that axis.
    if (w > ClientWidth()) p.X = crop::CoverOrCentre(p.X + (x - X1) * PanGain, w, ClientWidth(), false);
    if (h > ClientHeight()) p.Y = crop::CoverOrCentre(p.Y + (y - Y1) * PanGain, h, ClientHeight(), false);
    Image_sourse->SetPosition(p);
}

void TFormGetACustomPic::Pan(const TGestureEventInfo& info) {
    // The begin event only records the touch. Each move adds its travel since the previous event,
    // times PanGain. The end event stores the final left in lastX.
    if (info.IsBegin()) {
        TouchPosition = info.Location;
    } else if (!info.IsEnd()) {
        TPointF p = Image_sourse->Position();
        const float w = Image_sourse->Width(), h = Image_sourse->Height();
        if (w > ClientWidth()) p.X += (info.Location.X - FLastPosition.X) * PanGain;
        if (h > ClientHeight()) p.Y += (info.Location.Y - FLastPosition.Y) * PanGain;
        if (w >= ClientWidth()) p.X = crop::CoverOrCentre(p.X, w, ClientWidth(), false);
        if (h >= ClientHeight()) p.Y = crop::CoverOrCentre(p.Y, h, ClientHeight(), false);
        Image_sourse->SetPosition(p);
    } else {
        lastX = Image_sourse->Position().X;
    }
    FLastPosition = info.Location;
}

/// Applies a zoomed size and position: back to the fitted geometry below it, else
/// covering the window along each axis the picture is larger, centred along the others.
void TFormGetACustomPic::Zoomed(TRectF target) {
    if (target.Width() < OriginalImageWidth) target = FittedRect();
    const float x = crop::CoverOrCentre(target.Left, target.Width(), ClientWidth(), true);
    const float y = crop::CoverOrCentre(target.Top, target.Height(), ClientHeight(), true);
    Image_sourse->SetBounds(x, y, target.Width(), target.Height());
}

void TFormGetACustomPic::Pinch(const TGestureEventInfo& info) {
    // Begin and end events only record the distance, so a pinch never jumps by the distance at
    // which it started.
    if (!info.IsBegin() && !info.IsEnd() && HasPicture()) {
        const TBitmap& p = Image_sourse->Bitmap();
        const TRectF r = Image_sourse->BoundsRect();
        const float delta = (info.Distance - FLastDistance) * PinchGain;
        // Height grows in proportion to keep the aspect ratio: a width of 200, a height of 300 and
        // a delta of 20 give 220 by 330.
        float w = r.Width() + delta, h = r.Height() + r.Height() * delta / r.Width();
        // Once the width already exceeds MaxZoomOfPixels times the bitmap's width, the size is set
        // back to that limit instead.
        if (r.Width() > MaxZoomOfPixels * float(p.Width())) {
            w = MaxZoomOfPixels * float(p.Width());
            h = MaxZoomOfPixels * float(p.Height());
        }
        // The new rectangle keeps the old centre before Zoomed fits it to the window.
        Zoomed({TPointF{r.Left - (w - r.Width()) / 2, r.Top - (h - r.Height()) / 2}, w, h});
    }
    FLastDistance = info.Distance;
}

// A wheel step changes the width by delta divided by WheelDivisor and the height in proportion,
// about the current centre. Past the pixel limit the size snaps back to the limit, as in Pinch.
void TFormGetACustomPic::Wheel(int delta) {
    if (!HasPicture()) return;
    const TBitmap& p = Image_sourse->Bitmap();
    const TRectF r = Image_sourse->BoundsRect();
    const TPointF c{r.Left + r.Width() / 2, r.Top + r.Height() / 2};
    float w, h;
    if (r.Width() > MaxZoomOfPixels * float(p.Width())) {
        w = MaxZoomOfPixels * float(p.Width());
        h = MaxZoomOfPixels * float(p.Height());
    } else {
        const float g = float(delta) / WheelDivisor;
        w = r.Width() + g;
        h = r.Height() + g * r.Height() / r.Width();
    }
    // The check is on width in a portrait window and on height in a landscape one; falling below
    // the fitted size there restores the fitted bounds.
    const bool portrait = ClientWidth() < ClientHeight();
    if (portrait ? w < OriginalImageWidth : h < OriginalImageHeight) {
        const TRectF fit = FittedRect();
        Image_sourse->SetBounds(fit.Left, fit.Top, fit.Width(), fit.Height());
        return;
    }
    const float W = ClientWidth(), H = ClientHeight();
    float x, y;
    // Where the picture is wider than the window, x is 0 if the old left was inside the window. It
    // is W - w if the old left plus the new width ends short of the right side. Otherwise it is
    // the centred left, never above 0.
    if (w > W) x = r.Left > 0 ? 0 : (r.Left + w > W ? std::min(c.X - w / 2, 0.f) : W - w);
    else x = std::max(c.X - w / 2, 0.f);
    if (h > H) y = r.Top > 0 ? 0 : (r.Top + h > H ? c.Y - h / 2 : H - h);
    else y = c.Y - h / 2;
    // A picture smaller than the window in both directions is simply centred on its old centre.
    if (w <= W && h <= H) {
        x = c.X - w / 2;
        y = c.Y - h / 2;
    }
    Image_sourse->SetBounds(x, y, w, h);
}

// Once zoomed past the fitted size (with a 0.01 tolerance for float drift), a double press
// animates back to the fit. Otherwise it zooms to DoubleClickZoom times the bitmap's pixel size.
void TFormGetACustomPic::ZoomAt(TPointF local) {
    if (!HasPicture()) return;
    const TRectF r = Image_sourse->BoundsRect();
    if (r.Width() > OriginalImageWidth + 0.01f || r.Height() > OriginalImageHeight + 0.01f) {
        AnimateTo(FittedRect());
        return;
    }
    const float pw = float(Image_sourse->Bitmap().Width()), ph = float(Image_sourse->Bitmap().Height());
    const float w = DoubleClickZoom * pw, h = DoubleClickZoom * ph;
    // The pressed point's offset in the zoomed picture is local.X over the old width, times w.
    // With r.Left 0, a point a quarter across a picture that becomes 1000 wide sits 250 in, so x
    // is 160 - 250 = -90 in a 320-wide window. That puts the point at the middle before
    // CoverOrCentre limits it.
    float x = r.Left - (pw * local.X * DoubleClickZoom / r.Width() - ClientWidth() / 2);
    float y = r.Top - (ph * local.Y * DoubleClickZoom / r.Height() - ClientHeight() / 2);
    x = crop::CoverOrCentre(x, w, ClientWidth(), true);
    y = crop::CoverOrCentre(y, h, ClientHeight(), true);
    AnimateTo({TPointF{x, y}, w, h});
}

// Each start replaces the previous target; the animation reads both rectangles on every step.
void TFormGetACustomPic::AnimateTo(const TRectF& target) {
    FAnimationFrom = Image_sourse->BoundsRect();
    FAnimationTo = target;
    FZoomAnimation->Start();
}

// ---- answers ----

void TFormGetACustomPic::Button_caijianClick(TComponent*) {
    // A click that arrives after closing began gives no second answer.
    if (Closing()) return;
    if (Focused()) Focused()->ResetFocus();
    BuildResult(); // what is shown now
    Finish(mrOk, Result());
}

void TFormGetACustomPic::Image_0201Click(TComponent*) {
    // With a text editor focused, back only drops the focus; the next back cancels.
    if (dynamic_cast<TCustomTextEditor*>(Focused())) {
        Focused()->ResetFocus();
        return;
    }
    Cancel();
}

// The window leaves the screen before its answer runs.
void TFormGetACustomPic::ClosingStarted() { Hide(); }

// Full-screen mode is left once the window has closed.
void TFormGetACustomPic::Closed() { SetFullScreen(false); }

} // namespace kokit
