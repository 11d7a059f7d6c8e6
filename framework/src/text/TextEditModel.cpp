/*
 * Holds a text field's content as UTF-32 code points, together with a caret, an anchor and an undo
 * history, and keeps a UTF-8 copy in FUtf8 that TextReplaced refreshes after each change.
 * Positions are code-point indices. Incoming text is normalised for line breaks and control
 * characters; inserted text is also filtered and capped at FMaxLength. Every edit goes through
 * Replace, which records it in FHistory, while Undo and Redo reapply stored edits without
 * recording them. An IME composition is kept apart from FText and only spliced in at the caret by
 * ComposedText.
 */
#include <kokit/framework/TextEditModel.h>

#include <kokit/framework/Utf8.h>

#include <glib.h>

#include <algorithm>

namespace kokit::fw {

namespace {

constexpr char32_t LineFeed = U'\n', CarriageReturn = U'\r', Tab = U'\t', Space = U' ';

/// Control characters have no glyph and would only confuse the layout; tabs stay.
bool IsDroppedControl(char32_t c) {
    // Drops the C0 controls except tab and line feed, plus DEL and the C1 range.
    return (c < 0x20 && c != Tab && c != LineFeed) || (c >= 0x7F && c <= 0x9F);
}

/// The classes a word jump or a double click treats as one run.
enum class TCharClass { Space, Word, Punctuation };

TCharClass ClassOf(char32_t c) {
    if (g_unichar_isspace(gunichar(c))) return TCharClass::Space;
    // Underscores and combining marks count as word characters, so "foo_bar" and accented letters
    // form one run.
    if (c == U'_' || g_unichar_isalnum(gunichar(c)) || g_unichar_ismark(gunichar(c)))
        return TCharClass::Word;
    return TCharClass::Punctuation;
}

} // namespace

TTextEditModel::TTextEditModel(bool multiLine) : FMultiLine(multiLine) {}

// ---- text and rules --------------------------------------------------------------------

std::u32string TTextEditModel::Normalised(const std::string& utf8) const {
    const std::u32string decoded = utf8::Decode(utf8);
    std::u32string out;
    out.reserve(decoded.size());
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        char32_t c = decoded[i];
        if (c == CarriageReturn) { // CR LF and a lone CR are one line break
            // CR LF consumes both characters.
            if (i + 1 < decoded.size() && decoded[i + 1] == LineFeed) ++i;
            c = LineFeed;
        }
        if (c == LineFeed && !FMultiLine) c = Space; // keeps the words of pasted lines apart
        if (!IsDroppedControl(c)) out.push_back(c);
    }
    return out;
}

std::u32string TTextEditModel::Filtered(std::u32string text) const {
    if (FFilter.empty()) return text;
    std::erase_if(text, [this](char32_t c) {
        // Line feeds always pass the filter; an empty filter allows everything.
        return c != LineFeed && FFilter.find(c) == std::u32string::npos;
    });
    return text;
}

bool TTextEditModel::SetText(const std::string& utf8) {
    std::u32string text = Normalised(utf8);
    // Text longer than FMaxLength is cut, not refused.
    if (FMaxLength > 0 && int(text.size()) > FMaxLength) text.resize(std::size_t(FMaxLength));
    FCompositionUtf8.clear();
    FCompositionLength = FCompositionCursor = 0;
    const bool changed = text != FText;
    FText = std::move(text);
    if (changed) TextReplaced();
    // The history is cleared and the caret moves to the end even when the text is unchanged.
    FHistory.Clear();
    FCaret = FAnchor = Length();
    return changed;
}

void TTextEditModel::SetReadOnly(bool v) {
    FReadOnly = v;
    // Making the model read-only ends any composition by clearing it.
    if (v) SetComposition({}, 0);
}

bool TTextEditModel::SetMaxLength(int v) {
    // A negative limit becomes 0, which means no limit.
    FMaxLength = std::max(0, v);
    if (FMaxLength == 0 || Length() <= FMaxLength) return false;
    FText.resize(std::size_t(FMaxLength));
    TextReplaced();
    FHistory.Clear(); // its positions may lie past the new end
    FCaret = Clamp(FCaret);
    FAnchor = Clamp(FAnchor);
    return true;
}

void TTextEditModel::SetFilterChar(const std::string& utf8) {
    FFilterUtf8 = utf8;
    FFilter = utf8::Decode(utf8);
}

void TTextEditModel::TextReplaced() {
    FUtf8 = utf8::Encode(FText);
}

int TTextEditModel::Clamp(int pos) const {
    return std::clamp(pos, 0, Length());
}

// ---- caret and selection ---------------------------------------------------------------

std::string TTextEditModel::SelText() const {
    return utf8::Encode(
        std::u32string_view(FText).substr(std::size_t(SelStart()), std::size_t(SelLength())));
}

void TTextEditModel::MoveCaret(int pos, bool extend) {
    // Moving the caret closes the open history entry, so the next typing starts a new undo step.
    FHistory.CloseStep();
    FCaret = Clamp(pos);
    if (!extend) FAnchor = FCaret;
}

void TTextEditModel::Select(int start, int length) {
    FHistory.CloseStep();
    FAnchor = Clamp(start);
    // The anchor goes at start and the caret at its end; a negative length selects nothing.
    FCaret = Clamp(FAnchor + std::max(0, length));
}

int TTextEditModel::NextPosition(int from, TTextUnit unit) const {
    int pos = Clamp(from);
    if (pos >= Length()) return pos;
    // In "foo, bar", a word step from 0 stops at 3 (after "foo"). From 3 it passes "," and then
    // the space, reaching 5.
    if (unit == TTextUnit::Character) return pos + 1;
    // The rest of this run (unless it is space), then the space after it.
    const TCharClass first = ClassOf(FText[std::size_t(pos)]);
    if (first != TCharClass::Space)
        while (pos < Length() && ClassOf(FText[std::size_t(pos)]) == first)
            ++pos;
    while (pos < Length() && ClassOf(FText[std::size_t(pos)]) == TCharClass::Space)
        ++pos;
    return pos;
}

int TTextEditModel::PreviousPosition(int from, TTextUnit unit) const {
    int pos = Clamp(from);
    if (pos == 0) return 0;
    if (unit == TTextUnit::Character) return pos - 1;
    // The space before the caret, then the run before that.
    while (pos > 0 && ClassOf(FText[std::size_t(pos - 1)]) == TCharClass::Space)
        --pos;
    if (pos == 0) return 0;
    const TCharClass run = ClassOf(FText[std::size_t(pos - 1)]);
    while (pos > 0 && ClassOf(FText[std::size_t(pos - 1)]) == run)
        --pos;
    return pos;
}

TTextRange TTextEditModel::WordAt(int pos) const {
    if (FText.empty()) return {};
    pos = Clamp(pos);
    // At the end of the text (or of a line) the run before the position counts; an
    // empty line has none.
    if (pos == Length() || FText[std::size_t(pos)] == LineFeed) {
        if (pos == 0 || FText[std::size_t(pos - 1)] == LineFeed) return {pos, 0};
        --pos;
    }
    const TCharClass run = ClassOf(FText[std::size_t(pos)]);
    const auto same = [&](int i) {
        // Line feeds end a run even though they class as space, so a word never crosses lines.
        return FText[std::size_t(i)] != LineFeed && ClassOf(FText[std::size_t(i)]) == run;
    };
    int start = pos, end = pos + 1;
    while (start > 0 && same(start - 1))
        --start;
    while (end < Length() && same(end))
        ++end;
    return {start, end - start};
}

TTextRange TTextEditModel::ParagraphAt(int pos) const {
    pos = Clamp(pos);
    const std::u32string_view text(FText);
    // Searching back from pos-1 keeps a line feed at pos out of the current paragraph. In
    // "ab\ncd", pos 3 gives {3, 2} and pos 2 gives {0, 2}.
    const std::size_t before = pos == 0 ? std::u32string_view::npos
                                        : text.rfind(LineFeed, std::size_t(pos - 1));
    const int start = before == std::u32string_view::npos ? 0 : int(before) + 1;
    const std::size_t after = text.find(LineFeed, std::size_t(pos));
    const int end = after == std::u32string_view::npos ? Length() : int(after);
    return {start, end - start};
}

// ---- editing ---------------------------------------------------------------------------

void TTextEditModel::Replace(int start, int length, const std::u32string& with, TEditKind kind) {
    TTextEdit edit;
    edit.Start = start;
    // start and length must lie within FText; the callers pass ranges derived from the selection
    // or the caret.
    edit.Removed = FText.substr(std::size_t(start), std::size_t(length));
    edit.Inserted = with;
    edit.CaretBefore = FCaret;
    edit.AnchorBefore = FAnchor;
    FText.replace(std::size_t(start), std::size_t(length), with);
    TextReplaced();
    // The caret collapses to just after the inserted text.
    FCaret = FAnchor = start + int(with.size());
    edit.CaretAfter = edit.AnchorAfter = FCaret;
    FHistory.Record(std::move(edit), kind);
}

void TTextEditModel::ApplyFromHistory(int start, int length, const std::u32string& with,
                                      int caret, int anchor) {
    FText.replace(std::size_t(start), std::size_t(length), with);
    TextReplaced();
    FCaret = Clamp(caret);
    FAnchor = Clamp(anchor);
}

bool TTextEditModel::Undo() {
    if (!CanUndo()) return false;
    const TTextEdit& edit = *FHistory.Undo();
    // Undo puts the removed text back over the inserted range and restores the caret and anchor
    // from before the edit.
    ApplyFromHistory(edit.Start, int(edit.Inserted.size()), edit.Removed, edit.CaretBefore,
                     edit.AnchorBefore);
    return true;
}

bool TTextEditModel::Redo() {
    if (!CanRedo()) return false;
    const TTextEdit& edit = *FHistory.Redo();
    // Redo replaces the restored text with the inserted text again and takes the caret and anchor
    // from after the edit.
    ApplyFromHistory(edit.Start, int(edit.Removed.size()), edit.Inserted, edit.CaretAfter,
                     edit.AnchorAfter);
    return true;
}

bool TTextEditModel::Insert(const std::string& utf8, TEditKind kind) {
    if (FReadOnly) return false;
    FCompositionUtf8.clear();
    FCompositionLength = FCompositionCursor = 0;
    std::u32string text = Filtered(Normalised(utf8));
    if (FMaxLength > 0) {
        // The selection will be replaced, so it counts as room. With MaxLength 10, length 8 and 3
        // selected, room is 5.
        const int room = std::max(0, FMaxLength - (Length() - SelLength()));
        if (int(text.size()) > room) text.resize(std::size_t(room));
    }
    // A keystroke that adds nothing must not wipe out the selection either.
    if (text.empty()) return false;
    Replace(SelStart(), SelLength(), text, kind);
    return true;
}

bool TTextEditModel::DeleteSelection() {
    if (FReadOnly || !HasSelection()) return false;
    // Block edits never merge, so deleting a selection is always its own undo step.
    Replace(SelStart(), SelLength(), {}, TEditKind::Block);
    return true;
}

bool TTextEditModel::DeleteBackward(TTextUnit unit) {
    if (FReadOnly) return false;
    // A selection is deleted whole, whatever the unit.
    if (HasSelection()) return DeleteSelection();
    const int from = PreviousPosition(FCaret, unit);
    if (from == FCaret) return false;
    Replace(from, FCaret - from, {}, TEditKind::Backspace);
    return true;
}

bool TTextEditModel::DeleteForward(TTextUnit unit) {
    if (FReadOnly) return false;
    if (HasSelection()) return DeleteSelection();
    const int to = NextPosition(FCaret, unit);
    if (to == FCaret) return false;
    Replace(FCaret, to - FCaret, {}, TEditKind::ForwardDelete);
    return true;
}

std::string TTextEditModel::ComposedText() const {
    if (!Composing()) return FUtf8;
    const std::u32string_view text(FText);
    // The composition is inserted at the caret; FText itself never contains it.
    return utf8::Encode(text.substr(0, std::size_t(FCaret))) + FCompositionUtf8 +
           utf8::Encode(text.substr(std::size_t(FCaret)));
}

bool TTextEditModel::SetComposition(const std::string& utf8, int cursor) {
    // When the model is read-only, the composition is forced empty, which ends it.
    const std::u32string composed = FReadOnly ? std::u32string{} : Normalised(utf8);
    const bool starting = !Composing() && !composed.empty();
    // The selection is deleted only when a non-empty composition starts, not on each later update.
    const bool textChanged = starting && DeleteSelection();
    FCompositionUtf8 = utf8::Encode(composed);
    FCompositionLength = int(composed.size());
    // The cursor is clamped to the composition: with 3 code points, a cursor of 7 becomes 3.
    FCompositionCursor = std::clamp(cursor, 0, FCompositionLength);
    return textChanged;
}

} // namespace kokit::fw
