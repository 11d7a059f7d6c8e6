#pragma once
// Moves paths between TPathData and Cairo.

#include <kokit/framework/PathData.h>

#include <cairo.h>

namespace kokit::fw::detail {

/// Appends the path to the context's current path.
void AppendPath(cairo_t* cr, const TPathData& path);
/// The context's current path (in user coordinates) as TPathData.
TPathData CurrentPath(cairo_t* cr);

} // namespace kokit::fw::detail
