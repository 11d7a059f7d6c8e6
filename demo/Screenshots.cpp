/*
 * Renders the main form and then each demo screen, in number order, to PNG files in a folder, and
 * closes each screen after saving it. For screens listed in kOpenedPictures it also taps the named
 * entry with simulated mouse events. It then lets 800 ms pass, either through the caller's settle
 * function or by running the message loop in real time, and saves a second "-open" picture. The
 * first failure stops the run with false.
 */
#include "Screenshots.h"

#include "ScreenCatalog.h"
#include "Unit1.h"

#include <kokit/framework/Application.h>
#include <kokit/framework/Bitmap.h>
#include <kokit/framework/Clock.h>
#include <kokit/framework/Control.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace pkokit {

using namespace kokit::fw;

namespace {

/// Screens whose entries open an overlay, and the entry whose overlay their second
/// picture (FormN-open.png) shows.
struct TOpenedPicture {
    int Screen;
    const char* Entry;
};
// OpenedEntry returns the first match, so each screen lists at most one entry.
constexpr TOpenedPicture kOpenedPictures[] = {
    {7, "Text5"},       {8, "Text9"},       {12, "KoButton1"},  {13, "KoButton1"},
    {14, "KoButton1"},  {15, "KoButton35"}, {16, "KoButton35"}, {17, "KoButton35"},
    {18, "KoButton35"}, {19, "KoButton4"},  {21, "KoButton35"}, {22, "KoButton35"},
};
/// Long enough for every overlay to slide or fade in and for pictures to arrive.
constexpr TTimeMs kSettleMs = 800;

// The move comes before the press and the release, so the control sees the pointer arrive. All
// three events use the centre of the control's absolute rectangle.
void Tap(TCommonCustomForm& form, const TControl& control) {
    const TPointF at = control.AbsoluteRect().Center();
    form.MouseMove({}, at.X, at.Y);
    form.MouseDown(TMouseButton::Left, {}, at.X, at.Y);
    form.MouseUp(TMouseButton::Left, {}, at.X, at.Y);
}

// Handles messages until the clock reaches the deadline, waiting at most the time that is left.
// With Now 1000 and ms 800, it runs until 1800.
void SettleInRealTime(TTimeMs ms) {
    const TTimeMs until = Clock().Now() + ms;
    for (TTimeMs now = Clock().Now(); now < until; now = Clock().Now())
        Application()->HandleMessage(until - now);
}

const char* OpenedEntry(int screen) {
    for (const TOpenedPicture& p : kOpenedPictures)
        if (p.Screen == screen) return p.Entry;
    return nullptr;
}

// The whole form is invalidated so the render repaints everything. Errors from rendering or
// writing become a message and false.
bool Save(TCommonCustomForm& form, const std::filesystem::path& file) {
    try {
        form.InvalidateAll();
        form.Render().SaveToFile(file.string());
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "PKokit: cannot write %s: %s\n", file.string().c_str(), e.what());
        return false;
    }
}
} // namespace

bool SaveScreenshots(const std::string& folder, const TSettle& settle) {
    std::error_code error;
    // create_directories also succeeds when the folder already exists.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "PKokit: cannot create %s: %s\n", folder.c_str(),
                     error.message().c_str());
        return false;
    }
    const std::filesystem::path dir = folder;
    // With no Form1, nothing is written and the run fails.
    if (!Form1 || !Save(*Form1, dir / "Form1.png")) return false;
    for (int n = kFirstScreen; n <= kLastScreen; ++n) {
        TCommonCustomForm* screen = OpenScreen(n);
        // Lets the newly shown screen handle its pending messages before it is rendered.
        Application()->ProcessMessages();
        const std::string name = "Form" + std::to_string(n);
        if (!Save(*screen, dir / (name + ".png"))) return false;
        if (const char* entry = OpenedEntry(n)) {
            // The entry is found by component name; a missing name or a non-control fails the
            // whole run.
            auto* control = dynamic_cast<TControl*>(screen->FindComponent(entry));
            if (!control) {
                std::fprintf(stderr, "PKokit: screen %d has no entry %s\n", n, entry);
                return false;
            }
            Tap(*screen, *control);
            if (settle) settle(kSettleMs);
            else SettleInRealTime(kSettleMs);
            if (!Save(*screen, dir / (name + "-open.png"))) return false;
        }
        // Closing keeps the weak reference in the catalog, so a later OpenScreen would show this
        // same screen again.
        screen->Close();
    }
    return true;
}

} // namespace pkokit
