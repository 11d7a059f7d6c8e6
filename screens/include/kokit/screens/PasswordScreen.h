#pragma once
// What the two pattern lock screens share: the verification and capture rules, the
// optional limit on wrong patterns, the links and cancelling. A screen calls
// PatternEntered with each completed pattern; the rules decide whether it answers and
// closes or shows "密码错误" and waits for the next try.

#include <kokit/screens/KoScreen.h>

#include <kokit/framework/Text.h>

#include <functional>
#include <string>

namespace kokit {

/// A procedure of one string (the verified pattern).
using TPasswordEvent = std::function<void(const std::string& APassword)>;

class TKoPasswordScreen : public TKoModalScreen<std::string> {
public:
    static constexpr char WrongPasswordText[] = "密码错误";

    using TKoModalScreen::TKoModalScreen;

    // Set by the component that opens the screen.
    std::string RightPassword;           ///< empty: capture mode
    TPasswordEvent DoMyJob;              ///< verification mode: called with the match
    fw::TNotifyEvent FForgotPasswordProc, FSwitchUsers;
    /// Wrong patterns a verification accepts before it gives up (0: no limit); giving
    /// up closes the screen, calls FTooManyAttempts and answers Cancel.
    int MaxAttempts = 0;
    fw::TNotifyEvent FTooManyAttempts;

    /// The last completed pattern (emptied when the screen answers).
    const std::string& ResultPassword() const { return FResultPassword; }

    fw::TText* Text1 = nullptr; ///< the prompt
    fw::TText* Text2 = nullptr; ///< the user name

protected:
    /// A completed pattern. Capture mode answers it (OK) and closes; verification calls
    /// DoMyJob with a match and closes, or shows "密码错误" and stays.
    void PatternEntered(const std::string& pattern);
    /// A link: without a handler nothing happens; else the handler runs (sender: the
    /// link), and when closes is set the screen closes answering Cancel.
    void LinkClicked(fw::TComponent* link, const fw::TNotifyEvent& handler, bool closes);
    /// Escape and the phone's Back key close the screen answering Cancel.
    void HandleBackKey(int& Key);
    void ClosingStarted() override { FResultPassword.clear(); }

private:
    void WrongPattern();

    std::string FResultPassword;
    int FWrongAttempts = 0;
};

} // namespace kokit
