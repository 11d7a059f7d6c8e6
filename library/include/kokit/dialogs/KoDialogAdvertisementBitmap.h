#pragma once
// TKoDialogAdvertisementBitmap: a picture (an advertisement, an announcement) on a modal
// overlay of the owner form with a Cancel button under it. A tap on the picture answers
// true, Cancel or the Back key false; each overlay answers once and is freed after its
// answer. One overlay per form at a time: a Show while one is open only brings it to the
// front (it keeps its picture, its callback and the Back key).

#include <kokit/dialogs/OverlayCloser.h>
#include <kokit/framework/Bitmap.h>
#include <kokit/framework/Component.h>
#include <kokit/framework/Types.h>

#include <functional>
#include <string>

namespace kokit {

namespace fw {
class TControl;
}

using TAdvertisementProc = std::function<void(bool aPictureTapped)>;

/// The box a picture of width × height gets on a form of formWidth × formHeight: the
/// wanted size, at most the form less 20 across and 250 down, and at least 300 × 200.
fw::TSizeF AdvertisementBox(float width, float height, float formWidth, float formHeight);

class TKoDialogAdvertisementBitmap : public fw::TComponent {
public:
    explicit TKoDialogAdvertisementBitmap(fw::TComponent* AOwner);

    const std::string& Author() const;
    const std::string& Version() const;

    bool HaveAnimation() const { return FHaveAnimation; }
    void SetHaveAnimation(bool v) { FHaveAnimation = v; }
    /// The picture shown when Show gets none. Assigning copies it.
    const fw::TBitmap& AdvertisementBitmap() const { return FAdvertisementBitmap; }
    void SetAdvertisementBitmap(const fw::TBitmap& v) { FAdvertisementBitmap = v; }
    const std::string& CancelText() const { return FCancelText; }
    void SetCancelText(const std::string& v) { FCancelText = v; }
    fw::TAlphaColor CancelFillColor() const { return FCancelFillColor; }
    void SetCancelFillColor(fw::TAlphaColor v) { FCancelFillColor = v; }
    fw::TAlphaColor CancelStrokeColor() const { return FCancelStrokeColor; }
    void SetCancelStrokeColor(fw::TAlphaColor v) { FCancelStrokeColor = v; }

    /// Shows the picture (aAdvertisementBitmap, else AdvertisementBitmap) in a box of
    /// awidth × aHeight (0: the picture's own size; see AdvertisementBox). Empty texts
    /// and colour 0 stand for the properties. aTProc later receives the answer on the
    /// main thread.
    void Show(TAdvertisementProc aTProc, const fw::TBitmap* aAdvertisementBitmap = nullptr,
              int awidth = 0, int aHeight = 0, const std::string& aCancelText = {},
              fw::TAlphaColor aCancelFillColor = 0, fw::TAlphaColor aCancelStrokeColor = 0);

    /// The Back key: closes an open overlay as Cancel does (true), else false.
    bool HardwareBack_CancelDialogs();

    /// An overlay is open: not answered, and its pieces not freed with their form.
    bool IsShowing() const { return FCloser && !FCloser->Closing() && FBackground && FLayout; }

private:
    void Answer(bool tapped);

    fw::TComponent* Faform;
    bool FHaveAnimation = true;
    fw::TBitmap FAdvertisementBitmap;
    std::string FCancelText = "取消";
    fw::TAlphaColor FCancelFillColor = 0xFFFCFCFC;
    fw::TAlphaColor FCancelStrokeColor = 0xFFBDBDBD;
    TOverlayCloserPtr FCloser; // of the open overlay
    fw::TWeakRef<fw::TControl> FBackground, FLayout;
    TAdvertisementProc FaTempProcAdvertisementPic;
};

} // namespace kokit
