#pragma once
// What a backend offers the framework: windows for forms, an event pump, and the
// desktop services (clipboard, message box, screen metrics).

#include <kokit/framework/Clock.h>
#include <kokit/framework/Types.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kokit::fw {

class TBitmap;
class TCommonCustomForm;

/// A backend's window that shows one form.
class IWindow {
public:
    virtual ~IWindow() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Brings the window to the front and gives it the keyboard.
    virtual void Activate() = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    /// Client size in device-independent units.
    virtual void SetClientSize(TSizeF size) = 0;
    virtual void SetPosition(TPointF topLeft) = 0;
    virtual void SetFullScreen(bool on) = 0;
    /// Device pixels per unit.
    virtual float Scale() const = 0;
    /// The form's picture changed in the given area (form coordinates): show it.
    virtual void Present(const TBitmap& frame, const TRectF& dirty) = 0;
    /// The keyboard focus control became a text editor (or stopped being one).
    virtual void SetTextInputActive(bool active, const TRectF& caret) = 0;
};

/// A file-type filter of the open-file dialog: a description and patterns like "*.png".
struct TFileFilter {
    std::string Description;
    std::vector<std::string> Patterns;
};

/// When a phone's on-screen keyboard comes up by itself: as the system decides (when an
/// editor takes the focus), never (the application shows its own keypad), or always.
enum class TVKAutoShowMode { DefinedBySystem, Never, Always };

class IPlatform {
public:
    virtual ~IPlatform() = default;
    virtual std::unique_ptr<IWindow> CreateWindow(TCommonCustomForm& form) = 0;
    /// Delivers pending input to the forms, waiting up to maxWaitMs for some to arrive or
    /// for Wake. Never waits when maxWaitMs is 0.
    virtual void PumpEvents(TTimeMs maxWaitMs) = 0;
    /// Makes a waiting PumpEvents return; callable from any thread.
    virtual void Wake() = 0;
    virtual float ScreenScale() const = 0;
    virtual TSizeF ScreenSize() const = 0;
    virtual std::string ClipboardText() const = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    /// The X11 primary selection: the text selected last anywhere, which the middle
    /// button pastes. Platforms without one (the default) keep nothing.
    virtual bool HasPrimarySelection() const { return false; }
    virtual std::string PrimarySelectionText() const { return {}; }
    virtual void SetPrimarySelectionText(const std::string& /*text*/) {}
    /// Shows a blocking message box.
    virtual void ShowMessage(const std::string& title, const std::string& message) = 0;
    /// Tells the user about an error that no handler of the application took care of.
    virtual void ShowException(const std::string& message) = 0;
    /// Sets when the on-screen keyboard shows by itself. Desktops have no such keyboard
    /// and ignore it.
    virtual void SetVKAutoShowMode(TVKAutoShowMode mode) = 0;
    /// Asks the user for a file to open; nothing when cancelled.
    virtual std::optional<std::string> OpenFileDialog(const std::string& title,
                                                      const std::vector<TFileFilter>& filters) = 0;
};

} // namespace kokit::fw
