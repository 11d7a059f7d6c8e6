/*
 * Keeps undo and redo stacks of text edits, merging consecutive typing, backspace or
 * forward-delete edits into one entry so that one undo reverts the whole run. An entry stays open
 * for merging until an edit of another kind, a block edit, an undo, a redo or Clear closes it.
 * Recording a new edit always discards the redo stack.
 */
#include <kokit/framework/TextEditHistory.h>

#include <glib.h>

namespace kokit::fw {

namespace {
bool IsSpace(char32_t c) {
    return g_unichar_isspace(gunichar(c));
}
} // namespace

void TTextEditHistory::Record(TTextEdit edit, TEditKind kind) {
    FUndone.clear();
    if (MergesWithLast(edit, kind)) {
        MergeIntoLast(edit, kind);
        return;
    }
    FDone.push_back(std::move(edit));
    // Only MaxSteps entries are kept; the oldest is dropped.
    if (FDone.size() > MaxSteps) FDone.pop_front();
    FLastKind = kind;
    // A Block edit never takes later edits into itself.
    FOpen = kind != TEditKind::Block;
}

void TTextEditHistory::Clear() {
    FDone.clear();
    FUndone.clear();
    FOpen = false;
}

bool TTextEditHistory::MergesWithLast(const TTextEdit& edit, TEditKind kind) const {
    if (!FOpen || kind != FLastKind || FDone.empty()) return false;
    const TTextEdit& last = FDone.back();
    switch (kind) {
    case TEditKind::Typing:
        // Straight on from where the last typing ended, and not a new word after a space.
        return edit.Removed.empty() && !edit.Inserted.empty() && !last.Inserted.empty() &&
               edit.Start == last.Start + int(last.Inserted.size()) &&
               !(IsSpace(last.Inserted.back()) && !IsSpace(edit.Inserted.front()));
    case TEditKind::Backspace:
        // The removed range must end where the last one started: a last edit at 5 and one
        // character removed at 4 merge.
        return edit.Inserted.empty() && edit.Start + int(edit.Removed.size()) == last.Start;
    case TEditKind::ForwardDelete:
        return edit.Inserted.empty() && edit.Start == last.Start;
    case TEditKind::Block:
        break;
    }
    return false;
}

void TTextEditHistory::MergeIntoLast(const TTextEdit& edit, TEditKind kind) {
    TTextEdit& last = FDone.back();
    if (kind == TEditKind::Typing) {
        last.Inserted += edit.Inserted;
    } else if (kind == TEditKind::Backspace) {
        // Backspace moves left, so the newly removed text goes in front and the start moves back.
        last.Removed = edit.Removed + last.Removed;
        last.Start = edit.Start;
    } else {
        // Forward deletes keep the same start, so the removed text is appended.
        last.Removed += edit.Removed;
    }
    // The merged entry keeps the caret from before its first edit and takes the caret from after
    // the latest one.
    last.CaretAfter = edit.CaretAfter;
    last.AnchorAfter = edit.AnchorAfter;
}

const TTextEdit* TTextEditHistory::Undo() {
    if (FDone.empty()) return nullptr;
    FOpen = false;
    FUndone.push_back(std::move(FDone.back()));
    FDone.pop_back();
    // The pointer stays valid only until the history next changes.
    return &FUndone.back();
}

const TTextEdit* TTextEditHistory::Redo() {
    if (FUndone.empty()) return nullptr;
    FOpen = false;
    FDone.push_back(std::move(FUndone.back()));
    FUndone.pop_back();
    return &FDone.back();
}

} // namespace kokit::fw
