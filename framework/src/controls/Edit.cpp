/*
 * Implements a single-line text editor on TCustomTextEditor. It adds a password flag, a prompt
 * shown while the text is empty, and Return handling, and it shows any TClearEditButton children
 * only while there is text.
 */
#include <kokit/framework/ClearEditButton.h>
#include <kokit/framework/Edit.h>

#include <algorithm>

namespace kokit::fw {

TEdit::TEdit(TComponent* AOwner) : TCustomTextEditor(AOwner, false) {
    SetSize(DefaultWidth, DefaultHeight);
}

void TEdit::SetPassword(bool v) {
    if (v == FPassword) return;
    FPassword = v;
    InvalidateLayout();
}

void TEdit::SetTextPrompt(const std::string& v) {
    if (v == FTextPrompt) return;
    FTextPrompt = v;
    // The prompt is drawn only for empty text, so only then does a new prompt need a repaint.
    if (Text().empty()) Repaint();
}

TRectF TEdit::TextBox() const {
    // Starts from the content area and narrows it past each visible child aligned Left or Right,
    // margins included, so the text area leaves those children out.
    TRectF box = ContentRect();
    for (TFmxObject* child : ChildList()) {
        const auto* c = dynamic_cast<const TControl*>(child);
        if (!c || !c->Visible()) continue;
        if (c->Align() == TAlignLayout::Right)
            box.Right = std::min(box.Right, c->Position().X - c->Margins().Left);
        else if (c->Align() == TAlignLayout::Left)
            box.Left = std::max(box.Left, c->Position().X + c->Width() + c->Margins().Right);
    }
    return box;
}

void TEdit::ReturnPressed(int& Key) {
    if (FKillFocusByReturn) {
        // Zeroing Key consumes Return in this branch only; the other branch leaves it for the
        // form.
        Key = 0;
        ResetFocus(); // leaving commits the text
    } else {
        Commit(); // Return stays with the form, for its default button
    }
}

void TEdit::TextChanged() {
    ShowClearButtons();
}

void TEdit::DoAddObject(TFmxObject* AObject) {
    TCustomTextEditor::DoAddObject(AObject);
    // A clear button added after text is set gets the right visibility at once.
    ShowClearButtons();
}

void TEdit::ShowClearButtons() {
    for (TFmxObject* child : ChildList())
        if (auto* button = dynamic_cast<TClearEditButton*>(child))
            button->SetVisible(!Text().empty());
}

} // namespace kokit::fw
