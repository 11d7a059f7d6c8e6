#pragma once
// PKokit's main form as the program starts it, over a fresh application directory:
// headless for the screens' tests, and in a real window on the test display for the
// end-to-end checks.

#include "Unit1.h"

#include "library/core/TempAppDir.h"
#include "support/RealWindow.h"

#include <kokit/framework/backend/HeadlessApplication.h>

#include <gtest/gtest.h>

namespace pkokit::test {

class HeadlessMainFormTest : public ::testing::Test {
protected:
    HeadlessMainFormTest() {
        Form1 = Headless.App().CreateForm<TForm1>();
        Form1->Show();
        Headless.ProcessMessages();
    }
    ~HeadlessMainFormTest() override { Form1 = nullptr; }

    // Declared first: the application's forms are gone before their directory goes.
    kokit::test::TTempAppDir AppDir;
    kokit::fw::THeadlessApplication Headless;
};

/// The main window shown at a fixed place; MainOnScreen is where it lies on the screen.
class RealMainWindowTest : public kokit::fw::test::RealApplicationTest {
protected:
    static constexpr kokit::fw::TPointF kMainWindowPlace{40, 40};

    void SetUp() override {
        RealApplicationTest::SetUp();
        if (NoWindow()) return;
        Form1 = App->CreateForm<TForm1>();
        Form1->Show();
        Form1->Handle()->SetPosition(kMainWindowPlace);
        ASSERT_TRUE(WaitForWindow("Form1", MainOnScreen)) << "PKokit's main window did not appear";
    }
    void TearDown() override {
        Form1 = nullptr;
        App.reset(); // the forms go before their directory does
    }

    kokit::test::TTempAppDir AppDir;
    kokit::fw::test::TScreenRect MainOnScreen;
};

} // namespace pkokit::test
