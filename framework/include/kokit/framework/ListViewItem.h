#pragma once
// The data of a list view: its rows (TListViewItem) and their collection
// (TListViewItems). A row holds what it shows (text, detail, picture), its height and
// free-use tags; it is drawn with the list's appearance unless it was given elements of
// its own (Objects).

#include <kokit/framework/Bitmap.h>
#include <kokit/framework/ListItemObjects.h>

#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kokit::fw {

class TListView;
class TListViewItems;

class TListViewItem {
public:
    TListViewItem(const TListViewItem&) = delete;
    TListViewItem& operator=(const TListViewItem&) = delete;
    ~TListViewItem();

    /// The row's place in the list.
    int Index() const { return FIndex; }

    const std::string& Text() const { return FText; }
    void SetText(const std::string& v);
    const std::string& Detail() const { return FDetail; }
    void SetDetail(const std::string& v);
    /// The picture the image element "I" shows; nullptr for none.
    const std::shared_ptr<const TBitmap>& Bitmap() const { return FBitmap; }
    /// Shares the picture (rows showing one icon need not copy it); nullptr for none.
    void SetBitmap(std::shared_ptr<const TBitmap> v);
    /// Copies the picture.
    void SetBitmap(const TBitmap& v) { SetBitmap(std::make_shared<const TBitmap>(v)); }
    /// The row's own height; 0 uses the list view's ItemHeight. Negative values are
    /// refused with std::invalid_argument.
    float Height() const { return FHeight; }
    void SetHeight(float v);

    std::intptr_t Tag() const { return FTag; }
    void SetTag(std::intptr_t v) { FTag = v; }
    const std::string& TagString() const { return FTagString; }
    void SetTagString(const std::string& v) { FTagString = v; }
    /// Free-use values by name; an empty value for a name never set.
    const std::any& Data(const std::string& name) const;
    void SetData(const std::string& name, std::any value);

    /// The row's own elements, made from copies of the appearance's templates when first
    /// asked for. From then on this row keeps them: later changes of the templates no
    /// longer reach it, and changes of these reach only this row.
    TListItemObjects& Objects();
    bool HasObjects() const { return FObjects != nullptr; }

    /// Identifies the row for as long as it lives; never reused by another row.
    std::uint64_t Id() const { return FId; }

private:
    friend class TListViewItems;
    friend class TListView;
    TListViewItem(TListViewItems& owner, int index);
    /// Tells the list that how the row looks changed.
    void Changed();

    TListViewItems& FOwner;
    int FIndex;
    std::uint64_t FId;
    std::string FText, FDetail, FTagString;
    std::shared_ptr<const TBitmap> FBitmap;
    float FHeight = 0;
    std::intptr_t FTag = 0;
    std::unique_ptr<std::vector<std::pair<std::string, std::any>>> FData;
    std::unique_ptr<TListItemObjects> FObjects;
};

/// The rows of one list view, in order. Every change reaches the view at once (or, while
/// it is updating, once at EndUpdate).
class TListViewItems {
public:
    explicit TListViewItems(TListView& view) : FView(view) {}
    TListViewItems(const TListViewItems&) = delete;
    TListViewItems& operator=(const TListViewItems&) = delete;

    int Count() const { return int(FItems.size()); }
    /// Throws std::out_of_range for a bad index.
    TListViewItem& operator[](int index) const;
    TListViewItem& Add();
    /// A new row at index (0..Count); throws std::out_of_range otherwise.
    TListViewItem& Insert(int index);
    /// Throws std::out_of_range for a bad index.
    void Delete(int index);
    void Clear();

private:
    friend class TListViewItem;
    friend class TListView;
    std::size_t Checked(int index, std::size_t limit) const;
    void Renumber(std::size_t from);

    TListView& FView;
    std::vector<std::unique_ptr<TListViewItem>> FItems;
    std::uint64_t FNextId = 1;
};

} // namespace kokit::fw
