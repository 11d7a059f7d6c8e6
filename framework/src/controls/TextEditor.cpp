/*
 * Connects a text model, a view that does the geometry, a blinking caret and the platform's input
 * method and clipboard into a focusable editor control. Pointer, key, wheel and input-method
 * events edit or move through the model, then end in UserEdited or MoveCaretTo, which both run
 * CaretMoved to scroll the caret into view, restart the caret, tell the input method where the
 * caret is, publish the selection and repaint. Layout is lazy: InvalidateLayout only marks it
 * dirty, and View() lays the text out again the next time any geometry is asked for. Edits raise
 * OnTyping at once, while OnChange follows a program-set text or Commit, which runs on leaving the
 * editor. Handlers may free the editor, so each call to user code is followed by a check of a weak
 * reference.
 */
#include <kokit/framework/Application.h>
#include <kokit/framework/Canvas.h>
#include <kokit/framework/Caret.h>
#include <kokit/framework/ContextMenu.h>
#include <kokit/framework/Form.h>
#include <kokit/framework/TextEditor.h>
#include <kokit/framework/Timer.h>

#include "TextEditView.h"
#include <kokit/framework/Utf8.h>

#include <algorithm>
#include <cmath>

namespace kokit::fw {

namespace {

// Each wheel notch scrolls this many lines of text; see MouseWheel.
constexpr int LinesPerWheelNotch = 3;
// Characters below this are control codes and are never inserted as typed text.
constexpr char32_t FirstPrintable = 0x20;

bool Has(TShiftState shift, TShiftStateItem item) {
    return shift.Contains(item);
}

/// The platform's clipboard, when an application with a platform exists.
IPlatform* ClipboardPlatform() {
    // Without an application there is no clipboard, and every clipboard action quietly does
    // nothing.
    TApplication* app = Application();
    return app ? &app->Platform() : nullptr;
}

} // namespace

TCustomTextEditor::TCustomTextEditor(TComponent* AOwner, bool multiLine)
    : TControl(AOwner), FModel(multiLine), FView(std::make_unique<TTextEditView>(FModel)),
      FCaret(new TCaret(this)), FAutoScrollTimer(new TTimer(this)) {
    SetCanFocus(true);
    // A long tap opens the context menu; see Gesture.
    SetInteractiveGestures(TInteractiveGestures{TInteractiveGesture::LongTap});
    FAutoScrollTimer->SetEnabled(false);
    FAutoScrollTimer->SetInterval(AutoScrollInterval);
    // The timer belongs to this editor and dies with it.
    FAutoScrollTimer->OnTimer = [this](TComponent*) { AutoScrollStep(); };
    SetPadding({TextPadding, TextPadding, TextPadding, TextPadding});
    // Font or colour changes alter the layout, so they mark it for a new layout pass.
    FTextSettings.OnChanged = [this] { InvalidateLayout(); };
    FCaret->OnChanged = [this] {
        // A blink only repaints the caret's own strip, widened by the caret width plus one. FView
        // is read directly so that a blink never triggers a layout pass. When the layout is dirty,
        // a full repaint is already pending.
        if (!FLayoutDirty) InvalidateRect(FView->CaretRect().Inflate(FCaret->Width() + 1, 1));
    };
}

TCustomTextEditor::~TCustomTextEditor() {
    // The form forgets a dying control without telling it; the input method must not
    // stay switched on for an editor that is gone.
    if (IsFocused())
        if (IWindow* window = Form()->Handle()) window->SetTextInputActive(false, {});
}

// ---- properties ------------------------------------------------------------------------

void TCustomTextEditor::SetText(const std::string& v) {
    // The model returns false for an unchanged text, and then no events fire.
    if (!FModel.SetText(v)) return;
    ProgramChangedText();
}

void TCustomTextEditor::SetMaxLength(int v) {
    if (FModel.SetMaxLength(v)) ProgramChangedText();
}

// Runs after the program, not the user, replaced the text. Recording FCommittedText first keeps
// the next Commit from raising OnChange again for this text. OnChange is skipped if
// OnChangeTracking freed the editor.
void TCustomTextEditor::ProgramChangedText() {
    FCommittedText = FModel.Text();
    InvalidateLayout();
    // A text from the program is read from its beginning (a long message in a memo); the
    // caret waits at the end and comes into view with the first key.
    View().SetScroll({0, 0});
    // A negative value means no column is remembered for Up/Down.
    FPreferredX = -1;
    FCaret->Restart();
    UpdateTextInput();
    TextChanged();
    TWeakRef<TCustomTextEditor> alive(this);
    if (OnChangeTracking) OnChangeTracking(this);
    if (alive && OnChange) OnChange(this);
}

void TCustomTextEditor::SetReadOnly(bool v) {
    // The caret blinks only in a focused, editable editor, and a read-only editor switches the
    // input method off.
    if (v == FModel.ReadOnly()) return;
    FModel.SetReadOnly(v);
    UpdateCaretActivity();
    UpdateTextInput();
    InvalidateLayout();
}

void TCustomTextEditor::SetFrameless(bool v) {
    if (v == FFrameless) return;
    FFrameless = v;
    Repaint();
}

void TCustomTextEditor::SetCaretPosition(int v) {
    MoveCaretTo(v, false);
}

// The start stays where it is; only the length changes.
void TCustomTextEditor::SetSelLength(int v) {
    FModel.Select(FModel.SelStart(), v);
    CaretMoved();
}

void TCustomTextEditor::SelectAll() {
    FModel.SelectAll();
    CaretMoved();
}

void TCustomTextEditor::ResetSelection() {
    MoveCaretTo(FModel.CaretPosition(), false);
}

// ---- layout and refresh ----------------------------------------------------------------

void TCustomTextEditor::InvalidateLayout() {
    FLayoutDirty = true;
    Repaint();
}

// The only way to reach up-to-date geometry: any caller needing positions, boxes or scroll must go
// through here, never straight to FView, or it would read the layout of an older text.
TTextEditView& TCustomTextEditor::View() const {
    if (FLayoutDirty) {
        FLayoutDirty = false;
        // The caret width is passed so that the layout leaves room for the caret after the last
        // character.
        FView->Update(FTextSettings,
                      {TextBox(), WrapsText(), VerticalTextAlign(), MasksText(), FCaret->Width()});
    }
    return *FView;
}

void TCustomTextEditor::Resize() {
    InvalidateLayout();
    TControl::Resize();
}

void TCustomTextEditor::DoRealign() {
    TControl::DoRealign();
    // Runs after the base realign so that the new text box is known before the next layout.
    InvalidateLayout(); // inner buttons may have taken room from the text
}

// The order matters. Scrolling comes first, so the caret rectangle given to the input method is
// where the caret is shown after the scroll.
void TCustomTextEditor::CaretMoved() {
    View().ScrollToCaret();
    FCaret->Restart();
    UpdateTextInput();
    PublishSelection();
    Repaint();
}

// Only a changed selection is pushed. Collapsing to an empty one leaves the last selection in
// place, and masked text is never published.
void TCustomTextEditor::PublishSelection() {
    const TTextRange selection{FModel.SelStart(), FModel.SelLength()};
    if (selection == FPublishedSelection) return;
    FPublishedSelection = selection;
    if (selection.Length == 0 || MasksText()) return; // X11 keeps the last selection
    IPlatform* platform = ClipboardPlatform();
    if (platform && platform->HasPrimarySelection())
        platform->SetPrimarySelectionText(FModel.SelText());
}

// A deliberate caret move forgets the column kept for Up/Down.
void TCustomTextEditor::MoveCaretTo(int pos, bool extend) {
    FModel.MoveCaret(pos, extend);
    FPreferredX = -1;
    CaretMoved();
}

// The model's edit calls return whether the text changed; without a change only the caret and
// selection are refreshed. OnTyping fires on each edit, while OnChange waits for Commit.
void TCustomTextEditor::UserEdited(bool changed) {
    if (!changed) {
        CaretMoved();
        return;
    }
    FPreferredX = -1;
    InvalidateLayout();
    CaretMoved();
    TextChanged();
    TWeakRef<TCustomTextEditor> alive(this);
    if (OnChangeTracking) OnChangeTracking(this);
    if (alive && OnTyping) OnTyping(this);
}

// A no-op while the text equals the last committed one. OnValidate may rewrite the text; a rewrite
// is put into the model and shown before OnChange fires with it.
void TCustomTextEditor::Commit() {
    if (FModel.Text() == FCommittedText) return;
    std::string text = FModel.Text();
    TWeakRef<TCustomTextEditor> alive(this);
    if (OnValidate) {
        OnValidate(this, text);
        // OnValidate may have freed the editor.
        if (!alive) return;
        if (text != FModel.Text()) {
            FModel.SetText(text);
            InvalidateLayout();
            CaretMoved();
            TextChanged();
        }
    }
    FCommittedText = FModel.Text();
    if (OnChange) OnChange(this);
}

// ---- focus and the input method --------------------------------------------------------

void TCustomTextEditor::UpdateCaretActivity() {
    FCaret->SetActive(IsFocused() && !ReadOnly());
}

// Tells the window where the caret is, in absolute coordinates. The cached FTextInputCaret skips
// calls when the rectangle is unchanged, so it is cleared on entry to force one report.
void TCustomTextEditor::UpdateTextInput() {
    if (!IsFocused()) return;
    TCommonCustomForm* form = Form();
    IWindow* window = form ? form->Handle() : nullptr;
    if (!window) return;
    if (ReadOnly()) {
        window->SetTextInputActive(false, {});
        FTextInputCaret = {};
        return;
    }
    // The input method places its candidate window at the caret: tell it where that is.
    const TRectF caret = AbsoluteMatrix().MapRect(View().CaretRect());
    if (caret == FTextInputCaret) return;
    FTextInputCaret = caret;
    window->SetTextInputActive(true, caret);
}

// Clearing the cache makes a newly focused editor always switch the input method on.
void TCustomTextEditor::DoEnter() {
    FTextInputCaret = {};
    UpdateCaretActivity();
    UpdateTextInput();
    Repaint();
    TControl::DoEnter();
}

// Leaving drops any unfinished composition, ends a drag selection, closes the menu and then
// commits. The base exit runs only if the commit's handlers left the editor alive.
void TCustomTextEditor::DoExit() {
    FModel.SetComposition({}, 0);
    StopSelecting();
    if (TContextMenu* menu = FMenu.Get()) menu->Close();
    UpdateCaretActivity();
    InvalidateLayout();
    TWeakRef<TCustomTextEditor> alive(this);
    Commit();
    if (alive) TControl::DoExit();
}

// ---- pointer ---------------------------------------------------------------------------

void TCustomTextEditor::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    // The base handler may run user code that frees the editor.
    TWeakRef<TCustomTextEditor> alive(this);
    TControl::MouseDown(Button, Shift, X, Y);
    if (!alive) return;
    // Any press drops an unfinished composition before the caret moves.
    if (FModel.Composing()) {
        FModel.SetComposition({}, 0);
        InvalidateLayout();
    }
    switch (Button) {
    case TMouseButton::Left: PressLeft({X, Y}, Shift); break;
    case TMouseButton::Right: OpenMenuAt({X, Y}); break;
    case TMouseButton::Middle: PastePrimarySelection({X, Y}); break;
    }
}

// A press within TripleClickInterval and TripleClickSlop of the last double click selects the
// paragraph. A double click selects the word and records its time and place. Each press clears the
// record, so a fourth press is a plain click again.
void TCustomTextEditor::PressLeft(TPointF p, TShiftState shift) {
    const int pos = View().PositionAt(p);
    const TTimeMs now = Clock().Now();
    const bool triple = FLastDoubleClick >= 0 && now - FLastDoubleClick <= TripleClickInterval &&
                        p.Distance(FDoubleClickAt) <= TripleClickSlop;
    FLastDoubleClick = -1;
    if (triple || Has(shift, TShiftStateItem::Double)) {
        const TTextRange range = triple ? FModel.ParagraphAt(pos) : FModel.WordAt(pos);
        FModel.Select(range.Start, range.Length);
        FPreferredX = -1;
        CaretMoved();
        if (!triple) {
            FLastDoubleClick = now;
            FDoubleClickAt = p;
        }
    } else {
        MoveCaretTo(pos, Has(shift, TShiftStateItem::Shift));
    }
    // Starts a drag selection. FPressByMouse keeps a still mouse from counting as a long tap.
    FSelecting = true;
    FPressByMouse = !Has(shift, TShiftStateItem::Touch);
    FPointer = p;
}

void TCustomTextEditor::MouseMove(TShiftState Shift, float X, float Y) {
    TWeakRef<TCustomTextEditor> alive(this);
    TControl::MouseMove(Shift, X, Y);
    // Only a press that started a selection in this editor and is still held extends the
    // selection.
    if (!alive || !FSelecting || !IsPressed()) return;
    FPointer = {X, Y};
    MoveCaretTo(View().PositionAt(FPointer), true);
    UpdateAutoScroll();
}

void TCustomTextEditor::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    if (Button == TMouseButton::Left) StopSelecting();
    TControl::MouseUp(Button, Shift, X, Y);
}

void TCustomTextEditor::StopSelecting() {
    FSelecting = FPressByMouse = false;
    FAutoScrollTimer->SetEnabled(false);
}

// The auto-scroll timer runs only while the dragging pointer is outside the text box.
void TCustomTextEditor::UpdateAutoScroll() {
    const TRectF box = View().Box();
    const bool outside = FPointer.X < box.Left || FPointer.X > box.Right ||
                         FPointer.Y < box.Top || FPointer.Y > box.Bottom;
    if (outside != FAutoScrollTimer->Enabled()) FAutoScrollTimer->SetEnabled(outside);
}

// Called by the timer. It stops itself once the button is released, then scrolls toward the
// pointer and extends the selection to it.
void TCustomTextEditor::AutoScrollStep() {
    if (!FSelecting || !IsPressed()) {
        StopSelecting();
        return;
    }
    // The further past the edge, the faster: from half a line up to a few lines a step.
    TTextEditView& view = View();
    const TRectF box = view.Box();
    const float line = view.CaretRect(0).Height();
    const auto step = [line](float beyond) {
        if (beyond == 0) return 0.0f;
        // Example with a line of 20: a pointer 5 above the box gives clamp(5, 10, 80) = 10, so it
        // scrolls up 10. A pointer 200 below scrolls down 80 a step.
        const float speed = std::clamp(std::fabs(beyond), line / 2, line * 4);
        return beyond < 0 ? -speed : speed;
    };
    const float beyondX = FPointer.X < box.Left    ? FPointer.X - box.Left
                          : FPointer.X > box.Right ? FPointer.X - box.Right
                                                   : 0;
    const float beyondY = FPointer.Y < box.Top      ? FPointer.Y - box.Top
                          : FPointer.Y > box.Bottom ? FPointer.Y - box.Bottom
                                                    : 0;
    // SetScroll clamps to the text, so stepping at an end is harmless.
    view.SetScroll({view.Scroll().X + step(beyondX), view.Scroll().Y + step(beyondY)});
    MoveCaretTo(view.PositionAt(FPointer), true);
}

// Only touch long taps open the menu, and only when no other handler took the gesture.
void TCustomTextEditor::Gesture(const TGestureEventInfo& EventInfo, bool& Handled) {
    TWeakRef<TCustomTextEditor> alive(this);
    TControl::Gesture(EventInfo, Handled);
    // A mouse held still is no long press: it may be about to drag a selection.
    if (!alive || Handled || EventInfo.GestureID != igiLongTap || FPressByMouse) return;
    OpenMenuAt(AbsoluteToLocal(EventInfo.Location));
    Handled = true;
}

// ---- context menu and primary selection ------------------------------------------------

void TCustomTextEditor::OpenMenuAt(TPointF p) {
    const int pos = View().PositionAt(p);
    const bool onSelection = FModel.HasSelection() && pos >= FModel.SelStart() &&
                             pos <= FModel.SelStart() + FModel.SelLength();
    if (!onSelection) MoveCaretTo(pos, false);
    ShowContextMenu(p);
}

void TCustomTextEditor::ShowContextMenu(TPointF local) {
    TCommonCustomForm* form = Form();
    if (!form) return;
    StopSelecting();
    // Focusing first makes the menu's commands act on an editor with an active caret and input
    // method.
    if (!IsFocused() && CanFocus()) SetFocus();
    TContextMenu* menu = FMenu.Get();
    // The menu is made once and reused.
    if (!menu) {
        menu = new TContextMenu(this); // dies with this editor, so its commands may use it
        FMenu = menu;
    }
    // Masked text can never be cut or copied. Paste is enabled only if the clipboard holds text at
    // the moment the menu opens.
    const bool canCopy = FModel.HasSelection() && !MasksText();
    const IPlatform* platform = ClipboardPlatform();
    const bool canPaste = !ReadOnly() && platform && !platform->ClipboardText().empty();
    menu->Popup(*form, LocalToAbsolute(local),
                {{"Cut", canCopy && !ReadOnly(), [this] { CutToClipboard(); }},
                 {"Copy", canCopy, [this] { CopyToClipboard(); }},
                 {"Paste", canPaste, [this] { PasteFromClipboard(); }},
                 {"Select All", FModel.SelLength() < FModel.Length(), [this] { SelectAll(); }}});
}

// A closed menu counts as none, so KeyDown does not route keys to it.
TContextMenu* TCustomTextEditor::ContextMenu() const {
    TContextMenu* menu = FMenu.Get();
    return menu && menu->IsOpen() ? menu : nullptr;
}

void TCustomTextEditor::PastePrimarySelection(TPointF p) {
    IPlatform* platform = ClipboardPlatform();
    if (ReadOnly() || !platform || !platform->HasPrimarySelection()) return;
    const std::string text = platform->PrimarySelectionText();
    if (text.empty()) return;
    // X11 pastes where the middle button pressed, not over the selection.
    FModel.MoveCaret(View().PositionAt(p), false);
    UserEdited(FModel.Insert(text, TEditKind::Block));
}

void TCustomTextEditor::MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) {
    TWeakRef<TCustomTextEditor> alive(this);
    TControl::MouseWheel(Shift, WheelDelta, Handled);
    if (!alive || Handled) return;
    TTextEditView& view = View();
    const float lineHeight = view.CaretRect(0).Height();
    // With a line of 16, one notch toward the user (a delta of -WheelDeltaPerNotch) gives dy = 1 ×
    // 3 × 16 = 48 down. A notch away scrolls 48 up.
    const float dy = -float(WheelDelta) / WheelDeltaPerNotch * LinesPerWheelNotch * lineHeight;
    // Unhandled when scrolling is already at its end, so an outer scroll box may scroll instead.
    if (view.SetScroll({view.Scroll().X, view.Scroll().Y + dy})) {
        Handled = true;
        // The caret moved on screen, so the input method's window must follow it.
        UpdateTextInput();
        Repaint();
    }
}

// ---- keys and text ---------------------------------------------------------------------

void TCustomTextEditor::KeyDown(int& Key, char32_t& KeyChar, TShiftState Shift) {
    TWeakRef<TCustomTextEditor> alive(this);
    TControl::KeyDown(Key, KeyChar, Shift);
    if (!alive) return;
    if (TContextMenu* menu = ContextMenu(); menu && Key != 0 && menu->HandleKey(Key)) {
        Key = 0; // the open menu takes its keys (a command it runs may free this editor)
        return;
    }
    if (Key != 0) {
        if (Key == vkKeys::Return)
            ReturnPressed(Key); // may free the editor
        else if (HandleKey(Key, Shift))
            Key = 0;
    } else if (KeyChar >= FirstPrintable && !Has(Shift, TShiftStateItem::Ctrl)) {
        UserEdited(FModel.Insert(utf8::Encode(KeyChar)));
        KeyChar = 0;
    }
}

// Returns whether the key was used. Ctrl turns character moves and deletes into word moves and
// deletes, and Shift extends the selection.
bool TCustomTextEditor::HandleKey(int key, TShiftState shift) {
    const bool extend = Has(shift, TShiftStateItem::Shift);
    const bool ctrl = Has(shift, TShiftStateItem::Ctrl);
    const TTextUnit unit = ctrl ? TTextUnit::Word : TTextUnit::Character;
    switch (key) {
    case vkKeys::Left:
    case vkKeys::Right:
        MoveHorizontally(key == vkKeys::Right, shift);
        return true;
    case vkKeys::Home:
        MoveCaretTo(ctrl ? 0 : View().ScreenLineStart(FModel.CaretPosition()), extend);
        return true;
    case vkKeys::End:
        MoveCaretTo(ctrl ? FModel.Length() : View().ScreenLineEnd(FModel.CaretPosition()), extend);
        return true;
    case vkKeys::Up:
    case vkKeys::Down:
    case vkKeys::PageUp:
    case vkKeys::PageDown: {
        // A single-line editor leaves vertical keys unused, so its owner can use them.
        if (!FModel.MultiLine()) return false;
        const float line = View().CaretRect().Height();
        const float page = std::max(line, View().Box().Height() - line);
        const float step = key == vkKeys::Up || key == vkKeys::Down ? line : page;
        MoveVertically(key == vkKeys::Up || key == vkKeys::PageUp ? -step : step, extend);
        return true;
    }
    case vkKeys::Back:
        // Masked text deletes by character, so the word breaks of a password stay hidden.
        UserEdited(FModel.DeleteBackward(MasksText() ? TTextUnit::Character : unit));
        return true;
    case vkKeys::Delete:
        // Shift+Delete is the classic cut; Shift+Ctrl+Delete deletes a word forward.
        if (extend && !ctrl) {
            CutToClipboard();
        } else {
            UserEdited(FModel.DeleteForward(MasksText() ? TTextUnit::Character : unit));
        }
        return true;
    default:
        return HandleShortcut(key, shift);
    }
}

// Command counts as Ctrl. Ctrl+Insert copies and Shift+Insert pastes, and Ctrl takes precedence
// when both are held. Ctrl+Z undoes, while Ctrl+Shift+Z and Ctrl+Y redo. Returns false for any
// other key.
bool TCustomTextEditor::HandleShortcut(int key, TShiftState shift) {
    const bool ctrl = Has(shift, TShiftStateItem::Ctrl) || Has(shift, TShiftStateItem::Command);
    const bool extend = Has(shift, TShiftStateItem::Shift);
    if (key == vkKeys::Insert && ctrl)
        CopyToClipboard();
    else if (key == vkKeys::Insert && extend)
        PasteFromClipboard();
    else if (!ctrl)
        return false;
    else if (key == 'A')
        SelectAll();
    else if (key == 'C')
        CopyToClipboard();
    else if (key == 'X')
        CutToClipboard();
    else if (key == 'V')
        PasteFromClipboard();
    else if (key == 'Z' && !extend)
        Undo();
    else if (key == 'Y' || key == 'Z')
        Redo();
    else
        return false;
    return true;
}

void TCustomTextEditor::MoveHorizontally(bool forward, TShiftState shift) {
    const bool extend = Has(shift, TShiftStateItem::Shift);
    const int caret = FModel.CaretPosition();
    int target;
    if (Has(shift, TShiftStateItem::Ctrl)) {
        // Word jumps would tell where the spaces of a hidden password are.
        if (MasksText())
            target = forward ? FModel.Length() : 0;
        else
            target = forward ? FModel.NextPosition(caret, TTextUnit::Word)
                             : FModel.PreviousPosition(caret, TTextUnit::Word);
    } else if (FModel.HasSelection() && !extend) {
        // The first press only collapses the selection to the side it points to.
        target = forward ? FModel.SelStart() + FModel.SelLength() : FModel.SelStart();
    } else {
        target = forward ? FModel.NextPosition(caret, TTextUnit::Character)
                         : FModel.PreviousPosition(caret, TTextUnit::Character);
    }
    MoveCaretTo(target, extend);
}

// Keeps the column of the first vertical move across a run of Up/Down moves. Example: a caret at x
// 120 moving down through a line ending at x 40 lands at its end, then returns to x 120 on the
// next long line.
void TCustomTextEditor::MoveVertically(float dy, bool extend) {
    TTextEditView& view = View();
    const int caret = FModel.CaretPosition();
    if (FPreferredX < 0) FPreferredX = view.CaretRect(caret).Left;
    const float column = FPreferredX;
    // MoveCaret is used instead of MoveCaretTo, which would forget the column.
    FModel.MoveCaret(view.PositionAtOffset(caret, column, dy), extend);
    CaretMoved();
    // Restored after CaretMoved so that the next vertical move starts from the same column.
    FPreferredX = column;
}

void TCustomTextEditor::TextInput(const std::string& utf8) {
    TControl::TextInput(utf8);
    UserEdited(FModel.Insert(utf8));
}

// The shown text changes with every composition update, even when the model text does not, so the
// layout is always redone.
void TCustomTextEditor::TextComposition(const std::string& utf8, int cursor) {
    TControl::TextComposition(utf8, cursor);
    const bool textChanged = FModel.SetComposition(utf8, cursor);
    InvalidateLayout();
    UserEdited(textChanged);
}

// ---- clipboard -------------------------------------------------------------------------

void TCustomTextEditor::CopyToClipboard() {
    // Masked text never reaches the clipboard.
    if (MasksText() || !FModel.HasSelection()) return;
    if (IPlatform* platform = ClipboardPlatform()) platform->SetClipboardText(FModel.SelText());
}

void TCustomTextEditor::CutToClipboard() {
    if (MasksText() || ReadOnly() || !FModel.HasSelection()) return;
    IPlatform* platform = ClipboardPlatform();
    if (!platform) return;
    platform->SetClipboardText(FModel.SelText());
    UserEdited(FModel.DeleteSelection());
}

void TCustomTextEditor::PasteFromClipboard() {
    if (ReadOnly()) return;
    IPlatform* platform = ClipboardPlatform();
    if (!platform) return;
    const std::string text = platform->ClipboardText();
    if (!text.empty()) UserEdited(FModel.Insert(text, TEditKind::Block));
}

void TCustomTextEditor::Undo() {
    // While composing, undo and redo are ignored so they cannot disturb the input method's text.
    if (FModel.Composing()) return; // the input method owns the text being composed
    if (FModel.CanUndo()) UserEdited(FModel.Undo());
}

void TCustomTextEditor::Redo() {
    if (FModel.Composing()) return;
    if (FModel.CanRedo()) UserEdited(FModel.Redo());
}

// ---- painting --------------------------------------------------------------------------

void TCustomTextEditor::Paint(TCanvas& canvas) {
    const float opacity = AbsoluteOpacity();
    const TRectF frame = LocalRect();
    if (!FFrameless) {
        TCanvasSaveState saved(canvas);
        canvas.Fill().SetKind(TBrushKind::Solid);
        canvas.Fill().SetColor(BackgroundColor);
        canvas.FillRect(frame, CornerRadius, CornerRadius, AllCorners, opacity);
        canvas.Stroke().SetKind(TBrushKind::Solid);
        canvas.Stroke().SetColor(IsFocused() ? FocusedBorderColor : BorderColor);
        canvas.Stroke().SetThickness(1);
        // The outline is inset half a pixel so the one-pixel line lies fully inside the control.
        canvas.DrawRect(frame.Inflate(-0.5f, -0.5f), CornerRadius, CornerRadius, AllCorners,
                        opacity);
    }
    TTextEditView& view = View();
    const TRectF box = view.Box();
    TTextEditPaintOptions options;
    // The selection is drawn only while the editor has focus.
    options.ShowSelection = IsFocused();
    options.SelectionColor = SelectionColor;
    options.Prompt = PromptText();
    options.PromptColor = PromptColor;
    // Sideways the text stops at the box; up and down it may use the padding.
    options.Clip = {box.Left, frame.Top + 1, box.Right, frame.Bottom - 1};
    options.Opacity = opacity;
    view.Paint(canvas, *FCaret, options);
}

bool IsTextEditor(const TControl* control) {
    return dynamic_cast<const TCustomTextEditor*>(control) != nullptr;
}

} // namespace kokit::fw
