/*
 * Supplies Pango text state for drawing with Cairo. Each thread lazily gets its own font map and
 * context, set up with fractional glyph positions, gray antialiasing, slight hinting and unhinted
 * metrics. The font configuration is initialised once before any map is made. TFont values become
 * a font description, holding family, absolute size, weight and slant, plus an attribute list for
 * underline and strike-out, which the description cannot hold.
 */
#include "PangoText.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <mutex>

namespace kokit::fw::detail {

namespace {

/// Pango picks a default size for 0; a tiny size keeps "no size" drawing nothing visible.
constexpr float SmallestFontSize = 0.01f;

/// Pango loads the font configuration on a thread of its own and lets the first layouts
/// run meanwhile; loading it here first, once, keeps fontconfig's start-up single-threaded.
PangoFontMap* NewFontMap() {
    static std::once_flag configured;
    // call_once ensures FcInit runs once even if several threads make their first font map at the
    // same time.
    std::call_once(configured, [] { FcInit(); });
    return pango_cairo_font_map_new();
}

class TThreadFontState {
public:
    TThreadFontState()
        : FFontMap(NewFontMap()),
          FContext(pango_font_map_create_context(static_cast<PangoFontMap*>(FFontMap.get()))) {
        PangoContext* context = static_cast<PangoContext*>(FContext.get());
        // Leaves glyph positions fractional, so text keeps its exact layout under scaling.
        pango_context_set_round_glyph_positions(context, FALSE);
        std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> options(
            cairo_font_options_create(), cairo_font_options_destroy);
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_SLIGHT);
        // Turning metric hinting off keeps glyph advances unrounded, so measured widths follow the
        // font size smoothly.
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context, options.get());
    }
    PangoContext* Context() const { return static_cast<PangoContext*>(FContext.get()); }

private:
    std::unique_ptr<void, GObjectDeleter> FFontMap;
    std::unique_ptr<void, GObjectDeleter> FContext;
};

} // namespace

PangoContext* ThreadPangoContext() {
    // Built on each thread's first call and destroyed when that thread exits, so one thread never
    // shares its context with another.
    thread_local TThreadFontState state;
    return state.Context();
}

FontDescriptionPtr MakeFontDescription(const TFont& font) {
    FontDescriptionPtr description(pango_font_description_new());
    pango_font_description_set_family(description.get(), font.Family().c_str());
    // Absolute sizes are in Pango units: size 12 becomes 12 * PANGO_SCALE. Sizes below
    // SmallestFontSize, including 0, are raised to it.
    pango_font_description_set_absolute_size(
        description.get(), double(std::max(font.Size(), SmallestFontSize)) * PANGO_SCALE);
    pango_font_description_set_weight(description.get(), font.Style().Contains(TFontStyle::Bold)
                                                             ? PANGO_WEIGHT_BOLD
                                                             : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(description.get(), font.Style().Contains(TFontStyle::Italic)
                                                            ? PANGO_STYLE_ITALIC
                                                            : PANGO_STYLE_NORMAL);
    return description;
}

AttrListPtr MakeFontAttributes(const TFont& font) {
    AttrListPtr attributes(pango_attr_list_new());
    // Underline and strike-out are not font description fields, so they are carried as attributes
    // that apply to the whole text.
    if (font.Style().Contains(TFontStyle::Underline))
        pango_attr_list_insert(attributes.get(), pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (font.Style().Contains(TFontStyle::StrikeOut))
        pango_attr_list_insert(attributes.get(), pango_attr_strikethrough_new(TRUE));
    return attributes;
}

} // namespace kokit::fw::detail
