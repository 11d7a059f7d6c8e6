#pragma once
// TCustomTextEditor: what the one-line edit and the memo share — the editing model, the
// caret, keys, pointer selection, the clipboard, undo, the context menu, the input
// method, focus and the change events. The two editors only add what differs: the line
// mode, the layout box and what Return does.
//
// The pointer follows the habits GTK, Qt and the phones share: a double click selects a
// word, a triple click the paragraph (the whole text of a one-line edit); dragging past
// the edge keeps scrolling and selecting while the button is held. The right button (or
// a long press of a finger) opens a menu with Cut, Copy, Paste and Select All, enabled
// as they apply; it first moves the caret to the pointer unless it pressed on the
// selection. Where the desktop has an X11 primary selection, selected text becomes it and
// the middle button pastes it at the pointer. Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z
// redo (see TTextEditHistory for how typing forms steps).

#include <kokit/framework/Clock.h>
#include <kokit/framework/Control.h>
#include <kokit/framework/TextEditModel.h>
#include <kokit/framework/TextSettings.h>

#include <functional>
#include <memory>
#include <string>

namespace kokit::fw {

class TCaret;
class TContextMenu;
class TTextEditView;
class TTimer;

/// The on-screen keyboard a phone shows for an editor; desktops only store it.
enum class TVirtualKeyboardType {
    Default,
    NumbersAndPunctuation,
    NumberPad,
    PhonePad,
    Alphabet,
    URL,
    NamePhonePad,
    EmailAddress,
    DecimalNumberPad
};

/// The label of the on-screen keyboard's Return key; desktops only store it.
enum class TReturnKeyType { Default, Done, Go, Next, Search, Send };

/// Lets the application check or adjust a text before it is reported as changed.
using TValidateTextEvent = std::function<void(TComponent* Sender, std::string& Text)>;

class TCustomTextEditor : public TControl {
public:
    static constexpr TAlphaColor BackgroundColor = TAlphaColors::White;
    static constexpr TAlphaColor BorderColor = 0xFFD0D0D0;
    static constexpr TAlphaColor FocusedBorderColor = 0xFF2290FC;
    static constexpr TAlphaColor SelectionColor = 0x552290FC;
    static constexpr TAlphaColor PromptColor = 0xFFA8A8A8;
    static constexpr float CornerRadius = 4;
    static constexpr float TextPadding = 6;
    /// A press this soon after a double click, and this near it, is a triple click.
    static constexpr TTimeMs TripleClickInterval = 500;
    static constexpr float TripleClickSlop = 4;
    /// How often a selection dragged past the edge scrolls on (ms).
    static constexpr int AutoScrollInterval = 50;

    ~TCustomTextEditor() override;

    const std::string& Text() const { return FModel.Text(); }
    /// Replaces the text as the program: OnChangeTracking and then OnChange report it at
    /// once (when it differs). MaxLength applies; the caret goes to the end.
    void SetText(const std::string& v);
    bool ReadOnly() const { return FModel.ReadOnly(); }
    void SetReadOnly(bool v);
    /// Most characters (code points) the text may hold; 0 means no limit.
    int MaxLength() const { return FModel.MaxLength(); }
    void SetMaxLength(int v);
    /// The only characters the user may type or paste; empty allows all.
    const std::string& FilterChar() const { return FModel.FilterChar(); }
    void SetFilterChar(const std::string& v) { FModel.SetFilterChar(v); }
    TVirtualKeyboardType KeyboardType() const { return FKeyboardType; }
    void SetKeyboardType(TVirtualKeyboardType v) { FKeyboardType = v; }
    TReturnKeyType ReturnKeyType() const { return FReturnKeyType; }
    void SetReturnKeyType(TReturnKeyType v) { FReturnKeyType = v; }
    /// Font, colour and alignment of the text; changes lay the text out anew.
    TTextSettings& TextSettings() { return FTextSettings; }
    const TTextSettings& TextSettings() const { return FTextSettings; }
    /// Draws only the text, without background and border (for editors inside a frame
    /// the application draws itself).
    bool Frameless() const { return FFrameless; }
    void SetFrameless(bool v);

    // Caret and selection, in code points.
    int CaretPosition() const { return FModel.CaretPosition(); }
    void SetCaretPosition(int v);
    int SelStart() const { return FModel.SelStart(); }
    /// Puts the caret at v with nothing selected.
    void SetSelStart(int v) { SetCaretPosition(v); }
    int SelLength() const { return FModel.SelLength(); }
    /// Selects v characters from SelStart.
    void SetSelLength(int v);
    std::string SelText() const { return FModel.SelText(); }
    void SelectAll();
    /// Removes the selection; the caret stays where it is.
    void ResetSelection();
    /// The editing state, for reading: composition, selection anchor and so on.
    const TTextEditModel& Model() const { return FModel; }
    TCaret& Caret() { return *FCaret; }

    // Clipboard. A masked (password) text is never copied out.
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();

    // Undo and redo of the user's edits; a text set by the program starts a new history.
    bool CanUndo() const { return FModel.CanUndo(); }
    bool CanRedo() const { return FModel.CanRedo(); }
    void Undo();
    void Redo();

    /// Opens the context menu at a local point (as a right click does).
    void ShowContextMenu(TPointF local);
    /// The open context menu, or nullptr.
    TContextMenu* ContextMenu() const;

    /// Raised when the text is committed: Return in an edit, leaving the editor, or a
    /// change by the program; only when it differs from the text committed last.
    TNotifyEvent OnChange;
    /// Raised after every change of the text, by the user or the program.
    TNotifyEvent OnChangeTracking;
    /// Raised after every change the user made (typing, deleting, cutting, pasting).
    TNotifyEvent OnTyping;
    /// Raised before OnChange; may change the text that is committed.
    TValidateTextEvent OnValidate;

    void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void MouseMove(TShiftState Shift, float X, float Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) override;
    void KeyDown(int& Key, char32_t& KeyChar, TShiftState Shift) override;
    void TextInput(const std::string& utf8) override;
    void TextComposition(const std::string& utf8, int cursor) override;
    void Gesture(const TGestureEventInfo& EventInfo, bool& Handled) override;
    void DoEnter() override;
    void DoExit() override;

protected:
    TCustomTextEditor(TComponent* AOwner, bool multiLine);

    void Paint(TCanvas& canvas) override;
    void Resize() override;
    void DoRealign() override;

    /// The area the text is laid out in: the inside less the padding.
    virtual TRectF TextBox() const { return ContentRect(); }
    virtual bool WrapsText() const = 0;
    virtual TTextAlign VerticalTextAlign() const = 0;
    virtual bool MasksText() const { return false; }
    virtual std::string PromptText() const { return {}; }
    /// Return was pressed; set Key to 0 when it was used.
    virtual void ReturnPressed(int& Key) = 0;
    /// Called after every change of the text, before the change events.
    virtual void TextChanged() {}

    /// Reports the text as committed: OnValidate may adjust it, then OnChange fires
    /// when it differs from the last committed text. Handlers may free the editor.
    void Commit();
    /// The user changed the text (or tried to): refreshes and raises the events.
    void UserEdited(bool changed);
    /// Font, box or line mode changed: the text is laid out anew before its next use.
    void InvalidateLayout();
    /// The view, laid out for the current text and box (laying out does not change
    /// anything the editor publishes, hence const).
    TTextEditView& View() const;
    TTextEditModel& EditModel() { return FModel; }

private:
    void PressLeft(TPointF p, TShiftState shift);
    /// The right button or a long press: the caret comes to the pointer unless it is on
    /// the selection, then the menu opens.
    void OpenMenuAt(TPointF p);
    void PastePrimarySelection(TPointF p);
    /// Offers a new selection to the desktop's primary selection.
    void PublishSelection();
    /// Starts or stops scrolling on while the pointer selects beyond the text box.
    void UpdateAutoScroll();
    void AutoScrollStep();
    void StopSelecting();
    /// Runs a key with its editing meaning; false when it has none here.
    bool HandleKey(int key, TShiftState shift);
    bool HandleShortcut(int key, TShiftState shift);
    void MoveHorizontally(bool forward, TShiftState shift);
    void MoveVertically(float dy, bool extend);
    void MoveCaretTo(int pos, bool extend);
    /// The caret or selection moved: keep it in view, show it and tell the input method.
    void CaretMoved();
    void ProgramChangedText();
    void UpdateTextInput();
    void UpdateCaretActivity();

    TTextEditModel FModel;
    TTextSettings FTextSettings;
    std::unique_ptr<TTextEditView> FView;
    TCaret* FCaret;
    mutable bool FLayoutDirty = true;
    bool FFrameless = false;
    bool FSelecting = false;
    bool FPressByMouse = false; // a mouse (not a finger) holds the left button down
    TPointF FPointer;           // where the selecting pointer is, local
    TTimer* FAutoScrollTimer;
    TTimeMs FLastDoubleClick = -1; // < 0: no double click to turn into a triple one
    TPointF FDoubleClickAt;
    TTextRange FPublishedSelection;
    TWeakRef<TContextMenu> FMenu; // on the form while open; owned by this editor
    TVirtualKeyboardType FKeyboardType = TVirtualKeyboardType::Default;
    TReturnKeyType FReturnKeyType = TReturnKeyType::Default;
    std::string FCommittedText;
    float FPreferredX = -1; // column kept while moving up and down; < 0 when unset
    TRectF FTextInputCaret;
};

/// True for the one-line edit and the memo: the controls whose focus the Back action
/// takes away before it closes a screen.
bool IsTextEditor(const TControl* control);

} // namespace kokit::fw
