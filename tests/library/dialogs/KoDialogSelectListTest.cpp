/*
 * Tests the single-select sheet, its pure helpers and its search. SelectSheetHeight sizes the
 * sheet from the row count and title. SelectListSearchEntry turns each line into a searchable
 * entry, MatchingSelectListEntries returns the indexes of matching entries, SelectRowText picks
 * what a row shows, and SelectListMatchCountText labels the number of matches. The fixture finds
 * each overlay's pieces by name prefix under the dialog's layouts, so open overlays are told apart
 * by their order, with the newest last. Rows are clicked through the headless app at their
 * centres, and Recorder collects the picked line, which is an empty string on cancel.
 */
#include <kokit/dialogs/KoDialogSelectList.h>

#include "library/dialogs/DialogTestSupport.h"

#include <kokit/framework/ListView.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kokit {
namespace {

TEST(SelectSheetHeight, FollowsRowsTitleAndHalfTheForm) {
    struct TCase {
        int Lines;
        bool Title;
        float LayoutHeight, Expected;
    };
    // Each row adds 50 to a base of 10, and a title adds 46: 2 rows make 110 or 156, and no rows
    // make 10 or 56. 56 rows are held at half of 480, which is 240, with or without a title. On a
    // 701 layout, seven titled rows keep their full 406, while eight (456) are cut to 350.
    for (const TCase& c : {TCase{2, false, 708, 110}, TCase{2, true, 708, 156},
                           TCase{56, true, 480, 240}, TCase{56, false, 480, 240},
                           TCase{0, false, 708, 10}, TCase{0, true, 708, 56},
                           TCase{7, true, 701, 406}, TCase{8, true, 701, 350}}) {
        EXPECT_EQ(SelectSheetHeight(c.Lines, c.Title, c.LayoutHeight), c.Expected)
            << c.Lines << " lines, title " << c.Title << ", layout " << c.LayoutHeight;
    }
}

TEST(SelectListSearch, EntriesRowsAndMatchCounts) {
    // The entry joins the upper-case initials, a dash, the upper-case syllables, the {%%} marker
    // and the line itself, so both spellings and the text can be searched.
    EXPECT_EQ(SelectListSearchEntry("北京"), "BJ-BEIJING{%%}北京");
    // A row shows the part before the first '='; a line that starts with '=' is shown whole.
    EXPECT_EQ(SelectRowText("01=北京"), "01");
    EXPECT_EQ(SelectRowText("=x"), "=x");
    EXPECT_EQ(SelectRowText("a=b=c"), "a");
    EXPECT_EQ(SelectListMatchCountText(99), "共99项");
    // From 100 up, the count is shown as 99+.
    EXPECT_EQ(SelectListMatchCountText(100), "共99+项");
    EXPECT_EQ(SelectListMatchCountText(150), "共99+项");
}

TEST(SelectListSearch, MatchesInitialsSyllablesTextAndFullWidthLetters) {
    const std::vector<std::string> all = {"汉族", "回族", "北京", "ABC", "Ｘ光"};
    std::vector<std::string> entries;
    for (const std::string& line : all) entries.push_back(SelectListSearchEntry(line));
    auto lines = [&](const std::string& typed) {
        std::vector<std::string> out;
        // Matches come back as indexes in the entries' order and are mapped here to the original
        // lines.
        for (std::size_t at : MatchingSelectListEntries(entries, typed)) out.push_back(all[at]);
        return out;
    };
    using L = std::vector<std::string>;
    // An initial, a syllable prefix and the text itself all match. An empty query matches every
    // line in order, and a letter found nowhere matches none.
    EXPECT_EQ(lines("h"), (L{"汉族", "回族"}));
    EXPECT_EQ(lines("bj"), (L{"北京"}));
    EXPECT_EQ(lines("beij"), (L{"北京"}));
    EXPECT_EQ(lines("汉"), (L{"汉族"}));
    EXPECT_EQ(lines("ｂｊ"), (L{"北京"})) << "full-width letters count as ASCII";
    // A full-width letter in the line also matches its ASCII form.
    EXPECT_EQ(lines("x"), (L{"Ｘ光"}));
    EXPECT_EQ(lines(""), (L{"汉族", "回族", "北京", "ABC", "Ｘ光"}));
    EXPECT_TRUE(lines("q").empty());
}

class SelectListTest : public dialogtest::DialogTest {
protected:
    SelectListTest() {
        Dialog = new TKoDialogSelectList(Form);
        Dialog->SetHaveAnimation(false);
    }
    TSelectListProc Recorder() {
        return [this](const std::string& line) { Answers.push_back(line); };
    }
    template <typename T> std::vector<T*> Pieces(const std::string& prefix) const {
        std::vector<T*> found;
        for (int i = 0; i < Form->ComponentCount(); ++i)
            if (auto* layout = dynamic_cast<fw::TLayout*>(Form->Components(i));
                layout && layout->Name().rfind("KoMySelectListDialog_LayOut_ko", 0) == 0)
                for (int j = 0; j < layout->ComponentCount(); ++j)
                    if (auto* piece = dynamic_cast<T*>(layout->Components(j));
                        piece && piece->Name().rfind(prefix, 0) == 0)
                        found.push_back(piece);
        return found;
    }
    fw::TListView* List(int overlay = -1) const {
        auto lists = Pieces<fw::TListView>("KoMySelectListDialog_listview_ko");
        // An index of -1 picks the last piece found, which is the newest overlay; at() throws when
        // none is open.
        return lists.at(overlay < 0 ? lists.size() - 1 : overlay);
    }
    fw::TEdit* Search(int overlay = -1) const {
        auto edits = Pieces<fw::TEdit>("KoMySelectListDialog_Edit_sousuo_ko");
        return edits.at(overlay < 0 ? edits.size() - 1 : overlay);
    }
    fw::TRectangle* Sheet() const {
        return dynamic_cast<fw::TRectangle*>(
            dynamic_cast<fw::TControl*>(List()->Parent()));
    }
    static std::vector<std::string> RowTexts(fw::TListView* list) {
        std::vector<std::string> rows;
        for (int i = 0; i < list->Items().Count(); ++i) rows.push_back(list->Items()[i].Text());
        return rows;
    }
    fw::TRectangle* CancelButton() const {
        auto* layout = dynamic_cast<fw::TLayout*>(Sheet()->Parent());
        for (fw::TFmxObject* child : layout->ChildList())
            if (auto* r = dynamic_cast<fw::TRectangle*>(child); r && r != Sheet()) return r;
        return nullptr;
    }
    void ClickRow(int index) {
        fw::TListView* list = List();
        Headless.Click(*Form, list->LocalToAbsolute(list->GetItemRect(index).Center()));
    }

    TKoDialogSelectList* Dialog = nullptr;
    std::vector<std::string> Answers;
};

TEST_F(SelectListTest, TwoLinesWithDefaultAndTitle) {
    const std::vector<std::string> lines{"男", "女"};
    Dialog->Show(Recorder(), "", &lines, "女");
    // Two rows and a title: 2 × 50 + 10 + 46.
    EXPECT_EQ(Sheet()->Height(), 156);
    EXPECT_EQ(List()->ItemIndex(), 1);
    EXPECT_FALSE(dynamic_cast<fw::TControl*>(Search()->Parent())->Visible()) << "no search box";
    ClickRow(0);
    // The first click answers; the second must add nothing.
    ClickRow(1);
    Settle();
    EXPECT_EQ(Answers, std::vector<std::string>{"男"});
}

TEST_F(SelectListTest, NameValueRowsAndUnknownDefault) {
    Dialog->SetTitle("");
    const std::vector<std::string> lines{"01=北京", "=x"};
    Dialog->Show(Recorder(), "", &lines, "nothing");
    EXPECT_EQ(Sheet()->Height(), 110);
    // Rows show the text before '=', but the answer is the whole line.
    EXPECT_EQ(RowTexts(List()), (std::vector<std::string>{"01", "=x"}));
    EXPECT_EQ(List()->ItemIndex(), 0) << "the first row when the default matches none";
    ClickRow(0);
    Settle();
    EXPECT_EQ(Answers, std::vector<std::string>{"01=北京"});
}

TEST_F(SelectListTest, SearchFiltersEveryKeystrokeAndShowsTheCount) {
    Form->SetClientSize({320, 480});
    std::vector<std::string> lines;
    for (int i = 0; i < 150; ++i) lines.push_back(i % 2 ? "汉族" + std::to_string(i) : "回" + std::to_string(i));
    lines.push_back("苗族");
    Dialog->Show(Recorder(), "", &lines);
    // 151 rows on a 480 form are held at half the form.
    EXPECT_EQ(Sheet()->Height(), 240);
    fw::TEdit* search = Search();
    ASSERT_TRUE(dynamic_cast<fw::TControl*>(search->Parent())->Visible());
    auto* count = Pieces<fw::TText>("KoMySelectListDialog_Text_sousuo_ko").back();
    search->SetFocus();
    // Only the one line with initial M matches; the 150 numbered lines all have H initials, as the
    // helper test shows.
    Headless.TypeText(*Form, "m");
    EXPECT_EQ(RowTexts(List()), std::vector<std::string>{"苗族"});
    EXPECT_EQ(count->Text(), "共1项");
    EXPECT_TRUE(count->Visible());
    search->SetText("h");
    // The 75 odd and 75 even lines all match H, and the label caps at 99+.
    EXPECT_EQ(List()->Items().Count(), 150);
    EXPECT_EQ(count->Text(), "共99+项");
    search->SetText("zz");
    EXPECT_EQ(List()->Items().Count(), 0);
    // A query with no match hides the count, and so does an empty box.
    EXPECT_FALSE(count->Visible());
    search->SetText("");
    EXPECT_EQ(List()->Items().Count(), 151);
    EXPECT_FALSE(count->Visible());
}

TEST_F(SelectListTest, OlderOverlayFiltersItsOwnRows) {
    std::vector<std::string> first, second;
    for (int i = 0; i < 12; ++i) {
        first.push_back("北京" + std::to_string(i));
        second.push_back("上海" + std::to_string(i));
    }
    // Two overlays open together, each with twelve rows.
    Dialog->Show(Recorder(), "", &first, "", "", 0, 0, 0, 1);
    Dialog->Show(Recorder(), "", &second, "", "", 0, 0, 0, 2);
    // Typing into the older overlay's box filters only that overlay's list, leaving rows 1, 10 and
    // 11.
    Search(0)->SetText("bj1");
    EXPECT_EQ(RowTexts(List(0)), (std::vector<std::string>{"北京1", "北京10", "北京11"}));
    EXPECT_EQ(List(1)->Items().Count(), 12);
}

TEST_F(SelectListTest, CancelAndBackAnswerOnceEach) {
    const std::vector<std::string> lines{"a", "b"};
    Dialog->Show(Recorder(), "", &lines);
    Click(CancelButton());
    // The second Cancel finds the overlay closing and answers nothing more.
    Click(CancelButton());
    Settle();
    Dialog->Show(Recorder(), "", &lines);
    Dialog->Show(Recorder(), "", &lines);
    EXPECT_TRUE(Dialog->HardwareBack_CancelDialogs());
    EXPECT_TRUE(Dialog->HardwareBack_CancelDialogs()) << "the older overlay is still open";
    // With both overlays closed, the key is no longer taken.
    EXPECT_FALSE(Dialog->HardwareBack_CancelDialogs());
    Settle();
    // One empty answer comes from Cancel and one from each Back.
    EXPECT_EQ(Answers, (std::vector<std::string>{"", "", ""}));
    EXPECT_TRUE(Pieces<fw::TListView>("KoMySelectListDialog_listview_ko").empty()) << "freed";
}

TEST_F(SelectListTest, EmptyListKeepsAWorkingCancel) {
    Dialog->SetTitle("");
    // With no lines and no title, the sheet is the bare 10-unit one, but it still has Cancel.
    Dialog->Show(Recorder());
    EXPECT_EQ(Sheet()->Height(), 10);
    Click(CancelButton());
    Settle();
    EXPECT_EQ(Answers, std::vector<std::string>{""});
}

} // namespace
} // namespace kokit
