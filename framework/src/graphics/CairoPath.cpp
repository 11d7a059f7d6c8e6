/*
 * Converts between TPathData and a Cairo context's current path. AppendPath replays the stored
 * points as Cairo path commands. CurrentPath walks Cairo's copied path data and rebuilds a
 * TPathData from it.
 */
#include "CairoPath.h"

#include "CairoHandles.h"

namespace kokit::fw::detail {

void AppendPath(cairo_t* cr, const TPathData& path) {
    const std::vector<TPathPoint>& points = path.Elements();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const TPointF p = points[i].Point;
        switch (points[i].Kind) {
        case TPathPointKind::MoveTo:
            cairo_move_to(cr, p.X, p.Y);
            break;
        case TPathPointKind::LineTo:
            cairo_line_to(cr, p.X, p.Y);
            break;
        case TPathPointKind::CurveTo:
            // A CurveTo entry uses the next two points as its second control point and its end. If
            // fewer than two points follow, nothing is drawn and the skip below ends the loop.
            if (i + 2 < points.size()) {
                const TPointF c2 = points[i + 1].Point, end = points[i + 2].Point;
                cairo_curve_to(cr, p.X, p.Y, c2.X, c2.Y, end.X, end.Y);
            }
            i += 2;
            break;
        case TPathPointKind::Close:
            cairo_close_path(cr);
            break;
        }
    }
}

TPathData CurrentPath(cairo_t* cr) {
    TPathData result;
    CairoPathPtr path(cairo_copy_path(cr));
    // If Cairo cannot copy the path, an empty TPathData is returned; the copy is still released by
    // CairoPathPtr.
    if (path->status != CAIRO_STATUS_SUCCESS) return result;
    // Each header's length counts the header and its points, so the loop steps past them together.
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t* d = &path->data[i];
        // Entry k after the header holds the k-th point: 1 for moves and lines, 1 to 3 for curves.
        const auto point = [d](int k) { return TPointF{float(d[k].point.x), float(d[k].point.y)}; };
        switch (d->header.type) {
        case CAIRO_PATH_MOVE_TO:
            result.MoveTo(point(1));
            break;
        case CAIRO_PATH_LINE_TO:
            result.LineTo(point(1));
            break;
        case CAIRO_PATH_CURVE_TO:
            result.CurveTo(point(1), point(2), point(3));
            break;
        case CAIRO_PATH_CLOSE_PATH:
            result.ClosePath();
            break;
        }
    }
    return result;
}

} // namespace kokit::fw::detail
