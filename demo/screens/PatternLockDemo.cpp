/*
 * Sets up lock components for the two lock-screen demonstrations, and turns the lock screen's
 * result into either a pattern callback or a cancel message.
 */
#include "PatternLockDemo.h"

#include <kokit/framework/Application.h>

namespace pkokit {

using namespace kokit;
using namespace kokit::fw;

namespace {
constexpr char kCancelled[] = "你取消了操作";

void PrepareLock(TKoPasswordComponent& lock, const std::string& prompt, const std::string& rightPassword) {
    lock.SetUseName(kDemoUserName);
    lock.SetNoteMessage(prompt);
    lock.SetRightPassword(rightPassword);
}
} // namespace

// Capture and verification differ only in the right password they give the lock.
void PrepareCapture(TKoPasswordComponent& lock, const std::string& prompt) {
    PrepareLock(lock, prompt, "");
}

void PrepareVerification(TKoPasswordComponent& lock, const std::string& prompt) {
    PrepareLock(lock, prompt, kDemoPattern);
}

TKoPasswordScreen::TResultProc CaptureAnswer(std::function<void(const std::string&)> onPattern) {
    return [onPattern = std::move(onPattern)](TModalResult result, const std::string& pattern) {
        // Any result other than mrOk counts as cancelled.
        if (result != mrOk)
            ShowMessage(kCancelled);
        else
            onPattern(pattern);
    };
}

} // namespace pkokit
