#include "Screenshots.h"

#include "ScreenCatalog.h"
#include "Unit1.h"

#include <kokit/framework/Application.h>
#include <kokit/framework/Bitmap.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace pkokit {

using namespace kokit::fw;

namespace {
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

bool SaveScreenshots(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "PKokit: cannot create %s: %s\n", folder.c_str(),
                     error.message().c_str());
        return false;
    }
    const std::filesystem::path dir = folder;
    if (!Form1 || !Save(*Form1, dir / "Form1.png")) return false;
    for (int n = kFirstScreen; n <= kLastScreen; ++n) {
        TCommonCustomForm* screen = OpenScreen(n);
        Application()->ProcessMessages();
        if (!Save(*screen, dir / ("Form" + std::to_string(n) + ".png"))) return false;
        screen->Close();
    }
    return true;
}

} // namespace pkokit
