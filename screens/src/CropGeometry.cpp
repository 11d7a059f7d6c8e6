/*
 * Geometry helpers for cropping a picture shown in a client area, all free functions with no
 * shared state. FitPicture centres the picture and scales it down to fit but never up.
 * SourceRegion maps a selection in window units back to picture pixels. KeepOnPicture pulls a
 * selection onto the picture's on-screen rectangle, one axis at a time, with a minimum size per
 * axis. CoverOrCentre places one axis of content so that it either covers the client or is
 * centred.
 */
#include <kokit/screens/CropGeometry.h>

#include <algorithm>
#include <cmath>

namespace kokit::crop {

using fw::TRectF;
using fw::TSizeF;

TRectF FitPicture(TSizeF picture, TSizeF client) {
    const float w = picture.Width, h = picture.Height, W = client.Width, H = client.Height;
    if (w <= 0 || h <= 0 || W <= 0 || H <= 0) return {};
    float cw, ch;
    // The wider ratio decides which side is bound. For example, an 800x400 picture in a 400x400
    // client has 2 > 1, so cw = 400, ch = 200 and the top is (400 - 200) / 2 = 100. A picture
    // smaller than the client keeps its own size.
    if (w / h > W / H) {
        cw = w > W ? W : w;
        ch = cw * h / w;
    } else {
        ch = h > H ? H : h;
        cw = ch * w / h;
    }
    return {fw::TPointF{(W - cw) / 2, (H - ch) / 2}, cw, ch};
}

TRectF SourceRegion(TSizeF pictureSize, const TRectF& control, const TRectF& selection) {
    const float w = pictureSize.Width, h = pictureSize.Height;
    const float cw = control.Width(), ch = control.Height();
    if (cw <= 0 || ch <= 0 || w <= 0 || h <= 0) return {};
    // For example, a 1000x500 picture in a 500x500 control gives h/ch = 1 and w/cw = 2, so d = 2.
    // The bands branch then picks oy = round((500 - 250) / 2) = 125 and leaves ox at 0.
    const float d = std::max(h / ch, w / cw); // picture pixels per window unit
    float ox = 0, oy = 0;                     // letter-box bands of a picture that does not fill its control
    if (h / ch >= w / cw) ox = std::round((cw - w / d) / 2);
    else oy = std::round((ch - h / d) / 2);
    // The offset inside the control is truncated and has the band removed before it is scaled by
    // d, so a selection touching the band's edge maps to picture coordinate 0.
    const float x = std::trunc(selection.Left - control.Left) - ox;
    const float y = std::trunc(selection.Top - control.Top) - oy;
    return {fw::TPointF{x * d, y * d}, std::trunc(d * selection.Width()), std::trunc(d * selection.Height())};
}

namespace {
/// One axis of KeepOnPicture: [start, start + size) against the picture's [pStart, pEnd).
void KeepAxis(float& start, float& size, float pStart, float pEnd, float client) {
    // The start is clamped only when the picture begins inside the client. The size shrinks by the
    // overhang, so the selection's far edge stays where it was.
    if (pStart > 0 && pStart > start) {
        size -= pStart - start;
        start = pStart;
    }
    // When too little room is left before the picture's end, the selection moves back so that it
    // ends exactly at pEnd with MinSelection size.
    if (pEnd < client && start + size > pEnd) {
        const float c = pEnd - start;
        if (c < MinSelection) {
            start = pEnd - MinSelection;
            size = MinSelection;
        } else {
            size = c;
        }
    }
    // Whatever happened above, neither axis ends below MinSelection.
    size = std::max(size, MinSelection);
}
} // namespace

TRectF KeepOnPicture(TRectF selection, const TRectF& picture, TSizeF client) {
    float x = selection.Left, y = selection.Top, w = selection.Width(), h = selection.Height();
    KeepAxis(x, w, picture.Left, picture.Right, client.Width);
    KeepAxis(y, h, picture.Top, picture.Bottom, client.Height);
    return {fw::TPointF{x, y}, w, h};
}

float CoverOrCentre(float position, float size, float client, bool centre) {
    // Content larger than the client must leave no gap at either end. For example, size 500,
    // client 300 and position -250: since -250 + 500 = 250 <= 300, the result is -200.
    if (size > client) {
        if (position > 0) return 0;
        if (position + size <= client) return client - size;
        return position;
    }
    return centre ? (client - size) / 2 : position;
}

} // namespace kokit::crop
