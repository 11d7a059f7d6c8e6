/*
 * Holds the items of a list view and the collection that owns them. Each item keeps a back
 * reference to its collection, and through it to the view. An item tells the view when its text,
 * detail, bitmap or own objects change, and when its height changes. The collection keeps each
 * item's index equal to its position by renumbering after inserts and deletes, and it notifies the
 * view around every structural change. Ids come from a counter in the collection and let the view
 * tell rows apart when indices shift.
 */
#include <kokit/framework/ListView.h>
#include <kokit/framework/ListViewItem.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kokit::fw {

// ---- TListViewItem --------------------------------------------------------------------

TListViewItem::TListViewItem(TListViewItems& owner, int index)
    : FOwner(owner), FIndex(index), FId(owner.FNextId++) {}

TListViewItem::~TListViewItem() = default;

void TListViewItem::Changed() {
    // Only this row's cached layout is dropped.
    FOwner.FView.ItemLookChanged(this);
}

void TListViewItem::SetText(const std::string& v) {
    if (v == FText) return;
    FText = v;
    Changed();
}

void TListViewItem::SetDetail(const std::string& v) {
    if (v == FDetail) return;
    FDetail = v;
    Changed();
}

void TListViewItem::SetBitmap(std::shared_ptr<const TBitmap> v) {
    if (v == FBitmap) return;
    FBitmap = std::move(v);
    Changed();
}

void TListViewItem::SetHeight(float v) {
    // 0 is allowed and means the view's default height.
    if (v < 0)
        throw std::invalid_argument("TListViewItem: a row height cannot be negative (" +
                                    std::to_string(v) + ")");
    if (v == FHeight) return;
    FHeight = v;
    FOwner.FView.ItemHeightChanged(*this);
}

const std::any& TListViewItem::Data(const std::string& name) const {
    static const std::any none;
    // Storage is allocated only on the first SetData; until then every name reads as empty.
    if (!FData) return none;
    // A linear search, in insertion order.
    const auto found = std::find_if(FData->begin(), FData->end(),
                                    [&name](const auto& entry) { return entry.first == name; });
    return found == FData->end() ? none : found->second;
}

void TListViewItem::SetData(const std::string& name, std::any value) {
    if (!FData) FData = std::make_unique<std::vector<std::pair<std::string, std::any>>>();
    for (auto& [key, stored] : *FData)
        if (key == name) {
            stored = std::move(value);
            return;
        }
    FData->emplace_back(name, std::move(value));
}

TListItemObjects& TListViewItem::Objects() {
    if (!FObjects) {
        // The row's own copy starts from the appearance's current templates. From then on the row
        // no longer follows the appearance, until SetItemAppearance drops the copy.
        FObjects = std::make_unique<TListItemObjects>(FOwner.FView.ItemAppearance().Objects());
        FObjects->OnChanged = [this] { Changed(); }; // the objects die with this row
    }
    return *FObjects;
}

// ---- TListViewItems -------------------------------------------------------------------

std::size_t TListViewItems::Checked(int index, std::size_t limit) const {
    // limit is the count for lookups and one more for Insert, where the end is a valid place.
    if (index < 0 || std::size_t(index) >= limit)
        throw std::out_of_range("TListViewItems: no row " + std::to_string(index) + " among " +
                                std::to_string(FItems.size()));
    return std::size_t(index);
}

TListViewItem& TListViewItems::operator[](int index) const {
    return *FItems[Checked(index, FItems.size())];
}

TListViewItem& TListViewItems::Add() {
    // Count() before the push is the new item's index.
    FItems.push_back(std::unique_ptr<TListViewItem>(new TListViewItem(*this, Count())));
    TListViewItem& item = *FItems.back();
    FView.ItemAdded(item);
    return item;
}

TListViewItem& TListViewItems::Insert(int index) {
    const std::size_t at = Checked(index, FItems.size() + 1);
    FItems.insert(FItems.begin() + std::ptrdiff_t(at),
                  std::unique_ptr<TListViewItem>(new TListViewItem(*this, index)));
    // Each item after the inserted one moves down by one index.
    Renumber(at + 1);
    TListViewItem& item = *FItems[at];
    FView.ItemInserted(item);
    return item;
}

void TListViewItems::Delete(int index) {
    const std::size_t at = Checked(index, FItems.size());
    // The view is told before the item is erased, while the item and its index still exist.
    FView.ItemDeleting(*FItems[at]);
    FItems.erase(FItems.begin() + std::ptrdiff_t(at));
    Renumber(at);
}

void TListViewItems::Clear() {
    // The view is notified first, so it lets go of the items before they are destroyed.
    FView.ItemsCleared();
    FItems.clear();
}

void TListViewItems::Renumber(std::size_t from) {
    for (std::size_t i = from; i < FItems.size(); ++i)
        FItems[i]->FIndex = int(i);
}

} // namespace kokit::fw
