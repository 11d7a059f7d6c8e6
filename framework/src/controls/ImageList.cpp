/*
 * Holds a list of named pictures, each in its own multi-resolution bitmap. Adding, deleting or
 * clearing entries, and any change an entry reports, goes through Changed, which calls OnChange.
 * An out-of-range index gives nullptr or an empty name, and Delete ignores it.
 */
#include <kokit/framework/ImageList.h>

namespace kokit::fw {

TImageList::TImageList(TComponent* AOwner) : TComponent(AOwner) {}

TImageList::~TImageList() {
    // Entries report their changes to this object: silence them before it goes.
    for (auto& entry : FEntries)
        entry->Source.OnChange = nullptr;
}

int TImageList::Add(const TBitmap& bitmap, float scale, const std::string& name) {
    // Entries live on the heap, so the pointers returned by Source stay valid when the vector
    // grows.
    auto entry = std::make_unique<TEntry>();
    entry->Name = name;
    entry->Source.Add(scale).Bitmap() = bitmap;
    // OnChange is set after the bitmap is stored, so the add reports exactly once, through the
    // Changed call below.
    entry->Source.OnChange = [this] { Changed(); };
    FEntries.push_back(std::move(entry));
    Changed();
    // The new entry is the last one.
    return Count() - 1;
}

void TImageList::Delete(int index) {
    // An out-of-range index does nothing and reports no change.
    if (!InRange(index)) return;
    FEntries.erase(FEntries.begin() + index);
    Changed();
}

void TImageList::Clear() {
    // Clearing an empty list reports no change.
    if (FEntries.empty()) return;
    FEntries.clear();
    Changed();
}

TMultiResBitmap* TImageList::Source(int index) {
    return InRange(index) ? &FEntries[std::size_t(index)]->Source : nullptr;
}

const TMultiResBitmap* TImageList::Source(int index) const {
    return InRange(index) ? &FEntries[std::size_t(index)]->Source : nullptr;
}

std::string TImageList::Name(int index) const {
    return InRange(index) ? FEntries[std::size_t(index)]->Name : std::string{};
}

int TImageList::IndexOf(const std::string& name) const {
    for (int i = 0; i < Count(); ++i)
        if (SameText(FEntries[std::size_t(i)]->Name, name)) return i;
    return -1;
}

const TBitmap* TImageList::FirstBitmap(int index, float scale) const {
    if (!InRange(index)) return nullptr;
    // Gives nullptr when the entry has no bitmap item for this scale.
    const TBitmapItem* item = FEntries[std::size_t(index)]->Source.ItemByScale(scale, false, false);
    return item ? &item->Bitmap() : nullptr;
}

void TImageList::Changed() {
    if (OnChange) OnChange(this);
}

} // namespace kokit::fw
