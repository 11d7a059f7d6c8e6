/*
 * Wraps Cairo, Pango and GObject handles in std::unique_ptr aliases so that each one is released
 * by its matching destroy, free or unref call. The deleter overload that runs is chosen by the
 * pointer type in the alias.
 */
#pragma once
// Owning smart pointers for the Cairo, Pango and GLib objects the graphics layer creates,
// so that every early return and exception releases them.

#include <cairo.h>
#include <glib-object.h>
#include <pango/pango.h>

#include <memory>

namespace kokit::fw::detail {

struct CairoDeleter {
    void operator()(cairo_t* p) const { cairo_destroy(p); }
    void operator()(cairo_surface_t* p) const { cairo_surface_destroy(p); }
    void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
    void operator()(cairo_path_t* p) const { cairo_path_destroy(p); }
};

struct PangoDeleter {
    void operator()(PangoFontDescription* p) const { pango_font_description_free(p); }
    void operator()(PangoAttrList* p) const { pango_attr_list_unref(p); }
    void operator()(PangoLayoutIter* p) const { pango_layout_iter_free(p); }
};

// Takes a gpointer, so one deleter serves any GObject, including PangoLayout and the void-typed
// handles that hold the font map and context.
struct GObjectDeleter {
    void operator()(gpointer p) const { g_object_unref(p); }
};

using CairoPtr = std::unique_ptr<cairo_t, CairoDeleter>;
using CairoSurfacePtr = std::unique_ptr<cairo_surface_t, CairoDeleter>;
using CairoPatternPtr = std::unique_ptr<cairo_pattern_t, CairoDeleter>;
using CairoPathPtr = std::unique_ptr<cairo_path_t, CairoDeleter>;
using FontDescriptionPtr = std::unique_ptr<PangoFontDescription, PangoDeleter>;
using AttrListPtr = std::unique_ptr<PangoAttrList, PangoDeleter>;
using LayoutIterPtr = std::unique_ptr<PangoLayoutIter, PangoDeleter>;
using PangoLayoutPtr = std::unique_ptr<PangoLayout, GObjectDeleter>;

} // namespace kokit::fw::detail
