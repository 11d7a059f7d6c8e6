/*
 * Paints one list row's image, text and detail elements and caches two text layouts per row, keyed
 * by item id. PaintRow asks LayoutsFor for the row's layouts. LayoutsFor lays them out only when
 * the row is new to the cache or its content size changed, and it stamps the row with the current
 * frame number. EndFrame then drops every row not stamped since the last BeginFrame. Text changes
 * are not detected here, so a row whose text or look changed must be removed with Forget or Clear.
 */
#include <kokit/framework/Canvas.h>
#include <kokit/framework/ListViewItem.h>

#include "ListRowRenderer.h"

#include <algorithm>
#include <utility>

namespace kokit::fw {

namespace {
void Prepare(TTextLayout& layout, const std::string& text, const TListItemText& element,
             TSizeF content) {
    // The box is relative to the row's content area, and PaintRow translates to that area before
    // rendering. The layout's top-left therefore stays local and need not change when the row
    // scrolls.
    const TRectF box = element.LocalRect(content);
    layout.BeginUpdate();
    layout.SetText(text);
    layout.SetFont(element.Font());
    layout.SetColor(element.TextColor());
    layout.SetHorizontalAlign(element.TextAlign());
    layout.SetVerticalAlign(element.TextVertAlign());
    layout.SetWordWrap(element.WordWrap());
    layout.SetTrimming(element.Trimming());
    layout.SetMaxSize(box.Size());
    layout.SetTopLeft(box.TopLeft());
    layout.EndUpdate();
}

/// Where a picture goes in its element's box, as the element's scaling mode says.
TRectF PictureRect(TImageScalingMode mode, TSizeF picture, const TRectF& box) {
    const auto centred = [&box](float w, float h) {
        return TRectF{{box.Left + (box.Width() - w) / 2, box.Top + (box.Height() - h) / 2}, w, h};
    };
    switch (mode) {
    case TImageScalingMode::Stretch:
        return box;
    case TImageScalingMode::Original:
        return centred(picture.Width, picture.Height);
    case TImageScalingMode::StretchWithAspect: {
        // Scale by the tighter ratio so the whole picture fits. A 200×200 picture in a 100×50 box
        // gives k = min(0.5, 0.25) = 0.25, so a 50×50 picture is centred 25 in from the box's
        // left.
        const float k = std::min(box.Width() / picture.Width, box.Height() / picture.Height);
        return centred(picture.Width * k, picture.Height * k);
    }
    }
    // Reached only for a mode the switch does not name; the picture then fills the box.
    return box;
}

void PaintImage(TCanvas& canvas, const TListViewItem& item, const TListItemImage& element,
                TSizeF content, float opacity) {
    // A bitmap set on the item wins over the element's own.
    const auto& picture = item.Bitmap() ? item.Bitmap() : element.Bitmap();
    if (!picture || picture->IsEmpty()) return;
    const TRectF box = element.LocalRect(content);
    canvas.DrawBitmap(*picture, TRectF::FromSize(picture->Size().Width, picture->Size().Height),
                      PictureRect(element.ScalingMode(), picture->Size(), box), opacity);
}
} // namespace

void TListRowRenderer::EndFrame() {
    // A row whose stamp differs from the current frame was not painted since BeginFrame and loses
    // its layouts.
    std::erase_if(FRows, [this](const auto& entry) { return entry.second->Frame != FFrame; });
}

TListRowRenderer::TRowLayouts& TListRowRenderer::LayoutsFor(const TListViewItem& item,
                                                            const TListItemObjects& objects,
                                                            TSizeF content) {
    // operator[] inserts an empty pointer for a row seen for the first time, and the next test
    // fills it.
    std::unique_ptr<TRowLayouts>& row = FRows[item.Id()];
    // Only a size change triggers a new layout here; text or look changes arrive through Forget,
    // which removes the entry.
    if (!row || row->Content != content) {
        if (!row) row = std::make_unique<TRowLayouts>();
        Prepare(row->Text, item.Text(), objects.TextObject(), content);
        Prepare(row->Detail, item.Detail(), objects.DetailObject(), content);
        row->Content = content;
    }
    // The row is stamped on every paint, even when its layouts were cached, so that EndFrame keeps
    // it.
    row->Frame = FFrame;
    return *row;
}

void TListRowRenderer::PaintRow(TCanvas& canvas, const TListViewItem& item,
                                const TListItemObjects& objects, const TRectF& content,
                                float opacity) {
    TRowLayouts& layouts = LayoutsFor(item, objects, content.Size());
    TCanvasSaveState saved(canvas);
    // Moves the origin to the content's top-left, which matches the local positions the layouts
    // and image boxes were given.
    canvas.MultiplyMatrix(TMatrix::Translation(content.Left, content.Top));
    if (objects.ImageObject().Visible())
        PaintImage(canvas, item, objects.ImageObject(), content.Size(), opacity);
    for (auto [element, layout] : {std::pair{&objects.TextObject(), &layouts.Text},
                                   std::pair{&objects.DetailObject(), &layouts.Detail}}) {
        if (!element->Visible()) continue;
        // Opacity is set on every paint because it is not part of what the cache compares.
        layout->SetOpacity(opacity);
        layout->RenderLayout(canvas);
    }
}

} // namespace kokit::fw
