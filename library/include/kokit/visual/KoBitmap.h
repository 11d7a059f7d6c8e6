#pragma once
// A picture slot of TKoButton: a multi-resolution picture, drawn stretched into the
// slot, optionally with rounded corners and recoloured to one colour.

#include <kokit/framework/MultiResBitmap.h>
#include <kokit/framework/Types.h>
#include <kokit/visual/KoSlot.h>

#include <memory>
#include <string>

namespace kokit {

class TKoBitmap : public TKoSlot {
public:
    explicit TKoBitmap(TKoButton& AButton);

    /// The slot's own picture at several scales; changes repaint the button.
    fw::TMultiResBitmap& MultiResBitmap() { return FMultiResBitmap; }
    const fw::TMultiResBitmap& MultiResBitmap() const { return FMultiResBitmap; }
    /// The picture for the button's display scale, created empty when there is none.
    fw::TBitmap& Bitmap();
    /// Copies a picture into the item for the button's display scale.
    void SetBitmap(const fw::TBitmap& v);

    float XRadius() const { return FXRadius; }
    void SetXRadius(float v) { SetAndRepaint(FXRadius, v); }
    float YRadius() const { return FYRadius; }
    void SetYRadius(float v) { SetAndRepaint(FYRadius, v); }
    float Opacity() const { return FOpacity; }
    void SetOpacity(float v) { SetAndRepaint(FOpacity, v); }
    fw::TCorners Corners() const { return FCorners; }
    void SetCorners(fw::TCorners v) { SetAndRepaint(FCorners, v); }
    fw::TCornerType CornerType() const { return FCornerType; }
    void SetCornerType(fw::TCornerType v) { SetAndRepaint(FCornerType, v); }
    /// Web address of the picture. Setting a new, non-empty address downloads it into
    /// the slot (through the picture cache) and repaints the button once it is there.
    const std::string& BitmapUrl() const { return FBitmapUrl; }
    void SetBitmapUrl(const std::string& v);
    /// Downloads aBitmapUrl, or BitmapUrl when it is empty, into the slot without
    /// changing BitmapUrl; nothing when both are empty.
    void DownloadFromBitmapUrl(const std::string& aBitmapUrl = {});
    /// Colour the picture is drawn in (its shape and transparency kept); 0 = its own colours.
    fw::TAlphaColor NewBitmapColor() const { return FNewBitmapColor; }
    void SetNewBitmapColor(fw::TAlphaColor v);
    /// The colour taken while the pointer is over the button; 0 = no change.
    fw::TAlphaColor NewBitmapColorMouseEnter() const { return FNewBitmapColorMouseEnter; }
    void SetNewBitmapColorMouseEnter(fw::TAlphaColor v) { FNewBitmapColorMouseEnter = v; }

    /// The slot's rectangle in button coordinates for the button's present size.
    fw::TRectF GetBitmapRect() const { return BoundsRect(); }

    /// The recoloured copy of source in NewBitmapColor, when one was made from this very
    /// picture; null otherwise.
    const fw::TBitmap* Recoloured(const fw::TBitmap& source) const;
    /// Makes the recoloured copy of the picture the slot shows now (source; null for
    /// none), or drops it when the slot keeps its own colours. The button calls it
    /// whenever the picture or the colour changes, so painting only reads the copy.
    void UpdateRecoloured(const fw::TBitmap* source);

private:
    void Download(const std::string& url);

    /// A recoloured copy: recolouring the picture itself would be lossy (white survives,
    /// and a translucent colour would fade the icon more on every paint).
    struct TRecolouredCopy {
        const fw::TBitmap* Source = nullptr;
        fw::TAlphaColor Color = 0;
        std::unique_ptr<fw::TBitmap> Picture;
    };

    fw::TMultiResBitmap FMultiResBitmap;
    float FXRadius = 0, FYRadius = 0;
    float FOpacity = 1;
    fw::TCorners FCorners = fw::AllCorners;
    fw::TCornerType FCornerType = fw::TCornerType::Round;
    std::string FBitmapUrl;
    fw::TAlphaColor FNewBitmapColor = 0;
    fw::TAlphaColor FNewBitmapColorMouseEnter = 0;
    TRecolouredCopy FRecoloured;
};

} // namespace kokit
