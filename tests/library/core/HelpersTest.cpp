/*
 * Tests small shared helpers: number lists, padded text measures, data file names under the app
 * folder, files to Base64, component lookup by name, scaled bitmap drawing, form lookup, clipboard
 * and closing. It also covers the list style for edits.
 */
#include <kokit/core/Helpers.h>

#include "library/core/TempAppDir.h"

#include <kokit/core/ListStyle.h>
#include <kokit/framework/Edit.h>
#include <kokit/framework/Form.h>
#include <kokit/framework/Layout.h>
#include <kokit/framework/backend/HeadlessApplication.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kokit {
namespace {

namespace fs = std::filesystem;

TEST(Helpers, NumberListText) {
    const std::tuple<int, int, const char*> cases[] = {
        {0, 3, "00,01,02,03"}, {8, 12, "08,09,10,11,12"}, {5, 4, ""},
        {7, 7, "07"},          {99, 101, "99,100,101"},   {-1, 1, "-1,00,01"}};
    for (const auto& [first, last, text] : cases)
        EXPECT_EQ(NumberListText(first, last), text) << first << ".." << last;
}

TEST(Helpers, TextMeasuresKeepOneSpareLineOrLetter) {
    fw::TText text(nullptr);
    text.TextSettings().Font().SetSize(20);
    const int line = GetTextHeight(text, "", 200);
    EXPECT_GT(line, 15) << "an empty text needs just the spare line";
    // One line of "m" plus the spare line makes two line heights.
    EXPECT_EQ(GetTextHeight(text, "m", 200), 2 * line);
    text.TextSettings().SetWordWrap(true);
    EXPECT_EQ(GetTextHeight(text, "word word word word", 60), 5 * line) << "four lines + spare";

    const int letter = GetTextWidth(text, "", 100);
    EXPECT_GT(letter, 10);
    // An empty text measures one spare letter, so "mm" is about three letters; rounding each part
    // allows 1 pixel of difference.
    EXPECT_NEAR(GetTextWidth(text, "mm", 100), 3 * letter, 1) << "each part rounded";
}

TEST(Helpers, GetDataFileNameCreatesTheDataDirectory) {
    test::TTempAppDir appDir;
    const fs::path dataDir = appDir.Path() / "data";
    // With the existence check on, a missing file gives "", yet the data folder is created anyway.
    EXPECT_EQ(GetDataFileName("a.db", true), "") << "absent";
    EXPECT_TRUE(fs::is_directory(dataDir)) << "created all the same";
    EXPECT_EQ(GetDataFileName("a.db"), (dataDir / "a.db").string());
    std::ofstream(dataDir / "a.db") << "x";
    EXPECT_EQ(GetDataFileName("a.db", true), (dataDir / "a.db").string());
}

TEST(Helpers, FileToBase64IsOneLineOrEmptyForAMissingFile) {
    test::TTempAppDir appDir;
    const fs::path file = appDir.Path() / "f.bin";
    EXPECT_EQ(FileToBase64(file.string()), "");
    std::ofstream(file, std::ios::binary) << std::string(100, '\xFF');
    const std::string text = FileToBase64(file.string());
    // 100 bytes fill 33 groups of three plus one leftover, so 34 groups of four characters make
    // 136.
    EXPECT_EQ(text.size(), 136u);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(Base64Decode(text), std::vector<std::uint8_t>(100, 0xFF));

    const fs::path unreadable = appDir.Path() / "folder.png"; // exists, but holds no bytes
    fs::create_directory(unreadable);
    EXPECT_EQ(FileToBase64(unreadable.string()), "");
}

TEST(Helpers, FindOrCreateComponentCreatesOnceThenFindsTheNamedPiece) {
    fw::TLayout owner(nullptr);
    auto* fresh = FindOrCreateComponent<fw::TLayout>("KoMyWait_LayOut_ko", owner);
    EXPECT_EQ(fresh->Name(), "") << "a fresh piece is unnamed";
    EXPECT_EQ(fresh->Owner(), &owner);
    fresh->SetName("KoMyWait_LayOut_ko");
    // After naming, the lookup finds the same piece instead of creating a second one, so the count
    // stays at 1.
    EXPECT_EQ(FindOrCreateComponent<fw::TLayout>("KoMyWait_LayOut_ko", owner), fresh);
    EXPECT_EQ(owner.ComponentCount(), 1);
    // A name match of another class returns nullptr and creates nothing.
    EXPECT_EQ(FindOrCreateComponent<fw::TEdit>("KoMyWait_LayOut_ko", owner), nullptr)
        << "a piece of another class is not handed out as this one";
    EXPECT_EQ(owner.ComponentCount(), 1);
}

TEST(Helpers, DrawBitmapOnBitmapKeepsTheAspectRatioInsideTheMargin) {
    fw::TBitmap source(20, 10);
    source.Clear(0xFFFF0000);
    // Bottom-bound: top 10, margin 10 in 100 x 100 -> 160 wide would overflow, so the
    // right edge goes to 90 and the height follows: 80 x 40.
    fw::TBitmap target(100, 100);
    target.Clear(0xFFFFFFFF);
    DrawBitmapOnBitmap(target, source, 10, 10, 10);
    // The drawn area spans x 10..90 and y 10..50, so (12,12) and (88,48) fall inside, while
    // (88,52) lies below it and (92,20) lies to its right.
    EXPECT_EQ(target.GetPixel(12, 12), 0xFFFF0000u);
    EXPECT_EQ(target.GetPixel(88, 48), 0xFFFF0000u);
    EXPECT_EQ(target.GetPixel(88, 52), 0xFFFFFFFFu);
    EXPECT_EQ(target.GetPixel(92, 20), 0xFFFFFFFFu);
    // Wide target: the bottom edge sits margin above the bottom: 40 high, 80 wide.
    fw::TBitmap wide(300, 60);
    wide.Clear(0xFFFFFFFF);
    // 60 high minus 10 at the top and 10 of margin leaves 40; twice that gives 80 wide, so x spans
    // 10..90 again.
    DrawBitmapOnBitmap(wide, source, 10, 10, 10);
    EXPECT_EQ(wide.GetPixel(88, 48), 0xFFFF0000u);
    EXPECT_EQ(wide.GetPixel(92, 30), 0xFFFFFFFFu);
    EXPECT_EQ(wide.GetPixel(50, 52), 0xFFFFFFFFu);
}

TEST(Helpers, FormLevelHelpers) {
    fw::THeadlessApplication headless;
    auto* form = headless.App().CreateForm<fw::TForm>();
    auto* frame = new fw::TFrame(form);
    frame->SetParent(form);
    frame->SetPosition({30, 40});
    auto* inner = new fw::TLayout(form);
    inner->SetParent(frame);
    inner->SetPosition({5, 6});
    // The nearest frame counts as the parent form, so inner resolves to frame and frame to form.
    EXPECT_EQ(GetParentForm(*inner), frame);
    EXPECT_EQ(GetParentForm(*frame), form);
    // Offsets add up along the parents: 30 + 5 and 40 + 6.
    EXPECT_EQ(GetAbsolutePosition(*inner), fw::TPointF(35, 46));

    CopyToClipboard("复制的文字");
    EXPECT_EQ(headless.Platform().ClipboardText(), "复制的文字");

    form->Show();
    // Closing the main form hides it and also ends the application.
    CloseMainForm();
    EXPECT_FALSE(form->Visible());
    EXPECT_TRUE(headless.App().Terminated());
}

TEST(ListStyle, EditAndComboBoxLoseTheirFrameAndTheSelectionPictureDecodes) {
    fw::TEdit edit(nullptr);
    ApplyNoLineEditStyle(edit);
    EXPECT_TRUE(edit.Frameless());
    EXPECT_FALSE(ListViewSelectionPicture().IsEmpty());
}

} // namespace
} // namespace kokit
