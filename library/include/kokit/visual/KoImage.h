#pragma once
// TKoImage: a picture control with eleven wrap modes (among them circular and square
// avatar crops and three- and nine-slice stretching), rounded corners, a border that
// follows the drawn picture, recolouring, press feedback, an animated picture, loading
// from a web address, and the tap and lock-out rules of the button.

#include <kokit/framework/Brush.h>
#include <kokit/framework/Image.h>
#include <kokit/visual/KoButtonTags.h>
#include <kokit/visual/KoGifSource.h>
#include <kokit/visual/KoTapInteraction.h>

#include <cstdint>
#include <string>

namespace kokit {

/// How the picture fills the control.
enum class TImageWrapModeEX {
    Original,      ///< one picture pixel per physical pixel from the top-left, cut
    Fit,           ///< as large as fits, proportions kept, centred
    Stretch,       ///< over the whole control
    Tile,          ///< repeated at its size from the top-left
    Center,        ///< at its size, centred, cut
    Place,         ///< as Fit when larger than the control, else as Center
    LeftToRight,   ///< three-slice across the full width, centred vertically
    TopToBotton,   ///< three-slice down the full height, centred horizontally
    CenterStretch, ///< nine-slice at the split lines
    Circle,        ///< the central square, fitted, as a circle
    Square,        ///< the central square, fitted
};

/// Nine-slice split lines in picture pixels; all four 0 = unset.
struct TKoSplitLines {
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool IsSet() const { return X1 != 0 && Y1 != 0 && X2 != 0 && Y2 != 0; }
    bool operator==(const TKoSplitLines&) const = default;
};

class TKoImage : public fw::TImage, public TKoButtonTags {
public:
    explicit TKoImage(fw::TComponent* AOwner);
    ~TKoImage() override;

    const std::string& Author() const;
    const std::string& Version() const;

    TImageWrapModeEX WrapMode() const { return FWrapMode; }
    void SetWrapMode(TImageWrapModeEX v);

    /// Corner radii of the drawn picture (not in the slice modes).
    float XRadius() const { return FXRadius; }
    void SetXRadius(float v) { SetAndRepaint(FXRadius, v); }
    float YRadius() const { return FYRadius; }
    void SetYRadius(float v) { SetAndRepaint(FYRadius, v); }
    fw::TCorners Corners() const { return FCorners; }
    void SetCorners(fw::TCorners v) { SetAndRepaint(FCorners, v); }
    fw::TCornerType CornerType() const { return FCornerType; }
    void SetCornerType(fw::TCornerType v) { SetAndRepaint(FCornerType, v); }
    /// Sides of the border that are drawn.
    fw::TSides Sides() const { return FSides; }
    void SetSides(fw::TSides v) { SetAndRepaint(FSides, v); }
    /// The border around the drawn picture (invisible by default: solid, colour 0).
    fw::TStrokeBrush& Stroke() { return FStroke; }
    const fw::TStrokeBrush& Stroke() const { return FStroke; }
    void SetStroke(const fw::TStrokeBrush& v) { FStroke.Assign(v); }

    /// Nine-slice split lines in picture pixels. While any is 0 in CenterStretch mode,
    /// all four are set from the picture: X1 = 2w/5, Y1 = 2h/5, X2 = w − X1, Y2 = h − Y1.
    float CenterStretch1X() const { return FSplit.X1; }
    void SetCenterStretch1X(float v) { SetSplit(&TKoSplitLines::X1, v); }
    float CenterStretch1Y() const { return FSplit.Y1; }
    void SetCenterStretch1Y(float v) { SetSplit(&TKoSplitLines::Y1, v); }
    float CenterStretch2X() const { return FSplit.X2; }
    void SetCenterStretch2X(float v) { SetSplit(&TKoSplitLines::X2, v); }
    float CenterStretch2Y() const { return FSplit.Y2; }
    void SetCenterStretch2Y(float v) { SetSplit(&TKoSplitLines::Y2, v); }

    /// Colour the picture is drawn in, its shape and transparency kept; 0 = its own
    /// colours. The picture itself is never changed.
    fw::TAlphaColor NewBitmapColor() const { return FNewBitmapColor; }
    void SetNewBitmapColor(fw::TAlphaColor v) { SetAndRepaint(FNewBitmapColor, v); }
    /// NewBitmapColor while hovered; 0 = no change.
    fw::TAlphaColor NewBitmapColorMouseEnter() const { return FNewBitmapColorMouseEnter; }
    void SetNewBitmapColorMouseEnter(fw::TAlphaColor v) { FNewBitmapColorMouseEnter = v; }
    /// Border colour while hovered; 0 = no change.
    fw::TAlphaColor MouseEnterBorderColor() const { return FMouseEnterBorderColor; }
    void SetMouseEnterBorderColor(fw::TAlphaColor v) { FMouseEnterBorderColor = v; }

    float PressDistance() const { return FTap.PressDistance; }
    void SetPressDistance(float v) { FTap.PressDistance = v; }
    float PressOpacity() const { return FTap.PressOpacity; }
    void SetPressOpacity(float v) { FTap.PressOpacity = v; }
    /// Milliseconds the image stays disabled after a tap (with a handler); 0 = none.
    int NextEnableDelay() const { return FTap.NextEnableDelay; }
    void SetNextEnableDelay(int v) { FTap.NextEnableDelay = v; }

    /// Web address of the picture: a new, non-empty address downloads it (through the
    /// picture cache) into the picture. When downloads finish out of order, the newest
    /// request wins.
    const std::string& BitmapUrl() const { return FBitmapUrl; }
    void SetBitmapUrl(const std::string& v);
    /// Downloads aBitmapUrl, or BitmapUrl when it is empty; nothing when both are empty.
    void DownloadFromBitmapUrl(const std::string& aBitmapUrl = {});

    /// The animated picture, played into the image's own picture (see TKoGifSource).
    const std::string& GifFile() const { return FGif.GifFile(); }
    void SetGifFile(const std::string& v) { FGif.SetGifFile(v); }
    const std::string& GifFileBase64Str() const { return FGif.GifFileBase64Str(); }
    void SetGifFileBase64Str(const std::string& v) { FGif.SetGifFileBase64Str(v); }
    TGifPlayer* GifPlayer() { return FGif.GifPlayer(); }

    void MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, float X, float Y) override;
    void MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, float X, float Y) override;
    void DoMouseEnter() override;
    void DoMouseLeave() override;

protected:
    void Paint(fw::TCanvas& canvas) override;

private:
    /// What hovering changed, to give back when the pointer leaves.
    struct THoverState {
        bool Active = false;
        bool BorderChanged = false, ColorChanged = false;
        fw::TAlphaColor OwnBorderColor = 0, OwnBitmapColor = 0;
    };

    void SetSplit(float TKoSplitLines::*line, float v);
    /// In CenterStretch mode, fills unset split lines from the picture; runs when the
    /// mode, a line or the picture changes, never while painting.
    void ApplyDefaultSplitLines();
    void PictureChanged();
    void Download(const std::string& url);
    void PaintBorder(fw::TCanvas& canvas, const fw::TRectF& rect, float xRadius, float yRadius);
    template <typename T> void SetAndRepaint(T& field, T value) {
        if (field == value) return;
        field = value;
        Repaint();
    }

    TImageWrapModeEX FWrapMode = TImageWrapModeEX::Fit;
    float FXRadius = 0, FYRadius = 0;
    fw::TCorners FCorners = fw::AllCorners;
    fw::TCornerType FCornerType = fw::TCornerType::Round;
    fw::TSides FSides = fw::AllSides;
    fw::TStrokeBrush FStroke{fw::TBrushKind::Solid, 0x00000000};
    TKoSplitLines FSplit;
    fw::TAlphaColor FNewBitmapColor = 0, FNewBitmapColorMouseEnter = 0;
    fw::TAlphaColor FMouseEnterBorderColor = 0;
    std::string FBitmapUrl;
    std::uint64_t FLatestDownload = 0; // numbers the requests; only the newest may land
    THoverState FHover;
    TKoTapBehaviour FTap;
    TKoGifSource FGif{*this, [this]() -> fw::TBitmap& { return Bitmap(); }};
};

} // namespace kokit
