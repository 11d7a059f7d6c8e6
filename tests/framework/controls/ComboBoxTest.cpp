/*
 * A combo box is tested as its drop-down list opens and closes, as taps, keys, the wheel and drags
 * choose or highlight rows, and as the list is placed and disposed. The fixture puts a 140 × 36
 * box on a 200 × 400 form with four items and counts OnChange. ItemRect gives a row's form rect,
 * and that rect is empty while the row is scrolled out of view or the list is closed. Only a real
 * choice of a different row fires OnChange; moving the highlight does not.
 */
#include <kokit/framework/ComboBox.h>

#include "ControlsTestSupport.h"

#include <string>

using namespace kokit::fw;

namespace {
struct ComboBoxTest : TControlsTest {
    // The bounds are left, top, right and bottom, so the box covers x 20–160 and y 10–46.
    TComboBox* Box = Add<TComboBox>(Form, {20, 10, 160, 46});
    int Changes = 0;
    ComboBoxTest() {
        Form->SetClientSize({200, 400});
        Box->SetItems({"第一种", "第二种", "第三种", "第四种"});
        Box->OnChange = [this](TComponent*) { ++Changes; };
    }
    // ItemRect is in form coordinates, so its centre can go straight to App.Click.
    void TapItem(int index) { App.Click(*Form, Box->ItemRect(index).Center()); }
};
} // namespace

TEST_F(ComboBoxTest, TappingOpensTheListAndATappedRowIsChosen) {
    EXPECT_EQ(Box->ItemIndex(), -1);
    App.Click(*Form, {100, 20});
    ASSERT_TRUE(Box->DroppedDown());
    EXPECT_GE(Box->ItemRect(0).Top, Box->AbsoluteRect().Bottom) << "opens below the box";
    TapItem(2);
    EXPECT_FALSE(Box->DroppedDown());
    EXPECT_EQ(Box->ItemIndex(), 2);
    EXPECT_EQ(Box->Selected(), "第三种");
    EXPECT_EQ(Changes, 1);

    App.Click(*Form, {100, 20});
    ASSERT_TRUE(Box->DroppedDown());
    // (100, 390) is below the four-row list, so the click closes the list without choosing.
    App.Click(*Form, {100, 390}); // beside the list
    EXPECT_FALSE(Box->DroppedDown());
    EXPECT_EQ(Box->ItemIndex(), 2);
    EXPECT_EQ(Changes, 1);
}

TEST_F(ComboBoxTest, KeysChooseNeighboursAndBackClosesTheListFirst) {
    // With the list closed, Down moves from −1 to 0 and then 1. Up returns to 0 and then stays
    // there at the top, which makes three changes in all.
    Box->SetFocus();
    App.PressKey(*Form, vkKeys::Down);
    App.PressKey(*Form, vkKeys::Down);
    EXPECT_EQ(Box->ItemIndex(), 1);
    App.PressKey(*Form, vkKeys::Up);
    App.PressKey(*Form, vkKeys::Up);
    EXPECT_EQ(Box->ItemIndex(), 0);
    App.PressKey(*Form, vkKeys::Return);
    EXPECT_TRUE(Box->DroppedDown());
    int keyUpSaw = -1;
    Form->OnKeyUp = [&](TComponent*, int& key, char32_t&, TShiftState) { keyUpSaw = key; };
    // HardwareBack closes the open list but is not consumed: the form's OnKeyUp still sees it.
    App.PressKey(*Form, vkKeys::HardwareBack);
    EXPECT_EQ(keyUpSaw, vkKeys::HardwareBack) << "the key-up still reaches the form";
    EXPECT_FALSE(Box->DroppedDown());
    Box->ResetFocus();
    EXPECT_EQ(Changes, 3);
}

TEST_F(ComboBoxTest, ALongListScrollsAndOpensAtTheChosenItem) {
    std::vector<std::string> items;
    for (int i = 0; i < 30; ++i) items.push_back("Item " + std::to_string(i));
    Box->SetItems(items);
    // The list opens scrolled so that item 20 is in view, which leaves row 0 scrolled out with an
    // empty rect.
    Box->SetItemIndex(20);
    Box->DropDown();
    const TRectF first = Box->ItemRect(0), chosen = Box->ItemRect(20);
    EXPECT_TRUE(first.IsEmpty()) << "scrolled away";
    EXPECT_FLOAT_EQ(chosen.Height(), Box->ItemHeight());
    App.Wheel(*Form, chosen.Center(), WheelDeltaPerNotch);
    EXPECT_FLOAT_EQ(Box->ItemRect(17).Top, chosen.Top) << "three rows a notch";
    // The drag starts on row 17 and moves 44 units up in 6 steps. A drag that moves scrolls the
    // list and does not pick a row.
    App.Drag(*Form, Box->ItemRect(17).Center(), {chosen.Center().X, chosen.Center().Y - 44}, 6);
    EXPECT_TRUE(Box->DroppedDown()) << "a drag scrolls rather than picks";
    EXPECT_EQ(Box->ItemIndex(), 20);
    TapItem(18);
    EXPECT_EQ(Box->ItemIndex(), 18);
    // An index beyond the items clears the choice to −1, and Selected() becomes empty.
    Box->SetItemIndex(99);
    EXPECT_EQ(Box->ItemIndex(), -1);
    EXPECT_EQ(Box->Selected(), "");
}

TEST_F(ComboBoxTest, TheOpenListGoesWithItsBoxOrItsForm) {
    const int children = Form->ChildrenCount();
    Box->DropDown();
    // The open list is added to the form as one more child, not to the box.
    ASSERT_EQ(Form->ChildrenCount(), children + 1) << "the list lies over the form";
    // Deleting the box also removes its open list, so the form ends one child below its count
    // before the drop-down.
    delete Box;
    EXPECT_EQ(Form->ChildrenCount(), children - 1);
    App.Click(*Form, {100, 100}); // nothing is left to answer, nothing breaks

    auto* other = Add<TComboBox>(Form, {20, 10, 160, 46});
    other->SetItems({"a", "b"});
    other->DropDown(); // the form is freed with the list open when the test ends
    EXPECT_TRUE(other->DroppedDown());
}

TEST_F(ComboBoxTest, TheOpenListMovesAHighlightAndOnlyReturnChooses) {
    Form->SetClientSize({200, 600}); // room for all eight rows below the box
    std::vector<std::string> items;
    for (int i = 0; i < 30; ++i) items.push_back("Item " + std::to_string(i));
    Box->SetItems(items);
    Box->SetItemIndex(5);
    Changes = 0;
    Box->SetFocus();
    App.PressKey(*Form, vkKeys::Return);
    ASSERT_TRUE(Box->DroppedDown());
    EXPECT_EQ(Box->HighlightedIndex(), 5);
    const int page = 7; // of the eight rows the list shows, one stays in view
    struct Case {
        int key, highlighted;
    };
    // Starting at 5: Down gives 6 and then 7, Up gives 6, PageDown gives 6 + 7 = 13, End gives 29,
    // PageUp gives 29 − 7 = 22, and Home gives 0.
    for (const Case& c : {Case{vkKeys::Down, 6}, Case{vkKeys::Down, 7}, Case{vkKeys::Up, 6},
                          Case{vkKeys::PageDown, 6 + page}, Case{vkKeys::End, 29},
                          Case{vkKeys::PageUp, 29 - page}, Case{vkKeys::Home, 0}}) {
        App.PressKey(*Form, c.key);
        EXPECT_EQ(Box->HighlightedIndex(), c.highlighted) << "key " << c.key;
        EXPECT_FALSE(Box->ItemRect(c.highlighted).IsEmpty()) << "scrolled into view";
    }
    EXPECT_EQ(Box->ItemIndex(), 5) << "moving the highlight chooses nothing";
    EXPECT_EQ(Changes, 0);
    App.PressKey(*Form, vkKeys::Escape);
    EXPECT_FALSE(Box->DroppedDown());
    EXPECT_EQ(Box->ItemIndex(), 5) << "Escape keeps the item chosen before";

    // Return opens the list with item 5 highlighted, two Downs reach 7, and the second Return
    // chooses 7 and closes the list.
    App.PressKey(*Form, vkKeys::Return);
    App.PressKey(*Form, vkKeys::Down);
    App.PressKey(*Form, vkKeys::Down);
    App.PressKey(*Form, vkKeys::Return);
    EXPECT_FALSE(Box->DroppedDown());
    EXPECT_EQ(Box->ItemIndex(), 7);
    EXPECT_EQ(Changes, 1) << "one change for the one choice";

    Box->DropDown();
    App.MouseMove(*Form, Box->ItemRect(3).Center());
    EXPECT_EQ(Box->HighlightedIndex(), 3) << "the pointer highlights the row under it";
    EXPECT_EQ(Box->ItemIndex(), 7);
}

TEST_F(ComboBoxTest, TheListOpensAboveWhenThereIsNoRoomBelowAndNeverCoversTheBox) {
    struct Case {
        float boxTop;
        int count;
        bool above;
    };
    // On the 400-high form, a box at top 330 ends at 366, which leaves too little room below for
    // four rows, so the list goes above. At top 250, the 30-row list also opens above.
    for (const Case& c : {Case{10, 4, false}, Case{330, 4, true}, Case{150, 30, false},
                          Case{250, 30, true}}) {
        Box->SetPosition({20, c.boxTop});
        std::vector<std::string> items(std::size_t(c.count), "row");
        Box->SetItems(items);
        Box->SetItemIndex(0);
        Box->DropDown();
        ASSERT_TRUE(Box->DroppedDown());
        const TRectF box = Box->AbsoluteRect(), row = Box->ItemRect(0);
        SCOPED_TRACE(c.boxTop);
        // The two checks together require the row to be wholly above or wholly below the box,
        // never over it.
        EXPECT_EQ(row.Bottom <= box.Top, c.above);
        EXPECT_EQ(row.Top >= box.Bottom, !c.above);
        Box->CloseDropDown();
    }
}
