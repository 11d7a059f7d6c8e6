/*
 * Sets the default look of list items. Text and detail get their fonts and colours, the detail
 * sits at the trailing side, and the detail and the image start hidden. The image variant shows
 * the image and moves the text past it.
 */
#include <kokit/framework/ListItemAppearance.h>

#include "PhoneLook.h"

namespace kokit::fw {

TListItemAppearance::TListItemAppearance() {
    TListItemText& text = FObjects.TextObject();
    text.SetFont(TFont(TFont::DefaultFamily, TextSize));
    text.SetTextColor(look::Label);

    TListItemText& detail = FObjects.DetailObject();
    detail.SetFont(TFont(TFont::DefaultFamily, DetailSize));
    detail.SetTextColor(look::SecondaryLabel);
    detail.SetAlign(TListItemAlign::Trailing);
    detail.SetTextAlign(TTextAlign::Trailing);
    detail.SetVisible(false);

    TListItemImage& image = FObjects.ImageObject();
    // The image size is shared with the image variant, which offsets the text by the same amount.
    image.SetWidth(TImageListItemAppearance::ImageSize);
    image.SetHeight(TImageListItemAppearance::ImageSize);
    image.SetVisible(false);
}

TImageListItemAppearance::TImageListItemAppearance() {
    Objects().ImageObject().SetVisible(true);
    // Shifts the text right by the image width plus the gap. Because the text has no set width,
    // LocalRect also narrows it by that offset, so it ends at the row's right edge.
    Objects().TextObject().SetPlaceOffset({ImageSize + ImageTextGap, 0});
}

} // namespace kokit::fw
