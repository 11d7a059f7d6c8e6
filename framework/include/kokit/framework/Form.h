#pragma once
// Forms: the roots of visual trees, each shown in a backend window. A form lays out its
// controls, keeps a picture of itself that it repaints where invalidated, and routes
// pointer and key input to its controls (hit testing, capture, hover, focus).

#include <kokit/framework/Control.h>
#include <kokit/framework/ControlHost.h>
#include <kokit/framework/GestureRecognizer.h>
#include <kokit/framework/Platform.h>

#include <functional>
#include <memory>
#include <string>

namespace kokit::fw {

class TBitmap;
class TCanvas;

enum class TCloseAction { None, Hide, Free, Minimize };
enum class TFormPosition { Designed, ScreenCenter, MainFormCenter };

using TModalResult = int;
inline constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2;

using TCloseEvent = std::function<void(TComponent* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TComponent* Sender, bool& CanClose)>;

class TCommonCustomForm : public TFmxObject, public IControlHost {
public:
    explicit TCommonCustomForm(TComponent* AOwner);
    ~TCommonCustomForm() override;

    TCommonCustomForm* Form() const override { return const_cast<TCommonCustomForm*>(this); }

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& v);
    float ClientWidth() const { return FClientSize.Width; }
    float ClientHeight() const { return FClientSize.Height; }
    TSizeF ClientSize() const override { return FClientSize; }
    void SetClientWidth(float w) { SetClientSize({w, FClientSize.Height}); }
    void SetClientHeight(float h) { SetClientSize({FClientSize.Width, h}); }
    void SetClientSize(TSizeF size);
    TFormPosition Position() const { return FPosition; }
    void SetPosition(TFormPosition p) { FPosition = p; }
    TAlphaColor FillColor() const { return FFillColor; }
    void SetFillColor(TAlphaColor c);
    const TBounds& Padding() const { return FPadding; }
    void SetPadding(const TBounds& p);
    bool FullScreen() const { return FFullScreen; }
    void SetFullScreen(bool on);

    bool Visible() const { return FVisible; }
    void Show();
    void Hide();
    /// Asks OnCloseQuery, then OnClose decides: hide (default), free (later, from the event
    /// loop) or nothing. Closing the main form ends the application.
    void Close();
    /// Shows the form; when it closes, proc receives its ModalResult. Never blocks.
    void ShowModal(std::function<void(TModalResult)> proc);
    TModalResult ModalResult() const { return FModalResult; }
    /// A non-zero result closes a modally shown form.
    void SetModalResult(TModalResult v);
    /// Frees the form from the event loop, after the current event.
    void Release();

    // Layout.
    void Realign() override;
    void BeginUpdate() { ++FUpdating; }
    void EndUpdate();

    // Input state.
    TControl* Focused() const override { return FFocused; }
    void SetFocused(TControl* control) override;
    /// Moves the focus to the next (or previous) focusable control in tab order.
    void FocusNext(bool backwards = false);
    TControl* Captured() const override { return FCaptured; }
    bool KeyboardInUse() const override { return FKeyboardInUse; }
    void SetCaptured(TControl* control) override;
    TControl* Hovered() const { return FHovered; }
    /// The topmost control under a point in form coordinates.
    TControl* ObjectAtPoint(TPointF p) const;

    // Painting.
    void Invalidate(const TRectF& area) override;
    void InvalidateAll() { Invalidate(TRectF::FromSize(FClientSize.Width, FClientSize.Height)); }
    bool NeedsRepaint() const { return !FDirty.IsEmpty(); }
    /// Device pixels per unit of the form's window (1 without one).
    float Scale() const;
    /// Repaints what was invalidated and returns the form's picture.
    const TBitmap& Render();
    /// Paints every control onto a canvas in form coordinates.
    void PaintTo(TCanvas& canvas);

    // Input from the backend, in form coordinates.
    void MouseDown(TMouseButton button, TShiftState shift, float x, float y);
    void MouseMove(TShiftState shift, float x, float y);
    void MouseUp(TMouseButton button, TShiftState shift, float x, float y);
    void MouseWheel(TShiftState shift, int delta, float x, float y);
    void MouseLeaveWindow();
    void KeyDown(int& key, char32_t& keyChar, TShiftState shift);
    void KeyUp(int& key, char32_t& keyChar, TShiftState shift);
    void TextInput(const std::string& utf8);
    void TextComposition(const std::string& utf8, int cursor);
    /// Fingers on a touch screen, one call per finger event; they become gestures.
    void TouchDown(TGestureRecognizer::TFingerId finger, TPointF p);
    void TouchMove(TGestureRecognizer::TFingerId finger, TPointF p);
    void TouchUp(TGestureRecognizer::TFingerId finger, TPointF p);
    /// Offers a gesture to origin (by default the control under its location) and then
    /// to each parent, every one that asked for this gesture, until one handles it.
    /// Returns whether one did.
    bool Gesture(const TGestureEventInfo& info, TControl* origin = nullptr);

    IWindow* Handle() const { return FWindow.get(); }

    TNotifyEvent OnCreate, OnShow, OnHide, OnResize, OnActivate;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;
    TKeyEvent OnKeyDown, OnKeyUp;

    /// Raises OnCreate; called once the form's constructor finished (TApplication::CreateForm).
    virtual void DoCreate();

protected:
    void DoAddObject(TFmxObject* AObject) override;
    void DoRemoveObject(TFmxObject* AObject) override;
    void ChildrenOrderChanged() override;
    void Loaded() override;
    virtual void Resize();

private:
    void ControlDying(TControl* control) override;
    void ControlHidden(TControl* control) override;
    void SetHovered(TControl* control);
    /// Notes whether the keyboard or the pointer was used last; the focused control's
    /// ring appears or goes when that changes.
    void SetKeyboardInUse(bool inUse);
    void EnsureWindow();
    void ActivateAnotherForm();
    void PlaceWindow();
    void ClearInputReference(TControl* control, bool includeDescendants);
    void DispatchDialogKey(int& key, TShiftState shift);

    std::string FCaption;
    TSizeF FClientSize{640, 480};
    TFormPosition FPosition = TFormPosition::Designed;
    TAlphaColor FFillColor = TAlphaColors::White;
    TBounds FPadding;
    bool FFullScreen = false;
    bool FVisible = false;
    int FUpdating = 0;
    bool FNeedsRealign = false;
    TModalResult FModalResult = mrNone;
    std::function<void(TModalResult)> FModalProc;
    TControl* FFocused = nullptr;
    TControl* FCaptured = nullptr;
    TControl* FHovered = nullptr;
    TControl* FPressedTarget = nullptr;
    /// The window system marks the press of a double click; its click is a double click.
    bool FPressedDouble = false;
    /// Set by a key press, cleared by a pointer press (see KeyboardInUse).
    bool FKeyboardInUse = false;
    TRectF FDirty;
    std::unique_ptr<TBitmap> FBuffer;
    std::unique_ptr<IWindow> FWindow;
    std::unique_ptr<TGestureRecognizer> FGestures;
};

class TForm : public TCommonCustomForm {
public:
    using TCommonCustomForm::TCommonCustomForm;
};

/// A reusable group of controls placed inside a form as one control.
class TFrame : public TControl {
public:
    using TControl::TControl;
};

} // namespace kokit::fw
