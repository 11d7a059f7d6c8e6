#pragma once
// Renders PKokit's screens without a display, for people without one and for the README.

#include <kokit/framework/Clock.h>

#include <functional>
#include <string>

namespace pkokit {

/// Lets the application run for a span of its time (animations, workers, pictures
/// arriving); by default the loop is served for that much real time.
using TSettle = std::function<void(kokit::fw::TTimeMs)>;

/// Writes the main screen and every demonstration screen to folder/Form1.png …
/// folder/Form30.png, and for the dialog screens a second picture with a dialog open
/// (folder/FormN-open.png). Needs a running (headless) application. Returns false and
/// says why on stderr when a file cannot be written.
bool SaveScreenshots(const std::string& folder, const TSettle& settle = {});

} // namespace pkokit
