#pragma once
// The layers that stack the modal overlays of one form, shared by every dialog component
// on it: a layout "KoMyDialogCeng_ko" filling the form, holding ten layouts
// "KoMyDialogCeng_0" … "KoMyDialogCeng_9" (9 on top). An overlay asked for on a higher
// layer lies above every overlay on a lower one whatever the order of the calls; within
// one layer the newest lies on top. Layer -1 is the form itself: such an overlay lies
// above the layer container as it stood when it was shown.
//
// Use, when showing an overlay made of a dim background and a layout:
//
//     fw::TFmxObject& host = kokit::OverlayHost(*form, aZIndex); // layer or form
//     kokit::ShowOverlayOn(host, *background, *layout);
//
// Everything here runs on the main thread.

#include <kokit/framework/Types.h>

#include <string>

namespace kokit {

namespace fw {
class TComponent;
class TControl;
class TFmxObject;
class TLayout;
class TRectangle;
} // namespace fw

inline constexpr int DialogLayerCount = 10;
/// The layer number that puts an overlay directly on the form.
inline constexpr int FormLayer = -1;
/// The message shown for a layer number outside FormLayer … DialogLayerCount - 1.
inline constexpr const char* DialogLayerRangeMessage = "层的大小只是能-1到9之间的整数，含-1和9";
inline constexpr const char* DialogLayerContainerName = "KoMyDialogCeng_ko";
inline constexpr const char* DialogLayerNamePrefix = "KoMyDialogCeng_";

/// Layer index (0 … 9) of form, creating the container and its ten layers on first
/// need, and brings the container to the front of the form. Throws std::out_of_range for
/// another index.
fw::TLayout& DialogLayer(fw::TFmxObject& form, int index);

/// Where an overlay asked for on layer aZIndex goes: that layer, or the form itself for
/// FormLayer. A number outside the range shows the blocking range message and gives the
/// form.
fw::TFmxObject& OverlayHost(fw::TFmxObject& form, int aZIndex);

/// Puts an overlay's dim background and layout on host, on top of everything there, and
/// makes both visible.
void ShowOverlayOn(fw::TFmxObject& host, fw::TControl& background, fw::TControl& layout);

/// The colour and opacity that dim the form under a modal overlay.
inline constexpr fw::TAlphaColor DimBackgroundColor = 0xFF000000;
inline constexpr float DimBackgroundOpacity = 0.4f;

/// A new dim background named name, owned by form and filling it: black at 40 %, without
/// outline, taking every click so that nothing reaches the form beneath.
fw::TRectangle* CreateDimBackground(fw::TFmxObject& form, const std::string& name);

} // namespace kokit
