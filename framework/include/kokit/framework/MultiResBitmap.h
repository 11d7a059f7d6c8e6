#pragma once
// One picture kept at several display scales (1x, 2x, ...): controls ask for the item
// that suits the screen they are on.

#include <kokit/framework/Bitmap.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace kokit::fw {

class TBitmapItem {
public:
    explicit TBitmapItem(float scale) : FScale(scale) {}

    float Scale() const { return FScale; }
    TBitmap& Bitmap() { return FBitmap; }
    const TBitmap& Bitmap() const { return FBitmap; }
    bool IsEmpty() const { return FBitmap.IsEmpty(); }

private:
    friend class TMultiResBitmap;
    float FScale;
    TBitmap FBitmap;
};

class TMultiResBitmap {
public:
    TMultiResBitmap() = default;
    /// Copies the items, not the OnChange handler.
    TMultiResBitmap(const TMultiResBitmap& other);
    /// Same as Assign.
    TMultiResBitmap& operator=(const TMultiResBitmap& other);

    /// Replaces all items with copies of the other's; notifies once.
    void Assign(const TMultiResBitmap& other);

    /// A new empty item. Throws std::invalid_argument for a scale that is not positive.
    TBitmapItem& Add(float scale);
    void Delete(std::size_t index);
    void Clear();
    std::size_t Count() const { return FItems.size(); }
    /// Throws std::out_of_range for a bad index.
    TBitmapItem& Items(std::size_t index) { return *FItems.at(index); }
    const TBitmapItem& Items(std::size_t index) const { return *FItems.at(index); }

    /// The item for a scale: the one with exactly that scale, else (unless exactMatch)
    /// the one with the nearest scale, preferring the larger on a tie since shrinking
    /// looks better than enlarging. Empty items count only with includeEmpty. Null when
    /// none qualifies.
    TBitmapItem* ItemByScale(float scale, bool exactMatch, bool includeEmpty);
    const TBitmapItem* ItemByScale(float scale, bool exactMatch, bool includeEmpty) const;
    /// The picture for a scale, creating an empty item at exactly that scale if needed.
    TBitmap& Bitmaps(float scale);

    /// Called after items are added, deleted or replaced and after any item's picture
    /// changes.
    std::function<void()> OnChange;

private:
    void Watch(TBitmapItem& item);
    void Changed() const;

    std::vector<std::unique_ptr<TBitmapItem>> FItems;
};

} // namespace kokit::fw
