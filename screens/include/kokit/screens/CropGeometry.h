#pragma once
// The geometry of the picture cropper, apart from its window: fitting a picture into the
// window, the picture region a selection covers, keeping the selection on the picture,
// and keeping a picture larger than the window over the whole window.

#include <kokit/framework/Types.h>

namespace kokit::crop {

/// The smallest width and height a selection keeps.
inline constexpr float MinSelection = 10;

/// The picture's control in a client area: centred, as large as fits but never larger
/// than the picture itself. Empty for an empty picture or client area.
fw::TRectF FitPicture(fw::TSizeF picture, fw::TSizeF client);

/// The region of the picture's pixels under selection, for a picture of pictureSize
/// pixels stretched over control (both rectangles in window units). It is not limited
/// to the picture; empty when the control has no area.
fw::TRectF SourceRegion(fw::TSizeF pictureSize, const fw::TRectF& control, const fw::TRectF& selection);

/// Moves the selection's edges onto the picture's edges that lie inside the client area
/// and that the selection crosses, keeping it at least MinSelection high and wide.
fw::TRectF KeepOnPicture(fw::TRectF selection, const fw::TRectF& picture, fw::TSizeF client);

/// Along one axis: a picture larger than the client keeps the client covered (no gap at
/// either end); a smaller one is centred when centre is set, else left where it is.
float CoverOrCentre(float position, float size, float client, bool centre);

} // namespace kokit::crop
