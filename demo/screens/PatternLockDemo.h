#pragma once
// What the two lock-screen demonstrations (the gesture and the picture pattern) share:
// the demonstration user and pattern, and the capture and verification set-ups their
// entries open the lock screen with.

#include <kokit/screens/KoPasswordComponent.h>
#include <kokit/screens/PasswordScreen.h>

#include <functional>
#include <string>

namespace pkokit {

/// The pattern the demonstration screens accept (cells numbered 1 to 9).
inline constexpr char kDemoPattern[] = "85247";
/// The user name the demonstration lock screens show.
inline constexpr char kDemoUserName[] = "Kokit 演示用户";

/// Capture mode: the next screen of lock answers whatever pattern is drawn.
void PrepareCapture(kokit::TKoPasswordComponent& lock, const std::string& prompt);

/// Verification of kDemoPattern: the next screen of lock accepts only that pattern.
void PrepareVerification(kokit::TKoPasswordComponent& lock, const std::string& prompt);

/// The answer procedure of a capture: onPattern receives the pattern drawn; a cancelled
/// screen says so in a message instead.
kokit::TKoPasswordScreen::TResultProc CaptureAnswer(std::function<void(const std::string&)> onPattern);

} // namespace pkokit
