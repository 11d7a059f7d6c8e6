// A full repaint of a phone-sized screen built from controls: 40 rounded rectangles,
// each with a caption of mixed Chinese and Latin text, on a 320 × 708 form rendered
// headless. The reference draws the same picture with Cairo and Pango directly, keeping
// one laid-out Pango layout per caption as a hand-written screen would; the ratio of the
// two is the cost of the control tree (layout walk, save/restore, brushes, text
// settings) over the bare drawing.

#include <kokit/framework/Canvas.h>
#include <kokit/framework/Rectangle.h>
#include <kokit/framework/Text.h>
#include <kokit/framework/backend/HeadlessApplication.h>

#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using kokit::fw::TAlphaColor;
using kokit::fw::TRectF;

// Two columns of twenty cells. The last row ends at 5 + 19 × 35 + 30 = 700, inside the 708-high
// screen, and the right column ends at 5 + 160 + 150 = 315, inside 320.
constexpr int ScreenWidth = 320, ScreenHeight = 708;
constexpr int Columns = 2, RowsPerColumn = 20;
constexpr float CellWidth = 150, CellHeight = 30, CellPitchX = 160, CellPitchY = 35, Margin = 5;
constexpr float Radius = 8, StrokeThickness = 1, CaptionSize = 12;
// Colours are packed as 0xAARRGGBB, the layout SetColor unpacks.
constexpr TAlphaColor ScreenColor = 0xFFFFFFFF, CellFill = 0xFFE0E0E0, CellStroke = 0xFF999999,
                      CaptionColor = 0xFF333333;

// A number in each caption makes every caption different.
std::string Caption(int i) {
    return "第" + std::to_string(i + 1) + "项 Item " + std::to_string(i + 1) + " 展示";
}

// Cells fill row by row: i = 3 is column 1, row 1, giving left 5 + 160 = 165, top 5 + 35 = 40 and
// the rectangle {165, 40, 315, 70}.
TRectF CellRect(int i) {
    const float left = Margin + float(i % Columns) * CellPitchX;
    const float top = Margin + float(i / Columns) * CellPitchY;
    return {left, top, left + CellWidth, top + CellHeight};
}

// ---- through the controls -------------------------------------------------------------

void BM_ControlsRepaint(benchmark::State& state) {
    using namespace kokit::fw;
    THeadlessApplication app;
    auto* form = app.App().CreateForm<TForm>();
    form->SetClientSize({float(ScreenWidth), float(ScreenHeight)});
    form->SetFillColor(ScreenColor);
    // Each cell is owned by the form and drawn as its child; its caption is a child of the cell
    // aligned to fill it, so the text is laid out within the cell's bounds.
    for (int i = 0; i < Columns * RowsPerColumn; ++i) {
        const TRectF r = CellRect(i);
        auto* cell = new TRectangle(form);
        cell->SetParent(form);
        cell->SetBounds(r.Left, r.Top, r.Width(), r.Height());
        cell->SetXRadius(Radius);
        cell->SetYRadius(Radius);
        cell->Fill().SetColor(CellFill);
        cell->Stroke().SetColor(CellStroke);
        cell->Stroke().SetThickness(StrokeThickness);
        auto* caption = new TText(form);
        caption->SetParent(cell);
        caption->SetAlign(TAlignLayout::Client);
        caption->SetText(Caption(i));
        caption->TextSettings().Font().SetSize(CaptionSize);
        caption->TextSettings().SetFontColor(CaptionColor);
    }
    form->Show();
    for (auto _ : state) {
        // The whole form is marked for repaint, so every iteration redraws all cells, as the
        // reference does.
        form->InvalidateAll();
        benchmark::DoNotOptimize(&form->Render());
    }
}
BENCHMARK(BM_ControlsRepaint)->Unit(benchmark::kMicrosecond);

// ---- the same picture with Cairo and Pango --------------------------------------------

void SetColor(cairo_t* cr, TAlphaColor c) {
    // Unpacks 0xAARRGGBB into cairo's 0 to 1 components; for CaptionColor 0xFF333333 each colour
    // channel is 0x33 / 255 = 0.2 and alpha is 1.
    cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                          (c & 0xFF) / 255.0, (c >> 24) / 255.0);
}

// Four quarter arcs run clockwise from the top right corner. cairo_arc draws a straight line to
// each arc's start, which gives the sides, and close_path adds the top edge. new_sub_path keeps a
// line from being drawn from the previous point.
void RoundedRect(cairo_t* cr, const TRectF& r, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, r.Right - radius, r.Top + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, r.Right - radius, r.Bottom - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, r.Left + radius, r.Bottom - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, r.Left + radius, r.Top + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Lets unique_ptr release Pango layouts, which are GObjects, with g_object_unref.
struct TGObjectUnref {
    void operator()(void* p) const { g_object_unref(p); }
};
using TLayoutPtr = std::unique_ptr<PangoLayout, TGObjectUnref>;

void BM_RawCairoPangoRepaint(benchmark::State& state) {
    cairo_surface_t* screen =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ScreenWidth, ScreenHeight);
    cairo_t* cr = cairo_create(screen);
    PangoFontDescription* font =
        pango_font_description_from_string(kokit::fw::TFont::DefaultFamily);
    // An absolute size is given in device pixels, here scaled to Pango units.
    pango_font_description_set_absolute_size(font, CaptionSize * PANGO_SCALE);
    std::vector<TLayoutPtr> layouts;
    for (int i = 0; i < Columns * RowsPerColumn; ++i) {
        TLayoutPtr layout(pango_cairo_create_layout(cr));
        pango_layout_set_font_description(layout.get(), font);
        // The layout's width is the cell's, and with centred alignment each caption is centred
        // horizontally from the cell's left edge.
        pango_layout_set_width(layout.get(), int(CellWidth * PANGO_SCALE));
        pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        const std::string caption = Caption(i);
        pango_layout_set_text(layout.get(), caption.data(), int(caption.size()));
        layouts.push_back(std::move(layout));
    }
    for (auto _ : state) {
        SetColor(cr, ScreenColor);
        cairo_paint(cr);
        for (int i = 0; i < Columns * RowsPerColumn; ++i) {
            const TRectF cell = CellRect(i);
            const float inset = StrokeThickness / 2; // the outline lies inside the cell
            RoundedRect(cr, cell.Inflate(-inset, -inset), Radius);
            SetColor(cr, CellFill);
            // fill_preserve keeps the path, so the same outline is stroked next.
            cairo_fill_preserve(cr);
            SetColor(cr, CellStroke);
            cairo_set_line_width(cr, StrokeThickness);
            cairo_stroke(cr);
            PangoLayout* layout = layouts[std::size_t(i)].get();
            int height = 0;
            // The height comes in Pango units, and dividing by PANGO_SCALE centres the text
            // vertically: a layout 15 pixels high in a 30-pixel cell starts 7.5 below the cell's
            // top.
            pango_layout_get_size(layout, nullptr, &height);
            cairo_move_to(cr, cell.Left,
                          cell.Top + (cell.Height() - double(height) / PANGO_SCALE) / 2);
            SetColor(cr, CaptionColor);
            pango_cairo_show_layout(cr, layout);
        }
        // Flushing makes pending drawing reach the surface before its pixels are handed to
        // DoNotOptimize.
        cairo_surface_flush(screen);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(screen));
    }
    // The layouts are released before the context they were created for is destroyed.
    layouts.clear();
    pango_font_description_free(font);
    cairo_destroy(cr);
    cairo_surface_destroy(screen);
}
BENCHMARK(BM_RawCairoPangoRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    using namespace kokit::bench;
    // Compares repaint times, so the controls may take at most 1.3 times as long as the raw
    // drawing.
    return RunWithRatios(argc, argv,
                         {{"controls over raw Cairo/Pango, per repaint",
                           {"BM_ControlsRepaint", {}},
                           TMeasure{"BM_RawCairoPangoRepaint", {}},
                           TGoal::AtMost,
                           1.3}});
}
