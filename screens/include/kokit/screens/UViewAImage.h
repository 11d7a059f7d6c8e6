#pragma once
// TFormViewAImage: shows one picture in a window of its own, zoomed between 10 % and
// 1000 % by buttons, slider, wheel, pinch and volume keys, panned with kinetic
// scrolling, and switched between the current zoom and 100 % by a double click or a
// double tap. Zooming keeps the picture point under the anchor where it is: the
// last left-click point, or the middle of the viewer. Opened through TKoViewAImage; it
// answers nothing, and Back, like any other close, frees it.

#include <kokit/screens/KoScreen.h>

#include <kokit/framework/Image.h>
#include <kokit/framework/Label.h>
#include <kokit/framework/Layout.h>
#include <kokit/framework/PushButton.h>
#include <kokit/framework/Rectangle.h>
#include <kokit/framework/ScrollBox.h>
#include <kokit/framework/Text.h>
#include <kokit/framework/TrackBar.h>

#include <string>

namespace kokit {

class TFormViewAImage : public TKoScreen {
public:
    static constexpr float MinZoom = 0.1f, MaxZoom = 10;
    static constexpr float ZoomStep = 0.2f;
    static constexpr float PinchGain = 3;

    explicit TFormViewAImage(fw::TComponent* AOwner);

    /// Shows a copy of picture (fitted into the window at the next show).
    void SetPicture(const fw::TBitmap& picture);
    const fw::TBitmap& Picture() const { return Image->Bitmap(); }

    /// Every zoom change goes through here; keeps the anchor's picture point in place.
    void SetZoom(float z);
    float Zoom() const { return FScalePicture; }
    float LastScale() const { return FLastScale; }
    bool FullSize() const { return FFullSize; }
    /// 100 % mode: on stores the zoom and shows the picture at 1; off restores it.
    void SetFullSize(bool on);
    /// The zoom at which the whole picture fits the viewer (1 for an empty picture).
    float FitFactor() const;

    /// "Zoom: 31%" for 0.308.
    static std::string ZoomText(float factor);

    fw::TScrollBox* AImageViewer = nullptr;
    fw::TImage* Image = nullptr;
    fw::TLayout* aBottomLayout = nullptr;
    fw::TLabel* ZoomInfo = nullptr;
    fw::TTrackBar* TrackBarZoom = nullptr;
    fw::TPushButton *ZoomOut = nullptr, *ZoomIn = nullptr;
    fw::TRectangle* Rectangle_02 = nullptr;
    fw::TImage *Image_0201 = nullptr, *Image_0202 = nullptr;
    fw::TText* Text_0201 = nullptr;

    void ZoomInClick(fw::TComponent* Sender);
    void ZoomOutClick(fw::TComponent* Sender);

protected:
    void Closed() override;

private:
    void BuildBottomStrip();
    void FormShow();
    void ShowZoom();
    /// Places the picture at its zoomed size, centred along each axis it does not fill.
    void LayoutPicture();
    void AImageViewerGesture(const fw::TGestureEventInfo& info, bool& handled);
    float WindowDiagonal() const;

    float FScalePicture = 1, FLastScale = 1;
    bool FFullSize = false;
    fw::TPointF FMousePos;
    float FLastDistance = 0;
    bool FIsFullScreen = false;
    /// Set while the window moves the slider itself, so that the move is not a request.
    bool FSettingSlider = false;
};

/// The viewer window of the process: one at a time, made on first use, gone for the
/// application once it closes.
TScreenSlot<TFormViewAImage>& FormViewAImage();

} // namespace kokit
