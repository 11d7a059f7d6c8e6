#pragma once
// Renders PKokit's screens without a display, for people without one and for the README.

#include <string>

namespace pkokit {

/// Writes the main screen and every demonstration screen to folder/Form1.png …
/// folder/Form30.png. Needs a running (headless) application. Returns false and says why
/// on stderr when a file cannot be written.
bool SaveScreenshots(const std::string& folder);

} // namespace pkokit
