/*
 * Models the drawable parts of a list row, namely image, text and detail, with their layout
 * properties. Each setter stores its value through Store and calls Changed only on a real change.
 * Changed forwards to OnChanged of the owning TListItemObjects, which adopts its objects in both
 * constructors. LocalRect places an object inside the row's content from its size, alignment and
 * offset.
 */
#include <kokit/framework/ListItemObjects.h>

#include <algorithm>
#include <cmath>

namespace kokit::fw {

namespace {
/// Where an element of a given extent starts along one direction of the row's content.
float AlignedStart(TListItemAlign align, float room, float extent) {
    // With room 100 and extent 40, Center gives 30 and Trailing gives 60. An extent wider than the
    // room gives a negative start.
    switch (align) {
    case TListItemAlign::Leading:
        return 0;
    case TListItemAlign::Center:
        return (room - extent) / 2;
    case TListItemAlign::Trailing:
        return room - extent;
    }
    return 0;
}

/// Stores v and reports a real change.
template <typename T> bool Store(T& field, const T& v) {
    // T only needs operator== and assignment.
    if (field == v) return false;
    field = v;
    return true;
}
} // namespace

// ---- TListItemObject ------------------------------------------------------------------

TListItemObject::TListItemObject(const TListItemObject& other)
    : FName(other.FName), FVisible(other.FVisible), FPlaceOffset(other.FPlaceOffset),
      FWidth(other.FWidth), FHeight(other.FHeight), FAlign(other.FAlign),
      FVertAlign(other.FVertAlign) {} // a copy belongs to no set until one adopts it

// An object with no owner, such as a copy not yet adopted, changes without notifying anyone.
void TListItemObject::Changed() const {
    if (FOwner && FOwner->OnChanged) FOwner->OnChanged();
}

void TListItemObject::SetVisible(bool v) {
    if (Store(FVisible, v)) Changed();
}

void TListItemObject::SetPlaceOffset(TPointF v) {
    if (Store(FPlaceOffset, v)) Changed();
}

void TListItemObject::SetWidth(float v) {
    // Negative widths are stored as 0, which LocalRect reads as "fill the content".
    if (Store(FWidth, std::max(0.0f, v))) Changed();
}

void TListItemObject::SetHeight(float v) {
    if (Store(FHeight, std::max(0.0f, v))) Changed();
}

void TListItemObject::SetAlign(TListItemAlign v) {
    if (Store(FAlign, v)) Changed();
}

void TListItemObject::SetVertAlign(TListItemAlign v) {
    if (Store(FVertAlign, v)) Changed();
}

TRectF TListItemObject::LocalRect(TSizeF content) const {
    // A zero size fills the content minus the offset: content width 300 with offset X 40 gives
    // width 260, and Leading then places it from 40 to 300.
    const float width =
        FWidth > 0 ? FWidth : std::max(0.0f, content.Width - std::fabs(FPlaceOffset.X));
    const float height =
        FHeight > 0 ? FHeight : std::max(0.0f, content.Height - std::fabs(FPlaceOffset.Y));
    const TPointF topLeft{AlignedStart(FAlign, content.Width, width) + FPlaceOffset.X,
                          AlignedStart(FVertAlign, content.Height, height) + FPlaceOffset.Y};
    return {topLeft, width, height};
}

// ---- TListItemText --------------------------------------------------------------------

TListItemText::TListItemText(std::string_view name) : TListItemObject(name) {}

void TListItemText::SetTextColor(TAlphaColor v) {
    if (Store(FTextColor, v)) Changed();
}

void TListItemText::SetFont(const TFont& v) {
    // Fonts are compared with SameValues instead of ==.
    if (FFont.SameValues(v)) return;
    FFont = v;
    Changed();
}

void TListItemText::SetTextAlign(TTextAlign v) {
    if (Store(FTextAlign, v)) Changed();
}

void TListItemText::SetTextVertAlign(TTextAlign v) {
    if (Store(FTextVertAlign, v)) Changed();
}

void TListItemText::SetWordWrap(bool v) {
    if (Store(FWordWrap, v)) Changed();
}

void TListItemText::SetTrimming(TTextTrimming v) {
    if (Store(FTrimming, v)) Changed();
}

// ---- TListItemImage -------------------------------------------------------------------

TListItemImage::TListItemImage() : TListItemObject(ListItemObjectNames::Image) {}

void TListItemImage::SetBitmap(std::shared_ptr<const TBitmap> v) {
    // shared_ptr equality compares the pointers, so setting the same bitmap object again reports
    // nothing.
    if (Store(FBitmap, v)) Changed();
}

void TListItemImage::SetScalingMode(TImageScalingMode v) {
    if (Store(FScalingMode, v)) Changed();
}

// ---- TListItemObjects -----------------------------------------------------------------

TListItemObjects::TListItemObjects()
    : FText(ListItemObjectNames::Text), FDetail(ListItemObjectNames::Detail) {
    // Points every object's FOwner at this set so that its changes reach OnChanged.
    Adopt();
}

TListItemObjects::TListItemObjects(const TListItemObjects& other)
    : FImage(other.FImage), FText(other.FText), FDetail(other.FDetail) {
    // The copied objects come without an owner, so Adopt makes this copy their owner instead of
    // leaving their changes unreported.
    Adopt();
}

void TListItemObjects::Adopt() {
    for (TListItemObject* object : Drawables())
        object->FOwner = this;
}

TListItemObject* TListItemObjects::FindObject(std::string_view name) {
    for (TListItemObject* object : Drawables())
        if (object->Name() == name) return object;
    return nullptr;
}

TListItemObject* TListItemObjects::ObjectAtPoint(TSizeF content, TPointF point) {
    const auto drawables = Drawables();
    // The walk runs backwards, so when visible objects overlap, the one later in Drawables is
    // found first.
    for (auto it = drawables.rbegin(); it != drawables.rend(); ++it)
        if ((*it)->Visible() && (*it)->LocalRect(content).Contains(point)) return *it;
    return nullptr;
}

} // namespace kokit::fw
