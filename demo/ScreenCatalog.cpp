/*
 * Holds a fixed table of screen titles and heights for screens 2 … 30, and weak references to the
 * screens already created. OpenScreen asks OpenedScreen for an existing screen. Only when that
 * reference is empty does it create one with CreateDemoScreen, owned by the application. It then
 * shows the screen either way. ScreenInfo checks numbers for both functions and throws
 * std::out_of_range outside 2 … 30.
 */
#include "ScreenCatalog.h"

#include "DemoScreen.h"

#include <kokit/framework/Application.h>

#include <array>
#include <stdexcept>

namespace pkokit {

using namespace kokit::fw;

namespace {
// Client heights for the table below; several screens share each value.
constexpr float kTallest = 800, kTall = 752, kTaller = 772, kMedium = 728, kShort = 612,
                kShorter = 624, kCompact = 660, kStandard = 708;

// 29 rows in screen order: row 0 is screen 2 and row 28 is screen 30.
const std::array<TScreenInfo, kLastScreen - kFirstScreen + 1> kScreens{{
    {"KoButton功能展示", kTallest},
    {"KoButton功能展示", kStandard},
    {"KoButton功能展示", kTall},
    {"KoImage功能展示", kTaller},
    {"KoText1功能展示", kMedium},
    {"KoDialogWait功能展示", kShort},
    {"KoDialogToast功能展示", kShorter},
    {"KoArc功能展示", kStandard},
    {"KoSignaturePad功能展示", kStandard},
    {"KoDialogSignaturePad功能展示", kStandard},
    {"KoDialogMessage功能展示", kStandard},
    {"KoDialogInput功能展示", kStandard},
    {"KoDialogAsk功能展示", kStandard},
    {"KoDialogCalendar功能展示", kStandard},
    {"KoDialogSlideSelect功能展示", kStandard},
    {"KoDialogSelectList功能展示", kStandard},
    {"KoDialogMultiSelectList功能展示", kStandard},
    {"KoPopupMenu功能展示", kStandard},
    {"KoScan功能展示", kStandard},
    {"KoDialogDownLoadProgress功能展示", kStandard},
    {"KoDialogAdvertisementBitmap功能展示", kStandard},
    {"KoSqlite功能展示", kStandard},
    {"KoHint功能展示", kStandard},
    {"KoDialogHistorySelectList功能展示", kCompact},
    {"KoGesturePassword功能展示", kStandard},
    {"KoGraphicsPassword功能展示", kStandard},
    {"KoViewAImage功能展示", kStandard},
    {"KoNumericKeypad功能展示", kStandard},
    {"KoGetACustomPic功能展示", kStandard},
}};

/// Form2 … Form30: weak, so that a screen freed with the application is simply gone.
std::array<TWeakRef<TCommonCustomForm>, kLastScreen + 1>& OpenedScreens() {
    // Indexed directly by screen number, so the array has 31 slots and slots 0 and 1 are never
    // filled.
    static std::array<TWeakRef<TCommonCustomForm>, kLastScreen + 1> screens;
    return screens;
}
} // namespace

// The number minus kFirstScreen gives the row: screen 2 reads row 0 and screen 30 reads row 28.
const TScreenInfo& ScreenInfo(int number) {
    if (number < kFirstScreen || number > kLastScreen)
        throw std::out_of_range("PKokit has no screen " + std::to_string(number));
    return kScreens[std::size_t(number - kFirstScreen)];
}

TCommonCustomForm* OpenedScreen(int number) {
    // Called only for its throw on a bad number; the result is discarded.
    ScreenInfo(number); // validates the number
    return OpenedScreens()[std::size_t(number)].Get();
}

TCommonCustomForm* OpenScreen(int number) {
    TCommonCustomForm* screen = OpenedScreen(number);
    if (!screen) {
        screen = CreateDemoScreen(number, Application());
        // If the application later frees the screen, the weak reference becomes empty and the next
        // opening creates a fresh screen.
        OpenedScreens()[std::size_t(number)] = screen;
    }
    screen->Show();
    return screen;
}

} // namespace pkokit
