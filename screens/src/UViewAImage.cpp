/*
 * Shows one bitmap in a scroll box that can be zoomed and panned, with a bottom strip holding a
 * zoom label, zoom-in and zoom-out buttons and a zoom slider. Every zoom source ends in SetZoom:
 * the mouse wheel, pinch gestures, the buttons, the volume keys, the slider and the double-tap
 * full-size toggle. SetZoom clamps the scale, updates the slider and label through ShowZoom,
 * resizes the picture with LayoutPicture and moves the viewport so the anchor point stays put.
 * FormShow records the full-screen state and fits the picture to the viewer, and Closed restores
 * that state.
 */
#include <kokit/screens/UViewAImage.h>

#include "ScreenParts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kokit {

using namespace kokit::fw;

namespace {
constexpr TAlphaColor kWindowColor = 0xFF040202;
constexpr TAlphaColor kZoomInfoColor = 0xFFFDFBFB;
constexpr float kBottomHeight = 42;
} // namespace

// Function-local static, so every caller gets the same slot, built on the first call.
TScreenSlot<TFormViewAImage>& FormViewAImage() {
    static TScreenSlot<TFormViewAImage> slot;
    return slot;
}

// %.0f rounds to whole percent, so a factor of 1.5 gives "Zoom: 150%".
std::string TFormViewAImage::ZoomText(float factor) {
    char text[32];
    std::snprintf(text, sizeof text, "Zoom: %.0f%%", double(factor) * 100);
    return text;
}

TFormViewAImage::TFormViewAImage(TComponent* AOwner) : TKoScreen(AOwner) {
    SetName("FormViewAImage");
    SetCaption("FormViewAImage");
    SetClientSize({308, 540});
    SetPosition(TFormPosition::MainFormCenter);
    SetFillColor(kWindowColor);

    BuildBottomStrip();
    AImageViewer = new TScrollBox(this);
    AImageViewer->SetName("AImageViewer");
    AImageViewer->SetParent(this);
    AImageViewer->SetAlign(TAlignLayout::Client);
    AImageViewer->SetShowScrollBars(false);
    AImageViewer->SetInteractiveGestures({TInteractiveGesture::Zoom, TInteractiveGesture::DoubleTap});
    Image = new TImage(this);
    Image->SetName("Image");
    Image->SetParent(AImageViewer);
    Image->SetWrapMode(TImageWrapMode::Stretch);
    Image->SetHitTest(false); // the viewer takes the clicks and drags
    // The scroll range is the image's own bounds, so it follows the size and offset that
    // LayoutPicture sets.
    AImageViewer->OnCalcContentBounds = [this](TComponent*, TRectF& bounds) { bounds = Image->BoundsRect(); };
    AImageViewer->OnDblClick = [this](TComponent*) { SetFullSize(!FFullSize); };
    AImageViewer->OnMouseDown = [this](TComponent*, TMouseButton button, TShiftState, float x, float y) {
        // The press point becomes the anchor that SetZoom keeps fixed; it stays until a pinch
        // clears it.
        if (button == TMouseButton::Left) FMousePos = {x, y};
    };
    AImageViewer->OnMouseWheel = [this](TComponent*, TShiftState, int delta, bool& handled) {
        const float f = FScalePicture;
        // The step grows with the current scale. With f = 1, delta = 120 and the 308x540 client
        // (diagonal about 621.7), the new zoom is about 1.193.
        SetZoom(f + float(delta) * f / WindowDiagonal());
        handled = true;
    };
    AImageViewer->OnGesture = [this](TComponent*, const TGestureEventInfo& info, bool& handled) {
        AImageViewerGesture(info, handled);
    };

    const screens::TTopBar bar = screens::MakeTopBar(*this, "", screens::TScreenIcon::More, 0, 1);
    Rectangle_02 = bar.Rectangle_02;
    Image_0201 = bar.Image_0201;
    Text_0201 = bar.Text_0201;
    Image_0202 = bar.Image_0202;
    Image_0202->Bitmap().SetSize(0, 0); // an empty picture with no action
    Image_0201->OnClick = [this](TComponent*) { Close(); };

    OnShow = [this](TComponent*) { FormShow(); };
    OnKeyDown = [this](TComponent*, int& key, char32_t&, TShiftState) {
        // Setting key to 0 consumes the volume key, so only the zoom reacts to it.
        if (key == vkKeys::VolumeUp) {
            key = 0;
            ZoomInClick(this);
        } else if (key == vkKeys::VolumeDown) {
            key = 0;
            ZoomOutClick(this);
        }
    };
    OnKeyUp = [this](TComponent*, int& key, char32_t&, TShiftState) {
        if (key != vkKeys::HardwareBack && key != vkKeys::Escape) return;
        key = 0;
        Close();
    };
}

void TFormViewAImage::BuildBottomStrip() {
    aBottomLayout = new TLayout(this);
    aBottomLayout->SetName("aBottomLayout");
    aBottomLayout->SetParent(this);
    aBottomLayout->SetHeight(kBottomHeight);
    aBottomLayout->SetAlign(TAlignLayout::Bottom);

    ZoomInfo = new TLabel(this);
    ZoomInfo->SetName("ZoomInfo");
    ZoomInfo->SetParent(aBottomLayout);
    ZoomInfo->SetWidth(73);
    ZoomInfo->SetAlign(TAlignLayout::Left);
    ZoomInfo->SetMargins({8, 0, 0, 0});
    ZoomInfo->TextSettings().SetFontColor(kZoomInfoColor);
    ZoomInfo->TextSettings().SetWordWrap(false);
    ZoomInfo->SetText("Zoom:");

    ZoomIn = new TPushButton(this);
    ZoomIn->SetName("ZoomIn");
    ZoomIn->SetParent(aBottomLayout);
    ZoomIn->SetSize(44, kBottomHeight);
    ZoomIn->SetAlign(TAlignLayout::Right);
    ZoomIn->SetLook(TPushButtonLook::StepperRight);
    ZoomIn->SetText("ZoomIn");
    ZoomIn->OnClick = [this](TComponent* s) { ZoomInClick(s); };
    ZoomOut = new TPushButton(this);
    ZoomOut->SetName("ZoomOut");
    ZoomOut->SetParent(aBottomLayout);
    ZoomOut->SetSize(40, kBottomHeight);
    ZoomOut->SetAlign(TAlignLayout::Right);
    ZoomOut->SetLook(TPushButtonLook::StepperLeft);
    ZoomOut->SetText("ZoomOut");
    ZoomOut->OnClick = [this](TComponent* s) { ZoomOutClick(s); };

    TrackBarZoom = new TTrackBar(this);
    TrackBarZoom->SetName("TrackBarZoom");
    TrackBarZoom->SetParent(aBottomLayout);
    TrackBarZoom->SetAlign(TAlignLayout::Client);
    TrackBarZoom->SetMargins({8, 15, 8, 0});
    // The slider's range matches the clamp in SetZoom, so its value and FScalePicture can agree.
    TrackBarZoom->SetMin(MinZoom);
    TrackBarZoom->SetMax(MaxZoom);
    TrackBarZoom->SetValue(MinZoom);
    TrackBarZoom->OnChange = [this](TComponent*) {
        // FSettingSlider is true while ShowZoom moves the slider itself, which keeps that move
        // from calling SetZoom again.
        if (!FSettingSlider) SetZoom(TrackBarZoom->Value());
    };
}

void TFormViewAImage::SetPicture(const TBitmap& picture) {
    // The current scale is kept and the new bitmap is only laid out again; FormShow is where the
    // picture is fitted.
    Image->SetBitmap(picture);
    LayoutPicture();
}

float TFormViewAImage::FitFactor() const {
    const TBitmap& p = Image->Bitmap();
    const float w = AImageViewer->ClientWidth(), h = AImageViewer->ClientHeight();
    // Returning 1 avoids a division by zero for an empty bitmap or a viewer with no size yet.
    if (p.IsEmpty() || w <= 0 || h <= 0) return 1; // nothing to fit
    // The smaller ratio fits both axes. A 600x2000 picture in a 300x500 viewer gives min(0.25,
    // 0.5) = 0.25.
    return std::min(h / float(p.Height()), w / float(p.Width()));
}

void TFormViewAImage::FormShow() {
    // Saved so that Closed can put back the full-screen state the screen found.
    FIsFullScreen = FullScreen();
    // Realign runs first so that FitFactor reads the viewer's laid-out client size.
    Realign();
    FScalePicture = FitFactor(); // not limited: a huge picture opens whole
    FLastScale = FScalePicture;
    ShowZoom();
    LayoutPicture();
}

void TFormViewAImage::ShowZoom() {
    FSettingSlider = true;
    TrackBarZoom->SetValue(FScalePicture);
    FSettingSlider = false;
    ZoomInfo->SetText(ZoomText(FScalePicture));
}

void TFormViewAImage::LayoutPicture() {
    const TBitmap& p = Image->Bitmap();
    const float w = float(p.Width()) * FScalePicture, h = float(p.Height()) * FScalePicture;
    const float areaW = AImageViewer->ClientWidth(), areaH = AImageViewer->ClientHeight();
    // An axis smaller than the viewer is centred, and a larger one starts at 0 so it can scroll. A
    // 200-wide picture in a 300-wide viewer starts at x = 50.
    Image->SetBounds(areaW > w ? (areaW - w) * 0.5f : 0, areaH > h ? (areaH - h) * 0.5f : 0, w, h);
    AImageViewer->RealignContent();
}

void TFormViewAImage::SetZoom(float z) {
    // The check compares the request before clamping, so an empty bitmap or an equal request
    // changes nothing.
    if (Image->Bitmap().IsEmpty() || z == FScalePicture) return;
    const float old = FScalePicture;
    FScalePicture = std::clamp(z, MinZoom, MaxZoom);
    ShowZoom();
    // r is the ratio of the new scale to the old one, and 1 when the old scale was 0.
    const float r = old > 0 ? FScalePicture / old : 1;
    // With no press recorded, which includes a press exactly at (0,0), the anchor is the viewer's
    // centre.
    const TPointF anchor = FMousePos == TPointF{} ? TPointF{AImageViewer->ClientWidth() / 2, AImageViewer->ClientHeight() / 2}
                                                  : FMousePos;
    const TPointF v = AImageViewer->ViewportPosition();
    LayoutPicture();
    // The content point under the anchor, v + anchor, scales by r. For v.X = 100, anchor.X = 150
    // and r = 2 it becomes 500, so the viewport moves to 350. This runs after LayoutPicture so the
    // content already has its new size.
    AImageViewer->SetViewportPosition({(v.X + anchor.X) * r - anchor.X, (v.Y + anchor.Y) * r - anchor.Y});
    AImageViewer->Repaint();
}

void TFormViewAImage::SetFullSize(bool on) {
    if (on == FFullSize) return;
    FFullSize = on;
    if (on) {
        // The current scale is saved so that leaving full size can return to it.
        FLastScale = FScalePicture;
        SetZoom(1);
    } else {
        SetZoom(FLastScale);
    }
}

void TFormViewAImage::ZoomInClick(TComponent*) {
    if (FFullSize) {
        // Leaving full size first restores the saved scale, and the step is then taken from actual
        // size (1), not from that scale.
        SetFullSize(false);
        SetZoom(1 + ZoomStep);
    } else {
        SetZoom(FScalePicture + ZoomStep);
    }
}

void TFormViewAImage::ZoomOutClick(TComponent*) {
    if (FFullSize) {
        SetFullSize(false);
        SetZoom(1 - ZoomStep);
    } else {
        SetZoom(FScalePicture - ZoomStep);
    }
}

float TFormViewAImage::WindowDiagonal() const {
    // The fallback of 1 keeps the wheel and pinch divisions finite on a zero-size form.
    const float d = std::hypot(ClientWidth(), ClientHeight());
    return d > 0 ? d : 1;
}

void TFormViewAImage::AImageViewerGesture(const TGestureEventInfo& info, bool& handled) {
    if (info.GestureID == igiDoubleTap) {
        SetFullSize(!FFullSize);
        handled = true;
    } else if (info.GestureID == igiZoom) {
        if (info.IsBegin()) {
            // A begin event only records the starting distance, so the first update measures from
            // it.
            FLastDistance = info.Distance;
        } else if (!info.IsEnd()) {
            // A pinch has no press point, so clearing it makes SetZoom anchor at the viewer
            // centre.
            FMousePos = {};
            const float f = FScalePicture;
            // The change in finger distance since the last event, scaled like a wheel step;
            // PinchGain then multiplies it.
            const float g = (info.Distance - FLastDistance) * f / WindowDiagonal();
            FLastDistance = info.Distance;
            SetZoom(PinchGain * g + f);
        }
        handled = true;
    }
}

// Restores the full-screen state recorded in FormShow.
void TFormViewAImage::Closed() { SetFullScreen(FIsFullScreen); }

} // namespace kokit
