#pragma once
// TKoDialogSignaturePad: a modal overlay on the owner form for signing: a rounded pad
// above the buttons "签名完毕" (finished) and "取消" (cancel), with a round clear button
// floating above the pad's top-right corner. Finishing hands the signature picture to
// the caller's callback; cancelling (or the Back key) closes without calling it. The
// overlay slides in from the bottom; one is open per form at a time.
//
// Every overlay answers once: a second tap on a button, or Back together with a tap,
// finds it already closing (TOverlayCloser). A show while the previous overlay is still
// closing builds a fresh overlay with its own callback.

#include <kokit/dialogs/OverlayCloser.h>
#include <kokit/framework/Component.h>
#include <kokit/framework/Types.h>

#include <functional>
#include <memory>
#include <string>

namespace kokit {

namespace fw {
class TBitmap;
class TFmxObject;
} // namespace fw
class TKoSignaturePad;

/// Receives the signature picture on the main thread; the picture belongs to the
/// overlay and is freed with it, so the callback copies what it keeps.
using TSignaturePadProc = std::function<void(const fw::TBitmap& Signature)>;

class TKoDialogSignaturePad : public fw::TComponent {
public:
    static constexpr int DefaultWidth = 600, DefaultHeight = 300;
    static constexpr fw::TAlphaColor DefaultFillColor = 0xFFFFFFFF;
    static constexpr fw::TAlphaColor DefaultStrokeColor = 0xFFC0C0C0;
    static constexpr fw::TAlphaColor DefaultPenColor = 0xFF000000;
    /// The pad keeps at least this size whatever the form's size.
    static constexpr int MinPadWidth = 300, MinPadHeight = 200;

    /// AOwner is the form the overlay is built on.
    explicit TKoDialogSignaturePad(fw::TComponent* AOwner);
    ~TKoDialogSignaturePad() override;

    const std::string& Author() const;
    const std::string& Version() const;

    /// The pad's background, border and ink.
    fw::TAlphaColor FillColor() const { return FFillColor; }
    void SetFillColor(fw::TAlphaColor v) { FFillColor = v; }
    fw::TAlphaColor StrokeColor() const { return FStrokeColor; }
    void SetStrokeColor(fw::TAlphaColor v) { FStrokeColor = v; }
    fw::TAlphaColor PenColor() const { return FPenColor; }
    void SetPenColor(fw::TAlphaColor v) { FPenColor = v; }
    /// The wanted pad size; the pad stays within the form (less 20 across and 250 down)
    /// and at least MinPadWidth × MinPadHeight.
    int Width() const { return FWidth; }
    void SetWidth(int v) { FWidth = v; }
    int Height() const { return FHeight; }
    void SetHeight(int v) { FHeight = v; }

    /// Opens the overlay (or refreshes the open one) and returns at once. Each argument
    /// equal to its default stands for the matching property.
    void show(TSignaturePadProc aProcSignaturePad, int awidth = DefaultWidth,
              int aHeight = DefaultHeight, fw::TAlphaColor aFillColor = DefaultFillColor,
              fw::TAlphaColor aStrokeColor = DefaultStrokeColor,
              fw::TAlphaColor aPenColor = DefaultPenColor);
    /// The Back key: closes the open overlay as Cancel does; false when none is open.
    bool HardwareBack_CancelDialogs();

    /// The pad of the open overlay, or null.
    TKoSignaturePad* SignaturePad() const;
    /// True while an overlay is on screen and not yet closing.
    bool IsOpen() const;

private:
    struct TOverlay;
    void Build(int width, int height);
    void Finish();
    void Cancel();
    void SlideIn();

    fw::TFmxObject* Faform; // the owner form; null when the owner is no visual object
    fw::TAlphaColor FFillColor = DefaultFillColor, FStrokeColor = DefaultStrokeColor,
                    FPenColor = DefaultPenColor;
    int FWidth = DefaultWidth, FHeight = DefaultHeight;
    std::shared_ptr<TOverlay> FOverlay; // the newest overlay, open or closing
};

} // namespace kokit
