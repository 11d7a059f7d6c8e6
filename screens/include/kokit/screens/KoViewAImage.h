#pragma once
// TKoViewAImage: holds a default picture and opens the image viewer window.

#include <kokit/screens/UViewAImage.h>

#include <kokit/framework/Bitmap.h>
#include <kokit/framework/Component.h>

#include <string>

namespace kokit {

class TKoViewAImage : public fw::TComponent {
public:
    explicit TKoViewAImage(fw::TComponent* AOwner) : TComponent(AOwner) {}

    const std::string& Author() const;
    const std::string& Version() const;

    /// Shown when ViewAImage is called without a picture.
    fw::TBitmap& AbitmapToView() { return FAbitmapToView; }

    /// The viewer window (made on first use), not full screen.
    TFormViewAImage* ViewAImageForm();
    /// Forgets the current window (the argument is not used).
    void SetViewAImageForm(TFormViewAImage*) { FormViewAImage().Forget(); }

    /// Shows abitmap, or AbitmapToView without one; with neither does nothing. Returns at
    /// once (always an empty text) while the window stays open.
    std::string ViewAImage(const fw::TBitmap* abitmap = nullptr);

private:
    fw::TBitmap FAbitmapToView;
};

} // namespace kokit
