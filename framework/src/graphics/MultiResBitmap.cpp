/*
 * Keeps a list of owned bitmap items, each tied to a scale. Any change to the list, or to an
 * item's bitmap through its OnChange hook, fires this object's OnChange. ItemByScale returns the
 * item with an exactly matching scale or, if allowed, the nearest one. Bitmaps returns the bitmap
 * for a scale, adding an item when no exact match exists.
 */
#include <kokit/framework/MultiResBitmap.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace kokit::fw {

TMultiResBitmap::TMultiResBitmap(const TMultiResBitmap& other) {
    // The members start empty, so Assign builds the whole list; OnChange is not copied.
    Assign(other);
}

TMultiResBitmap& TMultiResBitmap::operator=(const TMultiResBitmap& other) {
    Assign(other);
    return *this;
}

// The copies are built first and only then replace the current items. Each copy's bitmap hook is
// pointed at this object rather than at the source, and a single Changed fires for the whole copy.
void TMultiResBitmap::Assign(const TMultiResBitmap& other) {
    if (this == &other) return;
    std::vector<std::unique_ptr<TBitmapItem>> copies;
    copies.reserve(other.FItems.size());
    for (const auto& item : other.FItems) {
        auto copy = std::make_unique<TBitmapItem>(item->FScale);
        copy->FBitmap = item->FBitmap;
        Watch(*copy);
        copies.push_back(std::move(copy));
    }
    FItems = std::move(copies);
    Changed();
}

void TMultiResBitmap::Watch(TBitmapItem& item) {
    // The hook captures this, so every item added or copied must be watched again by its owning
    // object.
    item.FBitmap.OnChange = [this] { Changed(); };
}

void TMultiResBitmap::Changed() const {
    if (OnChange) OnChange();
}

TBitmapItem& TMultiResBitmap::Add(float scale) {
    if (!(scale > 0) || !std::isfinite(scale))
        throw std::invalid_argument("bitmap item scale must be positive, not " +
                                    std::to_string(scale));
    FItems.push_back(std::make_unique<TBitmapItem>(scale));
    Watch(*FItems.back());
    Changed();
    return *FItems.back();
}

void TMultiResBitmap::Delete(std::size_t index) {
    if (index >= FItems.size())
        throw std::out_of_range("bitmap item " + std::to_string(index) + " of " +
                                std::to_string(FItems.size()));
    FItems.erase(FItems.begin() + std::ptrdiff_t(index));
    Changed();
}

void TMultiResBitmap::Clear() {
    if (FItems.empty()) return;
    FItems.clear();
    Changed();
}

// Delegates to the const overload, casting away const since this object is not const.
TBitmapItem* TMultiResBitmap::ItemByScale(float scale, bool exactMatch, bool includeEmpty) {
    const TMultiResBitmap& self = *this;
    return const_cast<TBitmapItem*>(self.ItemByScale(scale, exactMatch, includeEmpty));
}

// Items with empty bitmaps are skipped unless includeEmpty is set. Ties go to the larger scale:
// for scale 1.5 with items at 1 and 2, item 2 is picked. With exactMatch, only an exact hit is
// returned, else null.
const TBitmapItem* TMultiResBitmap::ItemByScale(float scale, bool exactMatch,
                                                bool includeEmpty) const {
    const TBitmapItem* nearest = nullptr;
    float nearestDistance = 0;
    for (const auto& item : FItems) {
        if (!includeEmpty && item->IsEmpty()) continue;
        if (SameValue(item->FScale, scale)) return item.get();
        const float distance = std::fabs(item->FScale - scale);
        const bool closer =
            !nearest || distance < nearestDistance ||
            (SameValue(distance, nearestDistance) && item->FScale > nearest->FScale);
        if (closer) {
            nearest = item.get();
            nearestDistance = distance;
        }
    }
    return exactMatch ? nullptr : nearest;
}

// Matches exactly and counts empty items, so asking twice for the same scale returns the same
// bitmap instead of adding a second item.
TBitmap& TMultiResBitmap::Bitmaps(float scale) {
    if (TBitmapItem* item = ItemByScale(scale, true, true)) return item->FBitmap;
    return Add(scale).FBitmap;
}

} // namespace kokit::fw
