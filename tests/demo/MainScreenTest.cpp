/*
 * Checks PKokit's main form headless, over the fixture's fresh application directory: the order,
 * size and captions of the entry list, the bottom tab bar's check state and badges, and colours
 * counted in rendered pixels. It also covers how a tapped entry opens its screen and reuses it,
 * how drags and Back keys are treated, and that the local store is open. Each test builds its own
 * form in the fixture's constructor, so nothing carries over between tests.
 */
#include "DemoScreen.h"
#include "MainFormFixtures.h"
#include "ScreenCatalog.h"

#include <kokit/framework/Edit.h>
#include <kokit/framework/TextLayout.h>
#include <kokit/markup/CaptionMarkup.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace kokit;
using namespace kokit::fw;
using namespace pkokit;

namespace {

class MainScreen : public pkokit::test::HeadlessMainFormTest {
protected:
    // Looks up a main-form entry by component name; a failed expectation names the missing entry.
    TKoButton& Entry(const std::string& name) {
        auto* entry = dynamic_cast<TKoButton*>(Form1->FindComponent(name));
        EXPECT_NE(entry, nullptr) << name;
        return *entry;
    }
    // Unlike the other screens' fixtures, this does not advance the clock, so checks run straight
    // after the click is handled.
    void Tap(TControl& control) { Headless.Click(*Form1, control.AbsoluteRect().Center()); }
};

/// Counts pixels of a colour (within a small tolerance, for anti-aliasing) in a rect.
int CountPixels(const TBitmap& picture, const TRectF& area, TAlphaColor color) {
    // A pixel counts when each of red, green and blue lies within 16 of the target; alpha is
    // ignored. With a target red of 200, reds from 184 to 216 pass.
    constexpr int kTolerance = 16;
    int count = 0;
    // Rows and columns are half-open, and float edges are truncated. An area from Left 10.7 to
    // Right 20.5 covers x 10 to 19.
    for (int y = int(area.Top); y < int(area.Bottom); ++y)
        for (int x = int(area.Left); x < int(area.Right); ++x) {
            const TAlphaColor p = picture.GetPixel(x, y);
            if (std::abs(int(RedOf(p)) - int(RedOf(color))) <= kTolerance &&
                std::abs(int(GreenOf(p)) - int(GreenOf(color))) <= kTolerance &&
                std::abs(int(BlueOf(p)) - int(BlueOf(color))) <= kTolerance)
                ++count;
        }
    return count;
}

} // namespace

TEST_F(MainScreen, ListsTheThirtyEntriesInTableOrderTopToBottom) {
    const std::vector<std::string> expected = {
        "KoButton77", "KoButton78", "KoButton1",  "KoButton2",  "KoButton3",  "KoButton5",
        "KoButton7",  "KoButton9",  "KoButton11", "KoButton13", "KoButton15", "KoButton17",
        "KoButton4",  "KoButton6",  "KoButton8",  "KoButton10", "KoButton12", "KoButton14",
        "KoButton16", "KoButton18", "KoButton19", "KoButton20", "KoButton21", "KoButton22",
        "KoButton23", "KoButton24", "KoButton25", "KoButton26", "KoButton27", "KoButton28"};
    ASSERT_EQ(Form1->Entries.size(), expected.size());
    // Starting at -1 lets a first entry at Y 0 pass the strictly-below check.
    float lastTop = -1;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        TKoButton* entry = Form1->Entries[i];
        EXPECT_EQ(entry->Name(), expected[i]);
        EXPECT_GT(entry->Position().Y, lastTop) << entry->Name();
        EXPECT_FLOAT_EQ(entry->Width(), 310);
        lastTop = entry->Position().Y;
    }
    EXPECT_EQ(Entry("KoButton6").KoText1().Text(), "展示TKoDialogAsk控件功能");
    EXPECT_FLOAT_EQ(Entry("KoButton78").Height(), 45);
    EXPECT_FLOAT_EQ(Entry("KoButton3").Height(), 48);
}

// Markup tags are stripped before measuring, since only the plain text takes space. A wrapped
// caption is measured at its own width: its lines must fit its height, and the caption must fit
// the row. A single-line caption must fit its width.
TEST_F(MainScreen, EveryEntryCaptionIsReadableWhole) {
    for (TKoButton* entry : Form1->Entries) {
        const TKoTextP& caption = entry->KoText1();
        const std::string plain = StripCaptionMarkup(caption.Text());
        const TFont& font = caption.TextSettings().Font();
        if (caption.TextSettings().WordWrap()) {
            EXPECT_LE(MeasureText(plain, font, caption.Width()).Height, caption.Height())
                << entry->Name() << ": its wrapped lines fit the row";
            EXPECT_LE(caption.Height(), entry->Height()) << entry->Name();
        } else {
            EXPECT_LE(MeasureText(plain, font).Width, caption.Width())
                << entry->Name() << ": one line, no ellipsis";
        }
    }
}

TEST_F(MainScreen, TappingATabChecksItAndUnchecksTheOthers) {
    constexpr TAlphaColor kCheckedFontColor = 0xFF4169E1;
    // 4 appears twice to tap an already checked tab. 0 returns the check to the first tab.
    for (const int tapped : {2, 4, 4, 0}) { // the checked tab stays checked when tapped again
        TKoButton& tab = *Form1->KoButton_Bottom[std::size_t(tapped)];
        Tap(tab);
        // Every tab is checked after each tap. Only the tapped one may be checked, use the checked
        // font colour, and show Bitmap1 equal to Bitmap2.
        for (int i = 0; i < TForm1::kTabCount; ++i) {
            TKoButton& other = *Form1->KoButton_Bottom[std::size_t(i)];
            const bool checked = i == tapped;
            EXPECT_EQ(other.IsChecked(), checked) << "tab " << i << " after tapping " << tapped;
            EXPECT_EQ(other.KoText1().TextSettings().FontColor() == kCheckedFontColor, checked)
                << "tab " << i;
            EXPECT_EQ(other.Bitmap1()->Equals(*other.Bitmap2()), checked)
                << "tab " << i << " shows its blue icon only while checked";
        }
    }
}

TEST_F(MainScreen, MarkupOfThePictureEntriesIsDrawnInItsColour) {
    // Rendered once, then counted in two rows: more than 3 pixels of the colour in KoButton78's
    // row, none in KoButton3's.
    const TBitmap& screen = Headless.Render(*Form1);
    const TRectF row = Entry("KoButton78").AbsoluteRect();
    EXPECT_GT(CountPixels(screen, row, 0xFFE33636), 3);
    EXPECT_EQ(CountPixels(screen, Entry("KoButton3").AbsoluteRect(), 0xFFE33636), 0);
}

TEST_F(MainScreen, BottomBarShowsBadgePillsWhereTheTabsHaveTipTexts) {
    // An empty tip text draws no pill. "  " is not empty, so a whitespace-only tip still draws
    // one.
    const std::vector<std::string> badges = {"99+", "", "8", "", "  "};
    const TBitmap& screen = Headless.Render(*Form1);
    for (int i = 0; i < TForm1::kTabCount; ++i) {
        TKoButton& tab = *Form1->KoButton_Bottom[std::size_t(i)];
        EXPECT_EQ(tab.KoTipText().Text(), badges[std::size_t(i)]);
        EXPECT_EQ(tab.GroupID(), TForm1::kTabGroup);
        const int red = CountPixels(screen, tab.AbsoluteRect(), 0xFFFF0000);
        // The failure message numbers tabs from 1.
        EXPECT_EQ(red > 0, !badges[std::size_t(i)].empty()) << "tab " << i + 1;
    }
    EXPECT_TRUE(Form1->KoButton_Bottom[0]->IsChecked());
}

TEST_F(MainScreen, EntryOpensItsScreenOnceAndReusesItAfterBack) {
    Tap(Entry("KoButton3"));
    TCommonCustomForm* screen = OpenedScreen(5);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->Visible());
    EXPECT_EQ(screen->Caption(), "Form5");
    auto* demo = dynamic_cast<TDemoScreen*>(screen);
    ASSERT_NE(demo, nullptr);
    EXPECT_EQ(demo->TitleBar.KoButton_Title->KoText1().Text(), "KoImage功能展示");
    EXPECT_FLOAT_EQ(screen->ClientHeight(), 772);

    // A return of 0 means the screen took the key.
    EXPECT_EQ(Headless.PressKey(*screen, vkKeys::Escape), 0);
    EXPECT_FALSE(screen->Visible());
    // Opening again must give back the same form instance, not a new one.
    Tap(Entry("KoButton3"));
    EXPECT_EQ(OpenedScreen(5), screen);
    EXPECT_TRUE(screen->Visible());
    EXPECT_EQ(Headless.PressKey(*screen, vkKeys::HardwareBack), 0);
    EXPECT_FALSE(screen->Visible());
}

TEST_F(MainScreen, DraggingTheListOverAnEntryOpensNothing) {
    const TPointF from = Entry("KoButton3").AbsoluteRect().Center();
    // A 40-pixel upward drag that starts on an entry is a scroll. No screen between kFirstScreen
    // and kLastScreen may open.
    Headless.Drag(*Form1, from, from - TPointF{0, 40});
    for (int n = kFirstScreen; n <= kLastScreen; ++n) EXPECT_EQ(OpenedScreen(n), nullptr);
}

TEST_F(MainScreen, HeadingEntryOpensNothing) {
    Tap(Entry("KoButton77"));
    for (int n = kFirstScreen; n <= kLastScreen; ++n) EXPECT_EQ(OpenedScreen(n), nullptr);
}

TEST_F(MainScreen, BackFirstTakesTheFocusFromAnEditThenClosesTheApplication) {
    // Each key gets a fresh focused edit. The key is consumed and only drops the focus, without
    // ending the application. Deleting the edit each pass keeps the next pass clean.
    for (int key : {vkKeys::Back, vkKeys::Escape, vkKeys::HardwareBack}) {
        auto* edit = new TEdit(Form1);
        edit->SetParent(Form1->Layout_Form);
        edit->SetFocus();
        ASSERT_TRUE(edit->IsFocused());
        EXPECT_EQ(Headless.PressKey(*Form1, key), 0);
        EXPECT_FALSE(edit->IsFocused());
        EXPECT_FALSE(Headless.App().Terminated());
        delete edit;
    }
    // Once nothing holds focus, Escape ends the application.
    Headless.PressKey(*Form1, vkKeys::Escape);
    EXPECT_TRUE(Headless.App().Terminated());
}

TEST_F(MainScreen, LocalStoreIsOpenOnceTheScreenHasLoaded) {
    ASSERT_NE(Form1->KoSqlite, nullptr);
    EXPECT_EQ(Form1->KoSqlite->Name(), "KoSqlite");
    EXPECT_TRUE(Form1->KoSqlite->Connected());
    // The database file lies under the fixture's temporary application directory.
    EXPECT_TRUE(std::filesystem::exists(Form1->KoSqlite->DateBaseFile()));
}
