#pragma once
// TFormGetACustomPic: the picture cropper. The user opens a picture (file, camera or
// photo library), zooms and pans it, turns it by quarter turns, marks a region with a
// selection frame and confirms; the cropped region comes back as a bitmap through
// KoShowModal's callback (1). Back, and any other close, answers 2 with the crop as it
// stands, except when the camera or the photo library was cancelled: then the window
// closes without an answer. Opened through TKoGetACustomPic.

#include <kokit/screens/KoScreen.h>

#include <kokit/framework/Animation.h>
#include <kokit/framework/Image.h>
#include <kokit/framework/Layout.h>
#include <kokit/framework/OpenDialog.h>
#include <kokit/framework/Rectangle.h>
#include <kokit/framework/RoundRect.h>
#include <kokit/framework/SelectionFrame.h>
#include <kokit/framework/Text.h>

#include <functional>

namespace kokit {

class TFormGetACustomPic : public TKoModalScreen<fw::TBitmap> {
public:
    static constexpr float PanGain = 1.5f;
    static constexpr float PinchGain = 3;
    static constexpr float MaxZoomOfPixels = 3;
    static constexpr float DoubleClickZoom = 1.1f;
    static constexpr float ZoomAnimationSeconds = 0.1f;
    static constexpr float WheelDivisor = 5;

    explicit TFormGetACustomPic(fw::TComponent* AOwner);

    /// Without AfterShowDoProc the call returns when the window has closed; with it the
    /// window shows and AfterShowDoProc runs at once (where a caller starts the source).
    void KoShowModal(const std::function<void()>& AfterShowDoProc, TResultProc ResultProc);
    void KoScanAskPermissionsToDo(const std::function<void()>& aProc);

    /// Fits a newly loaded picture into the window.
    void GetNewPicInformation(fw::TImage* aImage);
    /// A picture arrived from the camera or the photo library.
    void TakePhotoDidFinishTaking(const fw::TBitmap& picture);
    /// The camera or the photo library was cancelled: the window closes without an answer.
    void TakePhotoDidCancel();
    /// Turns the picture a quarter turn (+1 clockwise, −1 the other way).
    void Turn(int quarterTurns);

    const fw::TBitmap& Result() const { return Image_Cropbox->Bitmap(); }
    /// The fitted geometry of the current picture.
    fw::TRectF FittedRect() const { return {fw::TPointF{OriginalImagePositionX, OriginalImagePositionY}, OriginalImageWidth, OriginalImageHeight}; }

    fw::TImage *Image_sourse = nullptr, *Image_Cropbox = nullptr;
    fw::TSelectionFrame* Selection = nullptr;
    fw::TRectangle* Rectangle_02 = nullptr;
    fw::TImage *Image_0201 = nullptr, *Image_0202 = nullptr, *Image1 = nullptr, *Image2 = nullptr;
    fw::TText *Text_0201 = nullptr, *Text4 = nullptr;
    fw::TLayout* Layout20 = nullptr;
    fw::TRoundRect* Button_caijian = nullptr;
    fw::TOpenDialog* OpenDialog1 = nullptr;

    void Image_0202Click(fw::TComponent* Sender);
    void Button_caijianClick(fw::TComponent* Sender);
    void Image_0201Click(fw::TComponent* Sender);

protected:
    void ClosingStarted() override;
    void Closed() override;
    fw::TBitmap CancelValue() const override { return Result(); }
    void Resize() override;

private:
    void BuildBottomStrip();
    bool HasPicture() const { return !Image_sourse->Bitmap().IsEmpty(); }
    void PictureArrived();
    void ResetSelection();
    void BuildResult();
    void SelectionChanged();
    void SelectionEdgeDrag(float x, float y);
    void PanWithMouse(float x, float y);
    void Zoomed(fw::TRectF target);
    void Pinch(const fw::TGestureEventInfo& info);
    void Pan(const fw::TGestureEventInfo& info);
    void Wheel(int delta);
    void ZoomAt(fw::TPointF local);
    void AnimateTo(const fw::TRectF& target);

    float OriginalImageWidth = 0, OriginalImageHeight = 0;
    float OriginalImagePositionX = 0, OriginalImagePositionY = 0;
    float X1 = -1, Y1 = -1, SelectionX = -1, SelectionY = -1;
    float FLastDistance = 0;
    fw::TSelectionGrip FSelectionGrip = fw::TSelectionGrip::None;
    /// Where the last press on the picture or the frame was, in the picture's coordinates.
    fw::TPointF FPressOnPicture;
    fw::TPointF FLastPosition, TouchPosition;
    float lastX = 0;
    fw::TFloatAnimation* FZoomAnimation = nullptr;
    fw::TRectF FAnimationFrom, FAnimationTo;
};

/// The cropper window of the process: one at a time, made on first use, gone for the
/// application once it starts to close.
TScreenSlot<TFormGetACustomPic>& GetACustomPicForm();

} // namespace kokit
