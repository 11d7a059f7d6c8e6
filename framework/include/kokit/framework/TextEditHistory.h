#pragma once
// The undo and redo lists of a text editor. Each entry is one step the user can take back:
// what was removed and inserted where, and the caret and selection on either side.
//
// How edits group into steps follows what GTK, Qt and the phone keyboards share: a run of
// typing is one step per word (the word with the spaces typed after it), so Undo takes
// back the last word rather than one letter or the whole sentence; a run of Backspace (or
// of Delete) presses is one step; a paste, a cut, deleting a selection and the start of
// an input method's composition are steps of their own. Moving the caret or the
// selection ends the step being typed.

#include <cstddef>
#include <deque>
#include <string>

namespace kokit::fw {

/// How an edit joins the history.
enum class TEditKind {
    Typing,        // merges with the typing just before it, word by word
    Backspace,     // merges with the Backspace presses just before it
    ForwardDelete, // merges with the Delete presses just before it
    Block          // always a step of its own (paste, cut, deleting a selection)
};

/// One change of the text, in code points.
struct TTextEdit {
    int Start = 0;
    std::u32string Removed, Inserted;
    int CaretBefore = 0, AnchorBefore = 0;
    int CaretAfter = 0, AnchorAfter = 0;
};

class TTextEditHistory {
public:
    /// Older steps are forgotten beyond this many, which bounds the memory a long
    /// session of editing takes.
    static constexpr std::size_t MaxSteps = 500;

    /// Adds an edit the user made: merged into the last step when kind allows it, else
    /// a new step. Whatever was undone can no longer be redone.
    void Record(TTextEdit edit, TEditKind kind);
    /// The next edit starts a step of its own.
    void CloseStep() { FOpen = false; }
    void Clear();

    bool CanUndo() const { return !FDone.empty(); }
    bool CanRedo() const { return !FUndone.empty(); }
    /// The step to take back (moved to the redo list), or nullptr when there is none.
    /// The pointer stays valid until the history changes again.
    const TTextEdit* Undo();
    /// The step to do again (moved back to the undo list), or nullptr.
    const TTextEdit* Redo();

private:
    bool MergesWithLast(const TTextEdit& edit, TEditKind kind) const;
    void MergeIntoLast(const TTextEdit& edit, TEditKind kind);

    std::deque<TTextEdit> FDone, FUndone;
    TEditKind FLastKind = TEditKind::Block;
    bool FOpen = false;
};

} // namespace kokit::fw
