#pragma once
// Picks the backend for a program that wants real windows.

#include <kokit/framework/Platform.h>

#include <memory>

namespace kokit::fw {

/// The SDL backend when a display can be reached (DISPLAY or WAYLAND_DISPLAY set and
/// SDL starts a real video driver, not "dummy" or "offscreen"); nullptr otherwise, so
/// that the caller can choose another way (for example headless rendering). Its open-
/// file dialog is the desktop's (zenity) where there is one, else the in-app chooser.
std::unique_ptr<IPlatform> CreateDefaultPlatform();

/// Whether CreateDefaultPlatform would give a real backend now.
bool DisplayAvailable();

} // namespace kokit::fw
