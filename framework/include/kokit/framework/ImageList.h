#pragma once
// A shared store of pictures addressed by index: several controls point at one entry
// instead of each keeping its own copy of an icon.

#include <kokit/framework/Component.h>
#include <kokit/framework/MultiResBitmap.h>

#include <memory>
#include <string>
#include <vector>

namespace kokit::fw {

class TImageList : public TComponent {
public:
    explicit TImageList(TComponent* AOwner);
    ~TImageList() override;

    int Count() const { return int(FEntries.size()); }
    /// Appends an entry whose first picture is a copy of bitmap at the given scale;
    /// returns its index. Throws std::invalid_argument for a scale that is not positive.
    int Add(const TBitmap& bitmap, float scale = 1, const std::string& name = {});
    /// Removes an entry; the later ones move down by one. Out of range does nothing.
    void Delete(int index);
    void Clear();

    /// The entry's pictures (changes to them are reported through OnChange); nullptr
    /// when the index is out of range.
    TMultiResBitmap* Source(int index);
    const TMultiResBitmap* Source(int index) const;
    /// The entry's name; empty when unnamed or out of range.
    std::string Name(int index) const;
    /// The index of the first entry with this name (ASCII case ignored), or -1.
    int IndexOf(const std::string& name) const;

    /// The entry's picture that best suits a display scale; nullptr when the index is
    /// out of range or the entry holds no picture.
    const TBitmap* FirstBitmap(int index, float scale) const;

    /// Raised after entries are added, removed or their pictures change.
    TNotifyEvent OnChange;

private:
    struct TEntry {
        std::string Name;
        TMultiResBitmap Source;
    };
    bool InRange(int index) const { return index >= 0 && index < Count(); }
    void Changed();

    std::vector<std::unique_ptr<TEntry>> FEntries;
};

} // namespace kokit::fw
