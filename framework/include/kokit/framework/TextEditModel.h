#pragma once
// The state of a text editor apart from its looks: the text, the caret and the selection,
// counted in Unicode code points, and the input method's composition in progress. It
// enforces the editing rules (read-only, maximum length, allowed characters, one line or
// many) so that the one-line edit and the memo share them. Nothing here paints or knows
// about keys; the editors translate input into these operations.

#include <kokit/framework/TextEditHistory.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace kokit::fw {

/// How far a caret movement or a deletion reaches.
enum class TTextUnit { Character, Word };

/// A run of characters: Start and Length in code points.
struct TTextRange {
    int Start = 0, Length = 0;
    constexpr bool operator==(const TTextRange&) const = default;
};

class TTextEditModel {
public:
    explicit TTextEditModel(bool multiLine);

    /// A memo keeps line breaks ('\n'); a one-line edit turns each break into a space.
    bool MultiLine() const { return FMultiLine; }

    const std::string& Text() const { return FUtf8; }
    /// Length of the text in code points.
    int Length() const { return int(FText.size()); }
    /// Replaces the whole text, as the program (not the user) does: the read-only flag
    /// and the character filter do not apply, MaxLength does. Damaged UTF-8 becomes
    /// U+FFFD. The caret goes to the end and the undo history is cleared (its steps
    /// belonged to the old text). False when the text stayed the same.
    bool SetText(const std::string& utf8);

    bool ReadOnly() const { return FReadOnly; }
    /// Refuses every editing operation (the caret and the selection still move).
    void SetReadOnly(bool v);
    int MaxLength() const { return FMaxLength; }
    /// Most code points the text may hold; 0 means no limit. A longer text is cut to the
    /// new limit at once (true when that changed the text).
    bool SetMaxLength(int v);
    const std::string& FilterChar() const { return FFilterUtf8; }
    /// The only characters the user may type or paste; empty allows all. Line breaks in a
    /// memo are always allowed.
    void SetFilterChar(const std::string& utf8);

    // Caret and selection. The selection runs from the anchor to the caret.
    int CaretPosition() const { return FCaret; }
    int Anchor() const { return FAnchor; }
    int SelStart() const { return std::min(FAnchor, FCaret); }
    int SelLength() const { return std::abs(FCaret - FAnchor); }
    bool HasSelection() const { return FCaret != FAnchor; }
    std::string SelText() const;
    /// Moves the caret (clamped to the text) and removes the selection.
    void SetCaretPosition(int pos) { MoveCaret(pos, false); }
    /// Moves the caret; with extend the anchor stays, so the selection grows or shrinks.
    void MoveCaret(int pos, bool extend);
    /// Selects a range (clamped); the caret goes to its end.
    void Select(int start, int length);
    void SelectAll() { Select(0, Length()); }

    // Positions the caret can move to; none of them changes the model.
    int NextPosition(int from, TTextUnit unit) const;
    int PreviousPosition(int from, TTextUnit unit) const;
    /// The word, run of spaces or run of punctuation at a position (for a double click).
    TTextRange WordAt(int pos) const;
    /// The paragraph at a position, without its line break (for a triple click); the
    /// whole text of a one-line edit.
    TTextRange ParagraphAt(int pos) const;

    // Editing by the user. Each returns false when it changed nothing, for example when
    // read-only, when every character was filtered out or when the text is full.
    /// Replaces the selection with the text, cut to the room MaxLength leaves. kind says
    /// how the edit joins the undo history: typing merges, a paste is a step of its own.
    bool Insert(const std::string& utf8, TEditKind kind = TEditKind::Typing);
    bool DeleteSelection();
    /// Deletes the selection, or else the character or word before the caret.
    bool DeleteBackward(TTextUnit unit);
    /// Deletes the selection, or else the character or word after the caret.
    bool DeleteForward(TTextUnit unit);

    // Undo and redo. Each step brings back the text, the caret and the selection as they
    // were on its side of the edit; both are refused while read-only or composing.
    bool CanUndo() const { return !FReadOnly && !Composing() && FHistory.CanUndo(); }
    bool CanRedo() const { return !FReadOnly && !Composing() && FHistory.CanRedo(); }
    bool Undo();
    bool Redo();

    // The input method's composition: text being composed at the caret, shown but not
    // yet part of Text. Committing it arrives as Insert.
    const std::string& Composition() const { return FCompositionUtf8; }
    int CompositionLength() const { return FCompositionLength; }
    /// Where the input method's own cursor stands inside the composition.
    int CompositionCursor() const { return FCompositionCursor; }
    bool Composing() const { return FCompositionLength > 0; }
    /// The text as shown while composing: the composition spliced in at the caret.
    std::string ComposedText() const;
    /// Starts, updates or (with an empty text) ends the composition. Starting one
    /// deletes the selection, which the composed text will replace; returns true when
    /// that changed the text. Ignored when read-only.
    bool SetComposition(const std::string& utf8, int cursor);

private:
    /// Normalises text as it enters: line breaks for the line mode, no control characters.
    std::u32string Normalised(const std::string& utf8) const;
    std::u32string Filtered(std::u32string text) const;
    /// The one way the user's edits change the text; each is recorded for Undo.
    void Replace(int start, int length, const std::u32string& with, TEditKind kind);
    /// Puts an edit's text back (undo) or in again (redo), without recording it.
    void ApplyFromHistory(int start, int length, const std::u32string& with, int caret,
                          int anchor);
    void TextReplaced();
    int Clamp(int pos) const;

    bool FMultiLine;
    std::u32string FText;
    std::string FUtf8;
    int FCaret = 0, FAnchor = 0;
    bool FReadOnly = false;
    int FMaxLength = 0;
    std::u32string FFilter;
    std::string FFilterUtf8;
    std::string FCompositionUtf8;
    int FCompositionLength = 0, FCompositionCursor = 0;
    TTextEditHistory FHistory;
};

} // namespace kokit::fw
