// PKokit: the demonstration program of the Kokit components.
//
//   PKokit                      opens the main screen in a window
//   PKokit --screenshots DIR    renders every screen to DIR/Form1.png … Form30.png

#include "Screenshots.h"
#include "Unit1.h"
#include "screens/MediaSamples.h"

#include <kokit/framework/Application.h>
#include <kokit/framework/Camera.h>
#include <kokit/framework/FormatSettings.h>
#include <kokit/framework/backend/DefaultPlatform.h>
#include <kokit/framework/backend/HeadlessPlatform.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

using namespace kokit::fw;

namespace {

void SetProcessFormats() {
    TFormatSettings& s = FormatSettings();
    s.ShortDateFormat = "yyyy-mm-dd";
    s.LongDateFormat = "yyyy-mm-dd";
    s.ShortTimeFormat = "hh:nn:ss";
    s.LongTimeFormat = "hh:nn:ss";
    s.DateSeparator = '-';
    s.TimeSeparator = ':';
}

/// Debug builds list the components nobody freed, as a memory-leak report would.
void ReportUnreleased() {
    for (const auto& [name, count] : UnreleasedComponents())
        std::fprintf(stderr, "PKokit: unreleased at exit: %d × %s\n", count, name.c_str());
}

int Usage(const char* program) {
    std::fprintf(stderr, "usage: %s [--screenshots DIR]\n", program);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string screenshotDir;
    if (argc == 3 && std::strcmp(argv[1], "--screenshots") == 0)
        screenshotDir = argv[2];
    else if (argc != 1)
        return Usage(argv[0]);

    SetProcessFormats();
    // Without a camera (or with KOKIT_CAMERA=synthetic) the scanner shows a moving sample
    // holding a QR code.
    SetSyntheticCameraRenderer(pkokit::MovingQrSample(pkokit::kScanSampleText));
    int status = 0;
    {
        std::unique_ptr<IPlatform> platform;
        if (screenshotDir.empty()) platform = CreateDefaultPlatform();
        if (!platform) {
            if (screenshotDir.empty()) {
                std::fprintf(stderr, "PKokit: no display found. Run it from a desktop session "
                                     "or under Xvfb, or use --screenshots DIR.\n");
                return 1;
            }
            platform = std::make_unique<THeadlessPlatform>();
        }
        TApplication application(std::move(platform));
        pkokit::Form1 = application.CreateForm<pkokit::TForm1>();
        if (!screenshotDir.empty()) {
            status = pkokit::SaveScreenshots(screenshotDir) ? 0 : 1;
        } else {
            pkokit::Form1->Show();
            application.Run();
        }
        pkokit::Form1 = nullptr;
    }
    ReportUnreleased();
    return status;
}
