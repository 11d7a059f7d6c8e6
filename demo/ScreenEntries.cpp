/*
 * Builds screen parts and stacks each one in the screen's Layout_Form column. Every control is
 * aligned to the top after being parented, so it lands below everything added before it. AddEntry
 * makes an action button through CreateActionButton and attaches a tap action only when one is
 * given. AddEntries builds buttons from a table with no actions. AddMemo, AddEdit and AddPicture
 * create controls owned by the screen and place them with StackInColumn.
 */
#include "ScreenEntries.h"

#include "DemoStyle.h"

namespace pkokit {

using namespace kokit;
using namespace kokit::fw;

namespace {
// Default margins for every stacked control; AddPicture overrides them with the narrower picture
// values.
constexpr float kSideMargin = 10, kGap = 10;
constexpr float kEditHeight = 40;
constexpr float kPictureSideMargin = 5, kPictureGap = 5;

constexpr float kMemoFontSize = 14;
} // namespace

// The height and the margins kSideMargin, kGap, kSideMargin and 0 are set before the alignment.
void StackInColumn(TDemoScreen& screen, TControl& control, float height) {
    // Aligned last, so that it lies below what was stacked before.
    control.SetParent(screen.Layout_Form);
    control.SetHeight(height);
    control.SetMargins({kSideMargin, kGap, kSideMargin, 0});
    control.SetAlign(TAlignLayout::Top);
}

TKoButton* AddEntry(TDemoScreen& screen, const std::string& name, const std::string& caption,
                    std::function<void()> onTap) {
    // The button is owned by the screen and parented to its column by CreateActionButton.
    TKoButton* entry = CreateActionButton(&screen, screen.Layout_Form, name, caption);
    // An empty onTap leaves OnMouseUp untouched.
    if (onTap) OnTap(*entry, std::move(onTap));
    return entry;
}

// No actions are attached here; callers add them afterwards with OnTap on the returned buttons.
std::vector<TKoButton*> AddEntries(TDemoScreen& screen, std::span<const TScreenEntryDef> entries) {
    std::vector<TKoButton*> buttons;
    for (const TScreenEntryDef& def : entries) buttons.push_back(AddEntry(screen, def.Name, def.Caption));
    return buttons;
}

void OnTap(TKoButton& entry, std::function<void()> action) {
    // Replaces any earlier OnMouseUp handler. The action is moved into the lambda, and the mouse
    // arguments are ignored.
    entry.OnMouseUp = [action = std::move(action)](TComponent*, TMouseButton, TShiftState, float,
                                                   float) { action(); };
}

TMemo* AddMemo(TDemoScreen& screen, const std::string& name,
               const std::vector<std::string>& lines, float height) {
    auto* memo = new TMemo(&screen);
    memo->SetName(name);
    memo->TextSettings().Font().SetSize(kMemoFontSize);
    memo->TextSettings().SetWordWrap(true);
    // Lines are added before the memo becomes read-only.
    for (const std::string& line : lines) memo->Lines().Add(line);
    memo->SetReadOnly(true);
    StackInColumn(screen, *memo, height);
    return memo;
}

TEdit* AddEdit(TDemoScreen& screen, const std::string& name) {
    auto* edit = new TEdit(&screen);
    edit->SetName(name);
    StackInColumn(screen, *edit, kEditHeight);
    return edit;
}

TImage* AddPicture(TDemoScreen& screen, const std::string& name, float height) {
    auto* picture = new TImage(&screen);
    picture->SetName(name);
    picture->SetWrapMode(TImageWrapMode::Fit);
    // StackInColumn sets the default margins, so the picture margins must be set after it.
    StackInColumn(screen, *picture, height);
    // Closer to the edges than the entries: the picture is what the screen is about.
    picture->SetMargins({kPictureSideMargin, kPictureGap, kPictureSideMargin, 0});
    return picture;
}

void AddMemoLine(TMemo& memo, const std::string& line) {
    memo.Lines().Add(line);
    // Moving to the end after each added line keeps the newest result in view.
    memo.GoToTextEnd();
}

} // namespace pkokit
