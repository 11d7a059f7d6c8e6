#pragma once
// The overlay of the universal dialog: building its pieces from a Show's arguments, and
// what the component needs to answer it later. Internal to the dialogs.

#include <kokit/dialogs/OverlayCloser.h>
#include <kokit/framework/Component.h>
#include <kokit/framework/TextEditor.h>
#include <kokit/framework/Types.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kokit {

namespace fw {
class TControl;
class TEdit;
class TFmxObject;
class TLayout;
class TMemo;
class TRectangle;
class TText;
} // namespace fw

/// What a type code asks for.
enum class TDialogKind { Message, Ask, Input, Password, Editor, Calendar, SlideSelect, Other };

struct TDialogTypeCode {
    TDialogKind Kind = TDialogKind::Other;
    /// Columns of a slide-select (the digit after its code); 0 when unreadable.
    int Columns = 0;
};
TDialogTypeCode ParseDialogType(const std::string& aType);

/// A calendar or a slider selector inside the panel.
class TDialogBody {
public:
    virtual ~TDialogBody() = default;
    /// The body's height in the panel.
    virtual float BodyHeight() const = 0;
    /// The body's part of the result; nullopt when it has none to give for this answer.
    virtual std::optional<std::string> Result(bool ok) const = 0;
    /// Called when the body changed its height by itself.
    std::function<void()> OnResized;
};

/// The arguments of one KoDialogShow.
struct TDialogRequest {
    std::string Suffix;
    std::string Text, Title, Type;
    fw::TVirtualKeyboardType KeyboardType = fw::TVirtualKeyboardType::Default;
    fw::TAlphaColor StrokeColor = 0;
    std::string OkText, CancelText;
    int Place = 0;
    bool ShowCopyButton = false;
};

/// One overlay's pieces, held weakly: the form frees them.
struct TUniversalDialog {
    std::string Suffix;
    TDialogTypeCode Type;
    /// The placement code the panel was given (DialogPlace).
    int Place = 0;
    fw::TWeakRef<fw::TRectangle> Background;
    fw::TWeakRef<fw::TLayout> Layout;
    fw::TWeakRef<fw::TRectangle> Panel, OkButton, CancelButton;
    fw::TWeakRef<fw::TEdit> Edit;
    fw::TWeakRef<fw::TMemo> Memo;
    std::unique_ptr<TDialogBody> Body;
    TOverlayCloserPtr Closer;

    /// The result text of an answer, read from the visible fields (in the order input
    /// line, memo, calendar, slider; a later one replaces an earlier one).
    std::string Result(bool ok) const;
    /// The controls Tab moves through, in order.
    std::vector<fw::TControl*> FocusChain() const;
};

/// Builds the overlay on form (not yet placed on a layer) and gives it the focus.
std::shared_ptr<TUniversalDialog> BuildUniversalDialog(fw::TFmxObject& form,
                                                       const TDialogRequest& request);

/// Places the built overlay on host and starts its slide-in when asked to.
void PresentUniversalDialog(TUniversalDialog& dialog, fw::TFmxObject& host, bool animate);

// The calendar and slider bodies (their own files).
std::unique_ptr<TDialogBody> CreateCalendarBody(fw::TRectangle& panel, fw::TRectangle& frame,
                                                const std::string& suffix,
                                                const std::string& dateText, bool titleVisible);
std::unique_ptr<TDialogBody> CreateSliderBody(fw::TRectangle& panel, fw::TRectangle& frame,
                                              const std::string& suffix, int columns,
                                              const std::string& definition);

} // namespace kokit
