#pragma once
// TMyNumericKeypad: an on-screen number pad (1 … 9, ".", "0" and "←" under a hide bar)
// that types into an edit box in place of the system keyboard. TKoNumericKeypad creates
// it inside a form or frame, places it and slides it in and out.

#include <kokit/framework/Form.h>
#include <kokit/framework/GridPanelLayout.h>
#include <kokit/framework/Image.h>
#include <kokit/framework/Layout.h>
#include <kokit/framework/Rectangle.h>
#include <kokit/framework/Text.h>
#include <kokit/framework/TextEditor.h>

#include <functional>
#include <string>
#include <vector>

namespace kokit {

class TMyNumericKeypad : public fw::TFrame {
public:
    static constexpr float kDesignWidth = 320, kDesignHeight = 244;
    static constexpr float kPadHeight = 245, kHideBarHeight = 41;
    static constexpr fw::TAlphaColor kKeyColor = 0xFFFCFCFC;
    static constexpr fw::TAlphaColor kKeyHoverColor = 0xFFEEEEEE;
    static constexpr char kBackspaceKey[] = "←";
    static constexpr char kClearKey[] = "C";

    explicit TMyNumericKeypad(fw::TComponent* AOwner);

    /// The edit box the keys type into, held weakly: a freed edit box is simply gone.
    fw::TCustomTextEditor* Aedit() const { return FEdit.Get(); }
    void SetAedit(fw::TCustomTextEditor* edit) { FEdit = edit; }
    /// Subtracted from the shown position on a phone held upright (its navigation bar).
    float aNavigationBarHeight = 0;

    /// The hide bar was tapped.
    fw::TNotifyEvent OnHideRequest;

    /// What a key's text does to an edit box: "C" empties it; "←" deletes the character
    /// (code point) before the caret; any other text is inserted at the caret (the
    /// start of the selection, which stays) with the caret after it. A read-only box is
    /// left alone, and a text that would pass MaxLength is not typed.
    static void TypeInto(fw::TCustomTextEditor& edit, const std::string& key);

    fw::TLayout* Layout_NumberInPut = nullptr;
    fw::TRectangle* Rectangle11 = nullptr; ///< background
    fw::TRectangle* Rectangle4 = nullptr;  ///< hide bar
    fw::TImage* Image1 = nullptr;          ///< the hide bar's picture
    fw::TGridPanelLayout* GridPanelLayout1 = nullptr;
    /// The twelve keys, row by row.
    std::vector<fw::TRectangle*> Keys;

private:
    void BuildHideBar();
    void BuildKeys();
    fw::TRectangle* BuildKey(const std::string& text, int number);
    void KeyClicked(const fw::TRectangle& key);

    fw::TWeakRef<fw::TCustomTextEditor> FEdit;
};

} // namespace kokit
