#pragma once
// Draws the elements of list view rows and keeps the text layouts of the rows on
// screen: a row's texts are laid out when it comes into view and dropped once a frame
// passes without it, so memory and work follow the visible rows, not the list's length.

#include <kokit/framework/ListItemObjects.h>
#include <kokit/framework/TextLayout.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace kokit::fw {

class TCanvas;
class TListViewItem;

class TListRowRenderer {
public:
    /// Everything painted between BeginFrame and EndFrame stays laid out; the rest goes.
    void BeginFrame() { ++FFrame; }
    void EndFrame();
    /// Draws the visible elements of item, laid out by objects, in a row whose content
    /// area (the row less its spaces) is content, in canvas coordinates.
    void PaintRow(TCanvas& canvas, const TListViewItem& item, const TListItemObjects& objects,
                  const TRectF& content, float opacity);

    /// The row's texts or their look changed.
    void Forget(std::uint64_t itemId) { FRows.erase(itemId); }
    /// Every row's look changed.
    void Clear() { FRows.clear(); }
    std::size_t Count() const { return FRows.size(); }

private:
    struct TRowLayouts {
        TTextLayout Text, Detail;
        TSizeF Content;
        std::uint64_t Frame = 0;
    };
    /// The row's layouts, laid out again when missing or when its content size changed.
    TRowLayouts& LayoutsFor(const TListViewItem& item, const TListItemObjects& objects,
                            TSizeF content);

    std::unordered_map<std::uint64_t, std::unique_ptr<TRowLayouts>> FRows;
    std::uint64_t FFrame = 0;
};

} // namespace kokit::fw
