/*
 * Tests TKoMobileBars, which sizes a form's title bar from the system bar insets, and the per-form
 * TFormMobileBars entry that FormMobileBars returns. The fixture builds a headless form with a
 * title bar 80 high and 7 units of top padding, so each test can see the component overwrite them.
 * SendInsets posts an insets change carrying the system top and bottom insets plus the bottom
 * inset of bars that take touches. The insets are read through static accessors and are reset
 * whenever a component is constructed, so tests that compare them start a fresh component first.
 */
#include <kokit/media/KoMobileBars.h>

#include <kokit/framework/Form.h>
#include <kokit/framework/Rectangle.h>
#include <kokit/framework/backend/HeadlessApplication.h>

#include <gtest/gtest.h>

namespace kokit {
namespace {

using fw::TRectF;

struct BarsFixture : ::testing::Test {
    fw::THeadlessApplication app;
    fw::TForm* form = app.App().CreateForm<fw::TForm>();
    fw::TRectangle* titleBar = new fw::TRectangle(form);

    BarsFixture() {
        titleBar->SetParent(form);
        titleBar->SetHeight(80);
        titleBar->SetPadding({0, 7, 0, 0});
    }
    // The first rectangle carries the system bar insets and the second the tappable ones; only Top
    // and Bottom are filled.
    void SendInsets(float top, float bottom, float tappableBottom) {
        PostInsetsChange(*form, {TRectF{0, top, 0, bottom}, TRectF{0, 0, 0, tappableBottom}});
    }
};

TEST_F(BarsFixture, DesktopGivesTheTitleBarNoPaddingAndStandardHeight) {
    TKoMobileBars bars(form);
    bars.SetTitleBar(titleBar);
    // No insets have arrived, so the desktop layout applies: no top padding and the standard
    // height of 50.
    bars.SetMobileBar();
    EXPECT_EQ(titleBar->Padding().Top, 0);
    EXPECT_EQ(titleBar->Height(), 50);
    EXPECT_EQ(bars.Version(), "(2023-03-16)2.9.0");
}

TEST_F(BarsFixture, FirstSettledTopInsetIsKeptAndLaterOnesIgnored) {
    TKoMobileBars bars(form);
    bars.SetTitleBar(titleBar);
    SendInsets(24, 0, 0);
    EXPECT_EQ(titleBar->Padding().Top, 24);
    // Standard height 50 plus the 24 inset gives 74.
    EXPECT_EQ(titleBar->Height(), 74);
    SendInsets(30, 0, 0);
    EXPECT_EQ(titleBar->Padding().Top, 24);
    EXPECT_EQ(TKoMobileBars::TopInset(), 24);
    // A new component starts the process-wide values over.
    TKoMobileBars other(form);
    EXPECT_EQ(TKoMobileBars::TopInset(), 0);
}

TEST_F(BarsFixture, BottomInsetCountsOnlyForBarsThatTakeNoTouches) {
    TKoMobileBars bars(form);
    SendInsets(24, 48, 48);
    EXPECT_EQ(TKoMobileBars::TappableBottomInset(), 48);
    // The navigation bar is fully tappable (48 of 48), so it is not counted as a bottom inset.
    EXPECT_EQ(TKoMobileBars::BottomInset(), 0);

    // A fresh component resets the static values, so the previous case's 48 cannot leak into this
    // check.
    TKoMobileBars fresh(form);
    SendInsets(24, 20, 0);
    EXPECT_EQ(TKoMobileBars::BottomInset(), 20);
}

TEST_F(BarsFixture, InsetsOfAnotherFormAreIgnored) {
    TKoMobileBars bars(form);
    auto* other = app.App().CreateForm<fw::TForm>();
    // The call names another form as the sender, so the entry for this form keeps a zero top
    // inset.
    FormMobileBars(form)->InsetsChanged(*other, {TRectF{0, 24, 0, 0}, {}});
    EXPECT_EQ(FormMobileBars(form)->Insets().Top, 0);
}

TEST_F(BarsFixture, ColoursZeroKeepStoredOnesAndVisibleLeavesTitleBarAlone) {
    TKoMobileBars bars(form);
    bars.SetTitleBar(titleBar);
    // The two colours go to the status bar and the navigation bar, and both are stored.
    bars.SetMobileBar(nullptr, 0xFF000000, 0xFF112233);
    EXPECT_EQ(bars.StatusBarBackgroundColor(), 0xFF000000u);
    EXPECT_EQ(bars.MobileBars()->NavigationBarBackgroundColor(), 0xFF112233u);
    // Zero means keep the stored colour, not set it to transparent.
    bars.SetMobileBar(nullptr, 0, 0);
    EXPECT_EQ(bars.StatusBarBackgroundColor(), 0xFF000000u);
    EXPECT_EQ(bars.NavigationBarBackgroundColor(), 0xFF112233u);

    titleBar->SetHeight(80);
    // With Visible the title bar is left at the height the test set.
    bars.SetVisibility(TStatusBarVisibility::Visible);
    bars.SetMobileBar();
    EXPECT_EQ(titleBar->Height(), 80);
}

TEST_F(BarsFixture, NavigationColourReachesThePlatformServiceOncePerChange) {
    int calls = 0;
    // The service only counts calls; a second set with the same colour must not reach it again.
    SetNavigationBarColorService([&](fw::TCommonCustomForm&, fw::TAlphaColor) { ++calls; });
    TKoMobileBars bars(form);
    bars.SetNavigationBarBackgroundColor(0xFF00FF00);
    bars.SetNavigationBarBackgroundColor(0xFF00FF00);
    // Clearing the service keeps later tests from calling a lambda that captured this test's local
    // counter.
    SetNavigationBarColorService({});
    EXPECT_EQ(calls, 1);
}

TEST_F(BarsFixture, ResizeHandlerIsInstalledOnlyWhereNoneExistsAndRemovedWithTheComponent) {
    {
        // The component lives only inside this block, so its destruction can be checked right
        // after.
        TKoMobileBars bars(form);
        bars.SetTitleBar(titleBar);
        ASSERT_TRUE(form->OnResize);
        form->OnResize(form);
        EXPECT_EQ(titleBar->Height(), 50);
    }
    // Destroying the component removes both handlers it installed.
    EXPECT_FALSE(form->OnResize);
    EXPECT_FALSE(FormMobileBars(form)->OnInsetsChange);

    bool own = false;
    // With a handler already present, the new component must leave it in place.
    form->OnResize = [&](fw::TComponent*) { own = true; };
    TKoMobileBars bars(form);
    form->OnResize(form);
    EXPECT_TRUE(own);
}

TEST_F(BarsFixture, RegistryEntryIsPerFormAndCopiesOnlyFromItsOwnClass) {
    TFormMobileBars* entry = FormMobileBars(form);
    EXPECT_EQ(FormMobileBars(form), entry);
    // A null form has no entry.
    EXPECT_EQ(FormMobileBars(nullptr), nullptr);

    auto* other = app.App().CreateForm<fw::TForm>();
    FormMobileBars(other)->SetStatusBarBackgroundColor(0xFF123456);
    FormMobileBars(other)->SetVisibility(TStatusBarVisibility::Invisible);
    // Assign copies the stored colour and visibility from another entry of the same class.
    entry->Assign(*FormMobileBars(other));
    EXPECT_EQ(entry->StatusBarBackgroundColor(), 0xFF123456u);
    EXPECT_EQ(entry->Visibility(), TStatusBarVisibility::Invisible);
    // Assigning from a rectangle is refused with EInvalidAssignment.
    EXPECT_THROW(entry->Assign(*titleBar), EInvalidAssignment);
}

} // namespace
} // namespace kokit
