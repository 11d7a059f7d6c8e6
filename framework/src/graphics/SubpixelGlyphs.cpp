#include "SubpixelGlyphs.h"

#include "CairoHandles.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace kokit::fw::detail {

namespace {

/// Glyphs are placed to this fraction of a pixel.
constexpr int Phases = 4;
/// Rendered glyphs kept per thread; the cache starts afresh beyond this many.
constexpr std::size_t MaxCachedGlyphs = 8192;
/// FreeType's 26.6 fixed point.
constexpr double FixedOne = 64;

/// A glyph's coverage as FreeType rendered it, placed from the glyph's origin.
struct TGlyphImage {
    bool Drawable = true; // false: colour or bitmap-only glyphs, left to Pango
    int Width = 0, Height = 0, Left = 0, Top = 0;
    std::vector<std::uint8_t> Alpha;
};

struct TGlyphKey {
    cairo_font_face_t* Face;
    long Scale, Shear; // the device font matrix, in 26.6
    PangoGlyph Glyph;
    int Phase;
    bool operator==(const TGlyphKey&) const = default;
};

struct TGlyphKeyHash {
    std::size_t operator()(const TGlyphKey& k) const {
        std::size_t h = std::hash<const void*>()(k.Face);
        for (const long v : {k.Scale, k.Shear, long(k.Glyph), long(k.Phase)})
            h = h * 1000003u ^ std::hash<long>()(v);
        return h;
    }
};

using ScaledFontPtr = std::unique_ptr<cairo_scaled_font_t, decltype(&cairo_scaled_font_destroy)>;

/// Pango's font at the size it has on the device (its own is for an identity matrix).
ScaledFontPtr DeviceFont(PangoFont* font, double scale) {
    cairo_scaled_font_t* own = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
    if (!own || scale == 1) return {own ? cairo_scaled_font_reference(own) : nullptr,
                                    cairo_scaled_font_destroy};
    cairo_matrix_t fontMatrix, ctm;
    cairo_scaled_font_get_font_matrix(own, &fontMatrix);
    cairo_matrix_init_scale(&ctm, scale, scale);
    const std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> options(
        cairo_font_options_create(), cairo_font_options_destroy);
    cairo_scaled_font_get_font_options(own, options.get());
    return {cairo_scaled_font_create(cairo_scaled_font_get_font_face(own), &fontMatrix, &ctm,
                                     options.get()),
            cairo_scaled_font_destroy};
}

TGlyphImage Rasterize(cairo_scaled_font_t* font, PangoGlyph glyph, int phase) {
    TGlyphImage image;
    FT_Face face = cairo_ft_scaled_font_lock_face(font);
    if (!face) {
        image.Drawable = false;
        return image;
    }
    // Light hinting moves outlines only up and down, so a glyph shifted sideways by a
    // phase keeps its shape; colour and bitmap glyphs are Pango's to draw.
    bool outline = !FT_HAS_COLOR(face) &&
                         FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) == 0 &&
                         face->glyph->format == FT_GLYPH_FORMAT_OUTLINE;
    if (outline) {
        FT_Outline_Translate(&face->glyph->outline, FT_Pos(phase * FixedOne / Phases), 0);
        outline = FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0;
    }
    if (outline) {
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        image.Width = int(bitmap.width);
        image.Height = int(bitmap.rows);
        image.Left = face->glyph->bitmap_left;
        image.Top = face->glyph->bitmap_top;
        image.Alpha.resize(std::size_t(image.Width) * std::size_t(image.Height));
        for (int y = 0; y < image.Height; ++y)
            std::memcpy(image.Alpha.data() + std::size_t(y) * std::size_t(image.Width),
                        bitmap.buffer + std::ptrdiff_t(y) * bitmap.pitch, std::size_t(image.Width));
    }
    cairo_ft_scaled_font_unlock_face(font);
    image.Drawable = outline;
    return image;
}

using FontFacePtr = std::unique_ptr<cairo_font_face_t, decltype(&cairo_font_face_destroy)>;

class TGlyphCache {
public:
    const TGlyphImage& Get(cairo_scaled_font_t* font, PangoGlyph glyph, int phase) {
        cairo_matrix_t m;
        cairo_scaled_font_get_scale_matrix(font, &m);
        cairo_font_face_t* face = cairo_scaled_font_get_font_face(font);
        const TGlyphKey key{face, std::lround(m.xx * FixedOne), std::lround(m.xy * FixedOne),
                            glyph, phase};
        if (const auto found = FImages.find(key); found != FImages.end()) return found->second;
        if (FImages.size() >= MaxCachedGlyphs) {
            FImages.clear();
            FFaces.clear();
        }
        // The images are found by their face's address: holding the face keeps that
        // address from going to another font while they are kept.
        if (!FFaces.contains(face))
            FFaces.emplace(face, FontFacePtr(cairo_font_face_reference(face), cairo_font_face_destroy));
        return FImages.emplace(key, Rasterize(font, glyph, phase)).first->second;
    }

private:
    std::unordered_map<TGlyphKey, TGlyphImage, TGlyphKeyHash> FImages;
    std::unordered_map<cairo_font_face_t*, FontFacePtr> FFaces;
};

struct TPlacedGlyph {
    const TGlyphImage* Image;
    int X, Y; // top-left in device pixels
};

/// Scripts whose glyphs stay on whole pixels.
bool KeepsWholePixels(PangoScript script) {
    return script == PANGO_SCRIPT_HAN || script == PANGO_SCRIPT_HIRAGANA ||
           script == PANGO_SCRIPT_KATAKANA || script == PANGO_SCRIPT_HANGUL ||
           script == PANGO_SCRIPT_BOPOMOFO;
}

/// Finds every glyph's image and device position; false when one cannot be drawn here.
bool PlaceGlyphs(PangoLayout* layout, const cairo_matrix_t& m, double x, double y,
                 std::vector<TPlacedGlyph>& placed) {
    thread_local TGlyphCache cache;
    const double scale = m.xx;
    const LayoutIterPtr iter(pango_layout_get_iter(layout));
    do {
        PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter.get());
        if (!run) continue; // the end of a line
        PangoRectangle logical;
        pango_layout_iter_get_run_extents(iter.get(), nullptr, &logical);
        const double baseline = y + double(pango_layout_iter_get_baseline(iter.get())) / PANGO_SCALE;
        const ScaledFontPtr font = DeviceFont(run->item->analysis.font, scale);
        if (!font || cairo_scaled_font_status(font.get()) != CAIRO_STATUS_SUCCESS) return false;
        const bool wholePixels = KeepsWholePixels(PangoScript(run->item->analysis.script));
        double penX = x + double(logical.x) / PANGO_SCALE;
        const PangoGlyphString* glyphs = run->glyphs;
        for (int i = 0; i < glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& info = glyphs->glyphs[i];
            if (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) return false; // Pango draws boxes
            if (info.glyph != PANGO_GLYPH_EMPTY) {
                const PangoGlyphGeometry& g = info.geometry;
                const double deviceX = m.x0 + scale * (penX + double(g.x_offset) / PANGO_SCALE);
                const double deviceY = m.y0 + scale * (baseline + double(g.y_offset) / PANGO_SCALE);
                int whole = int(std::floor(deviceX));
                int phase = wholePixels ? 0 : int(std::lround((deviceX - whole) * Phases));
                if (wholePixels) whole = int(std::lround(deviceX));
                if (phase == Phases) {
                    phase = 0;
                    ++whole;
                }
                const TGlyphImage& image = cache.Get(font.get(), info.glyph, phase);
                if (!image.Drawable) return false;
                if (image.Width > 0 && image.Height > 0)
                    placed.push_back({&image, whole + image.Left,
                                      int(std::lround(deviceY)) - image.Top});
            }
            penX += double(info.geometry.width) / PANGO_SCALE;
        }
    } while (pango_layout_iter_next_run(iter.get()));
    return true;
}

/// Gathers the glyphs into one mask and paints the source through it.
void PaintGlyphs(cairo_t* cr, const std::vector<TPlacedGlyph>& placed) {
    int left = placed.front().X, top = placed.front().Y, right = left, bottom = top;
    for (const TPlacedGlyph& p : placed) {
        left = std::min(left, p.X);
        top = std::min(top, p.Y);
        right = std::max(right, p.X + p.Image->Width);
        bottom = std::max(bottom, p.Y + p.Image->Height);
    }
    const CairoSurfacePtr mask(cairo_image_surface_create(CAIRO_FORMAT_A8, right - left, bottom - top));
    if (cairo_surface_status(mask.get()) != CAIRO_STATUS_SUCCESS) return;
    std::uint8_t* pixels = cairo_image_surface_get_data(mask.get());
    const int stride = cairo_image_surface_get_stride(mask.get());
    for (const TPlacedGlyph& p : placed)
        for (int row = 0; row < p.Image->Height; ++row) {
            std::uint8_t* to = pixels + std::ptrdiff_t(p.Y - top + row) * stride + (p.X - left);
            const std::uint8_t* from = p.Image->Alpha.data() + std::ptrdiff_t(row) * p.Image->Width;
            for (int col = 0; col < p.Image->Width; ++col)
                to[col] = std::uint8_t(std::min(255, to[col] + from[col])); // overlaps add up
        }
    cairo_surface_mark_dirty(mask.get());
    cairo_save(cr);
    cairo_identity_matrix(cr); // the positions are device pixels already
    cairo_mask_surface(cr, mask.get(), left, top);
    cairo_restore(cr);
}

} // namespace

bool ShowLayoutWithSubpixelGlyphs(cairo_t* cr, PangoLayout* layout, double x, double y) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // Only upright text at one scale both ways: anything else is Cairo's to transform.
    if (m.xy != 0 || m.yx != 0 || m.xx <= 0 || m.xx != m.yy) return false;
    thread_local std::vector<TPlacedGlyph> placed;
    placed.clear();
    if (!PlaceGlyphs(layout, m, x, y, placed)) return false;
    if (!placed.empty()) PaintGlyphs(cr, placed);
    return true;
}

} // namespace kokit::fw::detail
