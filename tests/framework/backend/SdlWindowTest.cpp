// Real windows on a real X server (Xvfb in the test script): the pointer and keyboard
// are driven with xdotool and the screen is read back with ImageMagick's import.

#include <kokit/framework/Canvas.h>

#include "support/RealWindow.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace kokit::fw;
using namespace kokit::fw::test;

namespace {
// The client size asked for, and the size the window must have on screen.
constexpr TSizeF kFormSize{200, 150};
// Read as left, top, right, bottom, the box lies inside the 200x150 form, so points 5 px beyond
// its corners still fall on the form.
constexpr TRectF kBoxBounds{40, 30, 160, 120};
constexpr TAlphaColor kBoxColor = 0xFF1E88E5;

// A control that places itself at kBoxBounds in its parent and fills its whole local rectangle
// with kBoxColor, so one screenshot pixel shows whether painting reached the screen.
class TColouredBox : public TControl {
public:
    explicit TColouredBox(TFmxObject* parent) : TControl(parent) {
        SetParent(parent);
        SetBounds(kBoxBounds.Left, kBoxBounds.Top, kBoxBounds.Width(), kBoxBounds.Height());
    }

protected:
    void Paint(TCanvas& canvas) override {
        canvas.Fill().SetColor(kBoxColor);
        // At full opacity the filled pixels hold kBoxColor exactly, which the screenshot
        // comparison depends on.
        canvas.FillRect(LocalRect(), AbsoluteOpacity());
    }
};

class SdlWindow : public RealWindowFixture {
protected:
    void SetUp() override {
        // Set before the base SetUp runs so the form is created at this size.
        ClientSize = kFormSize;
        RealWindowFixture::SetUp();
        // Without a window Box stays null.
        if (NoWindow()) return;
        Box = new TColouredBox(Form);
    }

    TColouredBox* Box = nullptr;
};
} // namespace

TEST_F(SdlWindow, ShowsTheFormAndDeliversClicksAndTheWheel) {
    EXPECT_EQ(OnScreen.Width, int(kFormSize.Width));
    EXPECT_EQ(OnScreen.Height, int(kFormSize.Height));

    const std::filesystem::path shotFile = BuildDirectory() / "sdl-window-test.png";
    const TPointF boxCentre = kBoxBounds.Center();
    TBitmap shot;
    // Screenshots repeatedly until the box centre shows kBoxColor; the last shot stays in shot for
    // the border checks and on disk for the failure message.
    const bool shown = PumpUntil([&] {
        shot = Screenshot(shotFile);
        return shot.GetPixel(int(boxCentre.X), int(boxCentre.Y)) == kBoxColor;
    });
    ASSERT_TRUE(shown) << "the box's colour never reached the screen; last screenshot: " << shotFile;
    // Both corner probes lie 5 px outside the box and must show the form's white background.
    EXPECT_EQ(shot.GetPixel(int(kBoxBounds.Left) - 5, int(kBoxBounds.Top) - 5), TAlphaColors::White);
    EXPECT_EQ(shot.GetPixel(int(kBoxBounds.Right) + 5, int(kBoxBounds.Bottom) + 5), TAlphaColors::White);

    int clicks = 0;
    int wheelDelta = 0;
    Box->OnClick = [&](TComponent*) { ++clicks; };
    Box->OnMouseWheel = [&](TComponent*, TShiftState, int delta, bool& handled) {
        wheelDelta += delta;
        handled = true;
    };
    // Clicks at the box centre, placed on screen through the window's position in OnScreen.
    ASSERT_TRUE(ClickAt(OnScreen, boxCentre));
    EXPECT_TRUE(PumpUntil([&] { return clicks == 1; })) << "the click never reached OnClick";

    // X reports a wheel notch away from the user as button 4.
    ASSERT_TRUE(XdoTool({"click", "4"}));
    // One notch counts as a delta of 120.
    EXPECT_TRUE(PumpUntil([&] { return wheelDelta == 120; })) << "wheel delta " << wheelDelta;
}

TEST_F(SdlWindow, EscapeReachesTheFormsKeyUp) {
    int keyUp = 0;
    // Keeps the last key code the form saw on key up; 27 is the code expected for Escape.
    Form->OnKeyUp = [&](TComponent*, int& key, char32_t&, TShiftState) { keyUp = key; };
    ASSERT_TRUE(KeyOver(OnScreen, "Escape"));
    EXPECT_TRUE(PumpUntil([&] { return keyUp == 27; })) << "key up saw " << keyUp;
}

TEST_F(SdlWindow, DoubleClickReachesOnDblClick) {
    int clicks = 0, doubleClicks = 0;
    Box->OnClick = [&](TComponent*) { ++clicks; };
    Box->OnDblClick = [&](TComponent*) { ++doubleClicks; };
    // Two presses of button 1, 50 ms apart, over the box centre.
    ASSERT_TRUE(PointerAt(OnScreen, kBoxBounds.Center(),
                          {"click", "--repeat", "2", "--delay", "50", "1"}));
    EXPECT_TRUE(PumpUntil([&] { return doubleClicks == 1; })) << "no double click arrived";
    // The first press and release give one OnClick; the second press becomes the double click, not
    // a second click.
    EXPECT_EQ(clicks, 1) << "the first press and release stay a click";
}
