#pragma once
// TCustomTextEditor: what the one-line edit and the memo share — the editing model, the
// caret, keys, pointer selection, the clipboard, the input method, focus and the change
// events. The two editors only add what differs: the line mode, the layout box and what
// Return does.

#include <kokit/framework/Control.h>
#include <kokit/framework/TextEditModel.h>
#include <kokit/framework/TextSettings.h>

#include <functional>
#include <memory>
#include <string>

namespace kokit::fw {

class TCaret;
class TTextEditView;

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
