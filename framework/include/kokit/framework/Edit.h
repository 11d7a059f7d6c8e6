#pragma once
// TEdit: a one-line text box in the look of a phone's input field — white, a light
// border that turns blue with the focus, a prompt while empty, optionally masked for
// passwords. Inner buttons (TClearEditButton) aligned to its left or right take room
// from the text.

#include <kokit/framework/TextEditor.h>

#include <string>

namespace kokit::fw {

class TEdit : public TCustomTextEditor {
public:
    static constexpr float DefaultWidth = 120;
    static constexpr float DefaultHeight = 32;

    explicit TEdit(TComponent* AOwner);

    /// Shows a bullet for every character and keeps the text off the clipboard.
    bool Password() const { return FPassword; }
    void SetPassword(bool v);
    /// The grey hint shown while the edit is empty.
    const std::string& TextPrompt() const { return FTextPrompt; }
    void SetTextPrompt(const std::string& v);
    /// Return commits the text and takes the focus away (closing a phone's keyboard).
    bool KillFocusByReturn() const { return FKillFocusByReturn; }
    void SetKillFocusByReturn(bool v) { FKillFocusByReturn = v; }

protected:
    TRectF TextBox() const override;
    bool WrapsText() const override { return false; }
    TTextAlign VerticalTextAlign() const override { return TextSettings().VertAlign(); }
    bool MasksText() const override { return FPassword; }
    std::string PromptText() const override { return FTextPrompt; }
    void ReturnPressed(int& Key) override;
    void TextChanged() override;
    void DoAddObject(TFmxObject* AObject) override;

private:
    /// Clear buttons only show while there is something to clear.
    void ShowClearButtons();

    bool FPassword = false;
    bool FKillFocusByReturn = false;
    std::string FTextPrompt;
};

} // namespace kokit::fw
