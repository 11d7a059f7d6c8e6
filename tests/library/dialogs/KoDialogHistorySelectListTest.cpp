/*
 * Tests the history drop-down, which lists the values a TKoSqlite store keeps under an edit's name
 * and lets the user pick one or delete one. The fixture builds a 320 × 480 form with a connected
 * store, two edits at different heights and the dialog with animation off, so each show is placed
 * at once. Frame and List find the built overlay by component name, and Stored reads the store
 * directly so rows and deletions can be compared with what is really kept. Picks reach Answers
 * through the callback given to Show. ClickRow drives the list's item-click handler with a named
 * appearance object instead of a pointer position.
 */
#include <kokit/dialogs/KoDialogHistorySelectList.h>

#include "library/core/TempAppDir.h"
#include "library/dialogs/DialogTestSupport.h"

#include <kokit/data/KoQuery.h>
#include <kokit/framework/Edit.h>
#include <kokit/framework/ListView.h>
#include <kokit/framework/Rectangle.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kokit {
namespace {

// With the numbers in the name: 3 rows make 3 × 50 + 10 = 160, 12 rows would make 610 but stop at
// half of 480, which is 240, and one row on a 708 form is 60.
TEST(HistoryFrameHeight, FiftyARowAndTenMoreButAtMostHalfTheForm) {
    EXPECT_EQ(HistoryFrameHeight(3, 480), 160);
    EXPECT_EQ(HistoryFrameHeight(12, 480), 240);
    EXPECT_EQ(HistoryFrameHeight(1, 708), 60);
}

class HistoryTest : public dialogtest::DialogTest {
protected:
    HistoryTest() {
        // At 480 high, the half-form cap is 240 for every show in these tests.
        Form->SetClientSize({320, 480});
        Store = new TKoSqlite(Form);
        Store->SetName("KoSqlite1");
        Store->SetConnected(true);
        // One edit near the top and one lower down let the placement test see the frame move; the
        // store keys each history by the edit's name.
        Edit1 = MakeEdit("Edit1", 40);
        Edit2 = MakeEdit("Edit2", 300);
        Dialog = new TKoDialogHistorySelectList(Form);
        Dialog->SetHaveAnimation(false);
        Dialog->SetKoSqlite(Store);
    }
    fw::TEdit* MakeEdit(const std::string& name, float y) {
        auto* edit = new fw::TEdit(Form);
        edit->SetName(name);
        edit->SetParent(Form);
        edit->SetBounds(20, y, 280, 36);
        return edit;
    }
    fw::TRectangle* Frame() const {
        // Null until a Show has built the overlay, which the no-store test relies on.
        return dynamic_cast<fw::TRectangle*>(Form->FindComponent("KoMyLiShiListSelectDialog_ko"));
    }
    fw::TListView* List() const {
        // Dereferences Frame(), so call it only after a Show has built the overlay.
        return dynamic_cast<fw::TListView*>(Frame()->FindComponent("KoMyLiShiListSelectDialog_listview_ko"));
    }
    std::vector<std::string> Stored(const std::string& name) {
        TKoQuery q(nullptr);
        Store->GetLiShi(name, q);
        std::vector<std::string> values;
        for (q.First(); !q.Eof(); q.Next()) values.push_back(q.FieldByName("lsvalue").AsString());
        return values;
    }
    /// Clicks row index's text ("T") or delete mark ("I") as the list reports it.
    void ClickRow(int index, std::string_view element) {
        fw::TListView* list = List();
        fw::TListItemObject* object =
            list->ItemAppearance().Objects().FindObject(element);
        // Calling the handler directly with the named object lets a tap on the delete mark and a
        // tap on the text take their separate paths without hit-testing.
        list->OnItemClickEx(list, index, {}, object);
    }

    // Declared before the other fields, so it is constructed before the constructor body creates
    // and connects the store.
    test::TTempAppDir AppDir;
    TKoSqlite* Store = nullptr;
    fw::TEdit *Edit1 = nullptr, *Edit2 = nullptr;
    TKoDialogHistorySelectList* Dialog = nullptr;
    std::vector<std::string> Answers;
};

TEST_F(HistoryTest, DropsDownUnderTheEditAndAnswersATappedText) {
    for (const char* s : {"北京", "上海", "广州"}) Store->SetLiShi("Edit1", s);
    Dialog->Show([this](const std::string& s) { Answers.push_back(s); }, Edit1);
    ASSERT_NE(Frame(), nullptr);
    EXPECT_TRUE(Frame()->Visible());
    EXPECT_EQ(Frame()->Height(), 160);
    // The drop-down opens 6 units below the edit it serves.
    EXPECT_EQ(Frame()->AbsoluteRect().Top, Edit1->AbsoluteRect().Bottom + 6);
    ASSERT_EQ(List()->Items().Count(), 3);
    EXPECT_EQ(List()->Items()[1].Detail(), "Edit1");
    const std::string second = List()->Items()[1].Text(); // rows come in the store's order
    EXPECT_EQ(Stored("Edit1").at(1), second);
    ClickRow(1, "T");
    EXPECT_TRUE(Answers.empty()) << "answered on the next turn, not inside the click";
    Settle();
    EXPECT_EQ(Answers, std::vector<std::string>{second});
    EXPECT_FALSE(Frame()->Visible());
    EXPECT_FALSE(Dialog->IsShowing());
}

TEST_F(HistoryTest, DeletingShrinksTheFrameAndNeverWipesTheHistoryForAnEmptyText) {
    // The test reads the store's count instead of assuming three, since the empty value may or may
    // not be kept.
    for (const char* s : {"", "a", "b"}) Store->SetLiShi("Edit1", s);
    Store->SetLiShi("Edit2", "other");
    const std::size_t stored = Stored("Edit1").size();
    Dialog->Show({}, Edit1);
    const int rows = List()->Items().Count();
    ASSERT_EQ(std::size_t(rows), stored);
    int emptyRow = -1;
    for (int i = 0; i < rows; ++i)
        if (List()->Items()[i].Text().empty()) emptyRow = i;
    // This check runs only when an empty row exists: deleting it must remove one entry, not the
    // whole history, and the frame loses one 50-unit row.
    if (emptyRow >= 0) {
        const float before = Frame()->Height();
        ClickRow(emptyRow, "I");
        EXPECT_EQ(Stored("Edit1").size(), stored - 1) << "only the empty entry goes";
        EXPECT_EQ(Frame()->Height(), before - 50);
    }
    while (List()->Items().Count() > 0) ClickRow(0, "I");
    EXPECT_FALSE(Frame()->Visible());
    EXPECT_TRUE(Stored("Edit1").empty());
    EXPECT_EQ(Stored("Edit2"), std::vector<std::string>{"other"});
}

TEST_F(HistoryTest, ASecondEditMovesTheDropDownAndBackHidesItOnce) {
    Store->SetLiShi("Edit1", "one");
    Store->SetLiShi("Edit2", "two");
    Dialog->Show({}, Edit1);
    // A second Show while open moves the frame under Edit2 and fills it with Edit2's entries.
    Dialog->Show({}, Edit2);
    EXPECT_EQ(Frame()->AbsoluteRect().Top, Edit2->AbsoluteRect().Bottom + 6);
    EXPECT_EQ(List()->Items()[0].Text(), "two");
    // The first Back closes the drop-down and reports the key as used; the second finds nothing
    // showing.
    EXPECT_TRUE(Dialog->HardwareBack_CancelDialogs());
    EXPECT_FALSE(Dialog->IsShowing()) << "the host's toggle opens it again at the next tap";
    EXPECT_FALSE(Dialog->HardwareBack_CancelDialogs());
}

TEST_F(HistoryTest, WithoutAnEditOrAStoreNothingHappens) {
    Dialog->SetKoSqlite(nullptr);
    Dialog->Show({}, Edit1);
    // The call without an edit also builds nothing.
    Dialog->Show({});
    EXPECT_EQ(Frame(), nullptr);
    EXPECT_FALSE(Dialog->IsShowing());
    EXPECT_FALSE(Dialog->HardwareBack_CancelDialogs());
    Store->SetLiShi("Edit1", "x");
    Dialog->SetKoSqlite(Store);
    // Once the store it was given is deleted, the dialog has no store to read, so the next Show
    // builds nothing; Store dangles from here and is not used again.
    delete Store; // held weakly
    Dialog->Show({}, Edit1);
    EXPECT_EQ(Frame(), nullptr);
}

} // namespace
} // namespace kokit
