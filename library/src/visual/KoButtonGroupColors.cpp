#include <kokit/visual/KoButtonGroupColors.h>

#include <kokit/visual/KoButton.h>

namespace kokit {

fw::TAlphaColor TKoButtonGroupColors::GroupColor(TGroupColorPart part) const {
    switch (part) {
    case TGroupColorPart::Fill:
        return FButton.GroupSelectedColor();
    case TGroupColorPart::Font:
        return FButton.GroupSelectedFontColor();
    case TGroupColorPart::Border:
        return FButton.GroupSelectedBorderColor();
    }
    return 0;
}

fw::TAlphaColor TKoButtonGroupColors::OwnColor(TGroupColorPart part) const {
    switch (part) {
    case TGroupColorPart::Fill:
        return FButton.Fill().Color();
    case TGroupColorPart::Font:
        return FButton.KoText1().TextSettings().FontColor();
    case TGroupColorPart::Border:
        return FButton.Stroke().Color();
    }
    return 0;
}

void TKoButtonGroupColors::SetOwnColor(TGroupColorPart part, fw::TAlphaColor color) {
    switch (part) {
    case TGroupColorPart::Fill:
        FButton.Fill().SetColor(color);
        break;
    case TGroupColorPart::Font:
        FButton.KoText1().TextSettings().SetFontColor(color);
        break;
    case TGroupColorPart::Border:
        FButton.Stroke().SetColor(color);
        break;
    }
}

void TKoButtonGroupColors::SaveOwnColors() {
    for (const TGroupColorPart part : Parts)
        if (GroupColor(part) != 0 && FSaved[Index(part)] == NothingSaved)
            FSaved[Index(part)] = OwnColor(part);
}

void TKoButtonGroupColors::Restore(TGroupColorPart part) {
    // A colour never saved has nothing to give back (the marker is no colour).
    if (FSaved[Index(part)] != NothingSaved) SetOwnColor(part, FSaved[Index(part)]);
}

void TKoButtonGroupColors::RestoreOwnColors() {
    for (const TGroupColorPart part : Parts)
        if (GroupColor(part) != 0) Restore(part);
}

void TKoButtonGroupColors::ShowSelectedColors() {
    for (const TGroupColorPart part : Parts)
        if (const fw::TAlphaColor color = GroupColor(part); color != 0) SetOwnColor(part, color);
}

void TKoButtonGroupColors::GroupColorChanged(TGroupColorPart Part, bool Showing) {
    fw::TAlphaColor& saved = FSaved[Index(Part)];
    if (!Showing) {
        saved = NothingSaved; // taken afresh at the next selection
        return;
    }
    // The member shows the group colours: the own colour saved before stays saved, so
    // that it comes back when the member is unchecked.
    if (const fw::TAlphaColor color = GroupColor(Part); color != 0) {
        if (saved == NothingSaved) saved = OwnColor(Part);
        SetOwnColor(Part, color);
    } else {
        Restore(Part); // no group colour for this part any more: the own one shows
        saved = NothingSaved;
    }
}

} // namespace kokit
