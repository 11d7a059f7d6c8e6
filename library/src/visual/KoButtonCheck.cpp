// TKoButton's check state: check boxes with their picture swap, and radio groups that
// share a GroupID under one parent.

#include <kokit/visual/KoButton.h>

namespace kokit {

bool TKoButton::IsCheckBoxMode() const {
    return FButtonMode == TButtonMode::bmCheckBox ||
           FButtonMode == TButtonMode::bmCheckBox_TopToBottom;
}

void TKoButton::SetIsChecked(bool v) {
    if (v == FIsChecked) return;
    FIsChecked = v;
    if (FGroupID != NoGroup && !IsDesigning()) {
        WithoutHover([&] {
            if (v)
                SelectInGroup();
            else
                FGroupColors.RestoreOwnColors();
        });
    }
    if (IsCheckBoxMode() && !IsDesigning()) SwapCheckBoxPicture();
    Repaint();
}

std::vector<TKoButton*> TKoButton::GroupMembers() {
    const fw::TFmxObject* parent = Parent();
    if (!parent) return {this};
    std::vector<TKoButton*> members;
    for (fw::TFmxObject* child : parent->ChildList())
        if (auto* button = dynamic_cast<TKoButton*>(child); button && button->FGroupID == FGroupID)
            members.push_back(button);
    return members;
}

// Members are told apart by identity, not by Name: buttons made at run time are often
// unnamed, and siblings may belong to different owners.
void TKoButton::SelectInGroup() {
    const std::vector<TKoButton*> members = GroupMembers();
    for (TKoButton* member : members)
        member->WithoutHover([member] { member->FGroupColors.SaveOwnColors(); });
    for (TKoButton* member : members) {
        if (member == this) continue;
        member->WithoutHover([member] { member->FGroupColors.RestoreOwnColors(); });
        member->SetIsChecked(false);
    }
    FGroupColors.ShowSelectedColors();
}

void TKoButton::GroupColorChanged(TGroupColorPart Part) {
    const bool showing = FIsChecked && FGroupID != NoGroup && !IsDesigning() && !IsLoading();
    WithoutHover([&] { FGroupColors.GroupColorChanged(Part, showing); });
}

void TKoButton::SetGroupSelectedColor(fw::TAlphaColor v) {
    FGroupSelectedColor = v;
    GroupColorChanged(TGroupColorPart::Fill);
}

void TKoButton::SetGroupSelectedFontColor(fw::TAlphaColor v) {
    FGroupSelectedFontColor = v;
    GroupColorChanged(TGroupColorPart::Font);
}

void TKoButton::SetGroupSelectedBorderColor(fw::TAlphaColor v) {
    FGroupSelectedBorderColor = v;
    GroupColorChanged(TGroupColorPart::Border);
}

// Picture 2 is the checked look of slot 1; slot 1's own picture is kept aside the first
// time, to come back when the box is unchecked.
void TKoButton::SwapCheckBoxPicture() {
    if (!FCheckBoxBitmap)
        if (const fw::TBitmap* unchecked = Bitmap(1))
            FCheckBoxBitmap = std::make_unique<fw::TBitmap>(*unchecked);
    if (!FCheckBoxBitmap) return;
    if (!FIsChecked) {
        SetBitmap(1, *FCheckBoxBitmap);
    } else if (const fw::TBitmap* checked = Bitmap(2)) {
        SetBitmap(1, *checked);
    }
}

} // namespace kokit
