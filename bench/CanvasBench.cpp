// One repaint of a phone-sized list screen: 40 rounded, outlined rows, each with a
// mixed Chinese/Latin caption centred vertically. Kokit's canvas against the same
// drawing written directly with Cairo and Pango.

#include <kokit/framework/Canvas.h>

#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using kokit::fw::TAlphaColor;

// Both benchmarks draw into a surface of this size, so each frame covers the same pixels.
constexpr int ScreenWidth = 320, ScreenHeight = 708;
constexpr int Rows = 40;
// Rows are 15 units tall and start every 17.5 units, which leaves a 2.5-unit gap. The 40 rows end
// at 40 × 17.5 = 700, inside the 708-unit screen.
constexpr float RowHeight = 17.5f, RowInset = 8, Radius = 6;
constexpr float CaptionSize = 12;
constexpr TAlphaColor RowFill = 0xFFE0E0E0, RowStroke = 0xFF999999, CaptionColor = 0xFF333333;

// Built once, before either timed loop, so that formatting the strings is never timed. Row i gets
// the number i + 1, so the first caption ends in "Item 1".
std::vector<std::string> Captions() {
    std::vector<std::string> captions;
    for (int i = 0; i < Rows; ++i)
        captions.push_back("功能展示 Item " + std::to_string(i + 1));
    return captions;
}

// Row i spans x 8 to 312 and y i × 17.5 to i × 17.5 + 15. For example, i = 2 gives top 35 and
// bottom 50.
kokit::fw::TRectF RowRect(int i) {
    return {RowInset, float(i) * RowHeight, float(ScreenWidth) - RowInset,
            float(i) * RowHeight + 15};
}

void BM_KokitCanvas(benchmark::State& state) {
    using namespace kokit::fw;
    const std::vector<std::string> captions = Captions();
    TBitmap screen(ScreenWidth, ScreenHeight);
    TCanvas canvas(screen);
    for (auto _ : state) {
        canvas.BeginScene();
        canvas.Clear(TAlphaColors::White);
        for (int i = 0; i < Rows; ++i) {
            // The fill colour is set again on every row because the caption step before it left
            // the fill set to the text colour.
            canvas.Fill().SetColor(RowFill);
            canvas.Stroke().SetColor(RowStroke);
            canvas.PaintRectangleShape(RowRect(i), Radius, Radius, AllCorners, AllSides,
                                       TCornerType::Round, 1);
            canvas.Fill().SetColor(CaptionColor);
            canvas.Font().SetSize(CaptionSize);
            // The text box is narrowed horizontally, which matches the raw path's caption start at
            // row.Left + 4. The caption is centred vertically within the row.
            canvas.FillText(RowRect(i).Inflate(-4, 0), captions[std::size_t(i)], false, 1,
                            TTextAlign::Leading, TTextAlign::Center);
        }
        canvas.EndScene();
    }
}
BENCHMARK(BM_KokitCanvas)->Unit(benchmark::kMicrosecond);

// Unpacks 0xAARRGGBB into Cairo's 0–1 channels. For example, 0xFF333333 gives 0x33 / 255 ≈ 0.2 for
// each colour and an alpha of 1.0.
void SetColor(cairo_t* cr, TAlphaColor c) {
    cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                          (c & 0xFF) / 255.0, (c >> 24) / 255.0);
}

// Traces the corners clockwise from the top right, each as a quarter arc. cairo_new_sub_path keeps
// the first arc from being joined to the current point that the previous caption left behind.
void RoundedRect(cairo_t* cr, double l, double t, double r, double b, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, r - radius, t + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, r - radius, b - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, l + radius, b - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, l + radius, t + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void BM_RawCairoPango(benchmark::State& state) {
    const std::vector<std::string> captions = Captions();
    cairo_surface_t* screen =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ScreenWidth, ScreenHeight);
    cairo_t* cr = cairo_create(screen);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Noto Sans CJK SC");
    pango_font_description_set_absolute_size(font, CaptionSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    for (auto _ : state) {
        SetColor(cr, 0xFFFFFFFF);
        cairo_paint(cr);
        for (int i = 0; i < Rows; ++i) {
            const auto row = RowRect(i);
            // The half-unit inset puts the 1-unit outline on pixel centres. For row 2 the outline
            // runs from x 8.5 to 311.5 and from y 35.5 to 49.5.
            RoundedRect(cr, row.Left + 0.5, row.Top + 0.5, row.Right - 0.5, row.Bottom - 0.5,
                        Radius);
            SetColor(cr, RowFill);
            // The path is preserved so that the stroke below outlines the same shape. cairo_stroke
            // then clears it.
            cairo_fill_preserve(cr);
            SetColor(cr, RowStroke);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            const std::string& caption = captions[std::size_t(i)];
            pango_layout_set_text(layout, caption.data(), int(caption.size()));
            int width = 0, height = 0;
            // Pango reports sizes in Pango units, so the height is divided by PANGO_SCALE. A
            // layout 14 units tall in a 15-unit row starts 0.5 below the row's top.
            pango_layout_get_size(layout, &width, &height);
            cairo_move_to(cr, row.Left + 4,
                          row.Top + (row.Height() - double(height) / PANGO_SCALE) / 2);
            SetColor(cr, CaptionColor);
            pango_cairo_show_layout(cr, layout);
        }
        // Flushing makes each frame's pixels complete before the next iteration starts.
        cairo_surface_flush(screen);
    }
    // Released after timing, in the reverse order of creation.
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(screen);
}
BENCHMARK(BM_RawCairoPango)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    using namespace kokit::bench;
    // The ratio is reported as the first measure over the second, with no goal attached.
    return RunWithRatios(argc, argv,
                         {{"Kokit's canvas over raw Cairo/Pango, per frame",
                           {"BM_KokitCanvas", {}},
                           TMeasure{"BM_RawCairoPango", {}}}});
}
