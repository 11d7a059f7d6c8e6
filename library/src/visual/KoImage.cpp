/*
 * Extends the framework image with wrap modes, recolouring, a rounded border, hover colours and
 * pictures fetched from the web. Changing the mode, a split line or the picture reruns
 * ApplyDefaultSplitLines and repaints. Paint picks the bitmap for the canvas scale, recolours a
 * copy when asked, hands it to PaintWrapMode and strokes the outline that comes back. Pointer
 * events keep the hover record FHover and the tap tracker FTap in step, giving back the image's
 * own colours on leave.
 */
#include <kokit/visual/KoImage.h>

#include "KoImagePainter.h"

#include <kokit/core/Encoding.h>
#include <kokit/core/Version.h>
#include <kokit/core/WebPicture.h>
#include <kokit/framework/Canvas.h>
#include <kokit/framework/Form.h>
#include <kokit/markup/IconColor.h>

#include <algorithm>

namespace kokit {

TKoImage::TKoImage(fw::TComponent* AOwner) : fw::TImage(AOwner) {
    SetCanFocus(true);
    // Every change to the picture set goes through PictureChanged, so the default split lines
    // follow a new picture.
    MultiResBitmap().OnChange = [this] { PictureChanged(); };
    FStroke.OnChanged = [this] { Repaint(); };
}

TKoImage::~TKoImage() = default;

const std::string& TKoImage::Author() const { return KokitAuthor(); }
const std::string& TKoImage::Version() const { return KokitVersion(); }

void TKoImage::SetWrapMode(TImageWrapModeEX v) {
    if (v == FWrapMode) return;
    FWrapMode = v;
    ApplyDefaultSplitLines();
    Repaint();
}

// One setter serves all four split lines: line names which member of FSplit to change, such as
// &TKoSplitLines::X1.
void TKoImage::SetSplit(float TKoSplitLines::*line, float v) {
    if (FSplit.*line == v) return;
    FSplit.*line = v;
    ApplyDefaultSplitLines();
    Repaint();
}

void TKoImage::PictureChanged() {
    ApplyDefaultSplitLines();
    Repaint();
}

void TKoImage::ApplyDefaultSplitLines() {
    // Defaults fill the split lines only in CenterStretch mode and only while FSplit does not
    // count as set, so lines given by hand are kept. The picture measured is the one for the
    // form's scale, or for scale 1 when there is no form.
    if (FWrapMode != TImageWrapModeEX::CenterStretch || FSplit.IsSet()) return;
    const fw::TCommonCustomForm* form = Form();
    const fw::TBitmapItem* item =
        MultiResBitmap().ItemByScale(form ? form->Scale() : 1.0f, false, false);
    if (!item) return;
    FSplit = DefaultSplitLines(item->Bitmap().Width(), item->Bitmap().Height());
}

// --- web pictures -----------------------------------------------------------------------

void TKoImage::SetBitmapUrl(const std::string& v) {
    if (v == FBitmapUrl) return;
    FBitmapUrl = v;
    if (!v.empty()) Download(v);
    Repaint();
}

void TKoImage::DownloadFromBitmapUrl(const std::string& aBitmapUrl) {
    const std::string& url = aBitmapUrl.empty() ? FBitmapUrl : aBitmapUrl;
    if (url.empty()) return;
    Download(url);
    Repaint();
}

void TKoImage::Download(const std::string& url) {
    // Each call takes a new number, and only the newest request still finds its number in
    // FLatestDownload.
    const std::uint64_t request = ++FLatestDownload;
    // The target is asked on the main thread once the picture is there: an image freed
    // meanwhile, or one that asked for another picture since, takes nothing.
    GetAPictureFromWeb(
        [image = fw::TWeakRef<TKoImage>(this), request]() -> fw::TBitmap* {
            TKoImage* alive = image.Get();
            if (!alive || alive->FLatestDownload != request) return nullptr;
            return &alive->Bitmap();
        },
        MD5String(url), url, nullptr);
}

// --- painting ---------------------------------------------------------------------------

void TKoImage::Paint(fw::TCanvas& canvas) {
    const fw::TBitmapItem* item = MultiResBitmap().ItemByScale(canvas.Scale(), false, false);
    if (!item) return;
    // With bitmap margins the plain image draws the picture, and the wrap mode, split lines and
    // recolouring are not used; the border then follows the whole control.
    if (BitmapMargins() != fw::TBounds{}) {
        fw::TImage::Paint(canvas); // the nine-patch of the plain image
        PaintBorder(canvas, LocalRect(), FXRadius, FYRadius);
        return;
    }
    // Recolour a copy: recolouring the picture itself would be lossy, and a translucent
    // colour would fade it further on every paint.
    fw::TBitmap recoloured;
    const fw::TBitmap* picture = &item->Bitmap();
    // A colour of 0 means no recolouring, and the picture is drawn as it is.
    if (FNewBitmapColor != 0) {
        recoloured = *picture;
        ReplaceBitmapColor(&recoloured, FNewBitmapColor);
        picture = &recoloured;
    }
    const TKoImagePaint paint{*picture,   item->Scale(), canvas.Scale(),
                              LocalRect(), AbsoluteOpacity(), DisableInterpolation(),
                              FXRadius,  FYRadius,      FCorners,
                              FCornerType, FSplit};
    // The border follows what was actually drawn, such as the fitted rectangle or the circle,
    // rather than the whole control.
    const TKoImageOutline outline = PaintWrapMode(canvas, FWrapMode, paint);
    PaintBorder(canvas, outline.Rect, outline.XRadius, outline.YRadius);
}

void TKoImage::PaintBorder(fw::TCanvas& canvas, const fw::TRectF& rect, float xRadius,
                           float yRadius) {
    // Nothing is stroked without a stroke kind or with an empty outline; the saved state gives the
    // canvas back its fill and stroke afterwards.
    if (FStroke.Kind() == fw::TBrushKind::None || rect.IsEmpty()) return;
    fw::TCanvasSaveState saved(canvas);
    canvas.Fill().SetKind(fw::TBrushKind::None);
    canvas.Stroke().Assign(FStroke);
    canvas.PaintRectangleShape(rect, xRadius, yRadius, FCorners, FSides, FCornerType,
                               AbsoluteOpacity());
}

// --- pointer ----------------------------------------------------------------------------

void TKoImage::DoMouseEnter() {
    if (!Enabled()) return;
    // The record is reset only on the first enter, so a repeated enter cannot save the hover
    // colours as the image's own.
    if (!FHover.Active) {
        FHover = {};
        FHover.Active = true;
        if (FMouseEnterBorderColor != 0) {
            FHover.BorderChanged = true;
            FHover.OwnBorderColor = FStroke.Color();
            FStroke.SetColor(FMouseEnterBorderColor);
        }
        if (FNewBitmapColorMouseEnter != 0) {
            FHover.ColorChanged = true;
            FHover.OwnBitmapColor = FNewBitmapColor;
            FNewBitmapColor = FNewBitmapColorMouseEnter;
        }
    }
    Repaint();
    fw::TImage::DoMouseEnter();
}

// The colours go back to what they were when hovering began (a picture that had its own
// colours gets them back), unless something else changed them meanwhile.
void TKoImage::DoMouseLeave() {
    // While FTap says so, the leave is ignored entirely and the hover colours stay.
    if (FTap.IgnoresLeave(*this)) return;
    if (FHover.Active) {
        if (FHover.BorderChanged && FStroke.Color() == FMouseEnterBorderColor)
            FStroke.SetColor(FHover.OwnBorderColor);
        if (FHover.ColorChanged && FNewBitmapColor == FNewBitmapColorMouseEnter)
            FNewBitmapColor = FHover.OwnBitmapColor;
        FHover.Active = false;
    }
    FTap.Leave(*this);
    Repaint();
    fw::TImage::DoMouseLeave();
}

void TKoImage::MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, float X, float Y) {
    if (!Enabled()) return;
    FTap.Press(*this, {X, Y});
    Repaint();
    fw::TImage::MouseDown(Button, Shift, X, Y);
}

void TKoImage::MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, float X, float Y) {
    if (!Enabled()) return;
    // Read before Release, so that FinishRelease learns whether the image was pressed before this
    // release was handled.
    const bool wasPressed = IsPressed();
    const TKoRelease release = FTap.Release(*this, {X, Y});
    Repaint();
    FinishRelease<fw::TImage>(*this, release, wasPressed, Button, Shift, X, Y);
}

} // namespace kokit
