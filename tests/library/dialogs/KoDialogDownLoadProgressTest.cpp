/*
 * Tests the download progress dialog against a loopback HTTP server. Each fixture has its own
 * form, a dialog with zero start delay and no animation, a temp folder named per process and per
 * test, and a 100000-byte /file.apk. Downloads run off the main thread, and their results arrive
 * only while CheckSynchronize is pumped. Advance then frees the answered overlays. Teardown
 * deletes the dialog, waits for background work and only then removes the folder.
 */
#include <kokit/dialogs/KoDialogDownLoadProgress.h>

#include "library/core/LoopbackHttpServer.h"

#include <kokit/framework/Form.h>
#include <kokit/framework/Image.h>
#include <kokit/framework/Layout.h>
#include <kokit/framework/MainThread.h>
#include <kokit/framework/Rectangle.h>
#include <kokit/framework/backend/HeadlessApplication.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

namespace kokit {
namespace {

namespace fs = std::filesystem;
using test::TLoopbackHttpServer;

// Inner parts are named with their own prefix plus this layout's suffix; Named relies on that.
constexpr const char* LayoutPrefix = "KoMyDownLoadDialog_LayOut_ko";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Pre-order walk; front() is the first match in tree order.
template <typename T> void Collect(fw::TFmxObject& root, std::vector<T*>& out) {
    for (fw::TFmxObject* child : root.ChildList()) {
        if (auto* typed = dynamic_cast<T*>(child)) out.push_back(typed);
        Collect(*child, out);
    }
}

class DownloadDialogTest : public ::testing::Test {
protected:
    DownloadDialogTest() {
        Form = Headless.App().CreateForm<fw::TForm>();
        Form->SetClientSize({320, 708});
        Form->Show();
        Dialog = new TKoDialogDownLoadProgress(Form);
        TFileDownloadSettings settings;
        settings.StartDelayMs = 0;
        Dialog->SetDownloadSettings(settings);
        Dialog->SetHaveAnimation(false);
        // The pid and the test name keep concurrent runs and tests out of each other's files.
        Folder = fs::temp_directory_path() /
                 ("kokit-dldialog-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(Folder);
        // Serves 100000 'k' bytes, which the tests compare against the saved file.
        Server.SetAnswer("/file.apk", {200, std::string(100000, 'k')});
    }
    ~DownloadDialogTest() override {
        // Waiting for background work before remove_all keeps any thread from writing into a
        // folder that is being deleted.
        delete Dialog; // aborts what still runs
        fw::WaitForBackgroundWork();
        fs::remove_all(Folder);
    }

    TDownLoadDialogProc Recorder() {
        return [this](const TaDownLoadDialogFunctionResult& r) { Results.push_back(r); };
    }
    /// Runs the main thread until every download reported and its overlay is freed.
    void WaitForDownloads() {
        // Pumps main-thread work in 10 ms slices until nothing runs or 10 s pass. The null check
        // covers tests that deleted the dialog. The Advance that follows frees the answered
        // overlays.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Dialog && Dialog->RunningCount() > 0 && std::chrono::steady_clock::now() < deadline)
            fw::CheckSynchronize(10);
        Headless.Advance(50);
    }
    std::vector<fw::TLayout*> Overlays() const {
        std::vector<fw::TLayout*> layouts;
        // Hidden overlays are included, unlike in DialogTest, so an overlay that is hidden but not
        // yet freed still counts.
        for (int i = 0; i < Form->ComponentCount(); ++i)
            if (auto* l = dynamic_cast<fw::TLayout*>(Form->Components(i));
                l && l->Name().rfind(LayoutPrefix, 0) == 0)
                layouts.push_back(l);
        return layouts;
    }
    fw::TImage* CancelPicture(fw::TLayout& overlay) const {
        std::vector<fw::TImage*> images;
        Collect(overlay, images);
        // Takes the first image in the overlay's tree; at() throws when there is none.
        return images.at(0);
    }
    fw::TRectangle* Named(fw::TLayout& overlay, const std::string& prefix) const {
        // Builds the part's name from the prefix and this overlay's suffix.
        const std::string S = overlay.Name().substr(std::string(LayoutPrefix).size());
        return dynamic_cast<fw::TRectangle*>(overlay.FindComponent(prefix + S));
    }
    void Click(fw::TControl& c) { Headless.Click(*Form, c.AbsoluteRect().Center()); }

    fw::THeadlessApplication Headless;
    TLoopbackHttpServer Server;
    fw::TForm* Form = nullptr;
    TKoDialogDownLoadProgress* Dialog = nullptr;
    fs::path Folder;
    std::vector<TaDownLoadDialogFunctionResult> Results;
};

TEST(DownloadProgressCaption, ShowsMegabytesWithAPointOrOnlyTheAmountReceived) {
    // 1572864 bytes is 1.5 × 1048576, shown as 1.50M, and 3145728 is 3.00M. A total of -1 or 0
    // shows only the amount received.
    EXPECT_EQ(DownloadProgressCaption("后台运行", {1572864, 3145728}), "后台运行(1.50M/3.00M)");
    EXPECT_EQ(DownloadProgressCaption("后台运行", {1572864, -1}), "后台运行(1.50M)");
    EXPECT_EQ(DownloadProgressCaption("x", {0, 0}), "x(0.00M)") << "no length is no division";
}

TEST_F(DownloadDialogTest, TwoDownloadsShowTwoOverlaysAndReportOnceEach) {
    Dialog->SetUrl(Server.Url("/file.apk"));
    Dialog->SetSaveToFile((Folder / "a.apk").string());
    // The first Show uses the URL and file set beforehand. The second passes its own, and the path
    // it asks for is never given an answer.
    Dialog->Show(Recorder());
    Dialog->Show(Recorder(), Server.Url("/missing"), (Folder / "b.apk").string());
    const auto overlays = Overlays();
    ASSERT_EQ(overlays.size(), 2u);
    EXPECT_NE(overlays[0]->Name(), overlays[1]->Name());
    fw::TRectangle* fill = Named(*overlays[0], "KoDownLoadDialog_TRectangle_Progress2_ko");
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->Width(), 0) << "the fill starts empty";

    WaitForDownloads();
    ASSERT_EQ(Results.size(), 2u);
    int succeeded = 0;
    for (const auto& r : Results) succeeded += r.Success;
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(ReadFile(Folder / "a.apk"), std::string(100000, 'k'));
    // The failed download leaves no file.
    EXPECT_FALSE(fs::exists(Folder / "b.apk"));
    EXPECT_TRUE(Overlays().empty()) << "overlays are freed after their answers";
}

TEST_F(DownloadDialogTest, WithoutCancellingTheBarTakesThePicturesPlace) {
    Dialog->Show(Recorder(), Server.Url("/file.apk"), (Folder / "a.apk").string());
    // The change affects only the Show after it; the first overlay keeps its picture.
    Dialog->SetCancancel(false);
    Dialog->Show(Recorder(), Server.Url("/file.apk"), (Folder / "b.apk").string());
    const auto overlays = Overlays();
    ASSERT_EQ(overlays.size(), 2u);
    EXPECT_TRUE(CancelPicture(*overlays[0])->Visible());
    EXPECT_FALSE(CancelPicture(*overlays[1])->Visible());
    const float with = Named(*overlays[0], "KoDownLoadDialog_TRectangle_Progress1_ko")->Width();
    const float without = Named(*overlays[1], "KoDownLoadDialog_TRectangle_Progress1_ko")->Width();
    // Without the cancel picture, the bar is 35 wider.
    EXPECT_FLOAT_EQ(without - with, 35);
    WaitForDownloads();
}

TEST_F(DownloadDialogTest, CancelReportsTheCancelAndKeepsTheTarget) {
    Server.SetAnswer("/stalls", {200, "", true});
    const fs::path target = Folder / "kept.apk";
    std::ofstream(target) << "previous";
    Dialog->Show(Recorder(), Server.Url("/stalls"), target.string());
    while (Server.Requests() == 0) fw::CheckSynchronize(10);
    fw::TLayout* overlay = Overlays().at(0);
    Click(*CancelPicture(*overlay));
    // Hidden at the click itself, before any Advance.
    EXPECT_FALSE(overlay->Visible()) << "the overlay goes at once";
    // The second click must not add a second result.
    Click(*CancelPicture(*overlay)); // a second click finds nothing
    WaitForDownloads();
    ASSERT_EQ(Results.size(), 1u);
    EXPECT_FALSE(Results[0].Success);
    EXPECT_EQ(Results[0].ErrorMessage, kDownloadCancelledMessage);
    // The file that existed before the download keeps its content.
    EXPECT_EQ(ReadFile(target), "previous");
}

TEST_F(DownloadDialogTest, BackgroundButtonHidesTheOverlayAndTheDownloadGoesOn) {
    Server.SetAnswer("/slow", {200, "", true});
    Dialog->Show(Recorder(), Server.Url("/slow"), (Folder / "slow.apk").string());
    Dialog->Show(Recorder(), Server.Url("/file.apk"), (Folder / "a.apk").string());
    // Index 1 is the /file.apk overlay, shown second.
    fw::TLayout* overlay = Overlays().at(1);
    std::vector<fw::TRectangle*> rectangles;
    Collect(*overlay, rectangles);
    fw::TRectangle* button = nullptr;
    for (fw::TRectangle* r : rectangles)
        if (r->Align() == fw::TAlignLayout::Bottom && r->Parent() != overlay) button = r;
    ASSERT_NE(button, nullptr);
    Click(*button);
    EXPECT_FALSE(overlay->Visible());
    // The stalled one still runs; the other finishes unseen and reports success.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Both pumps run: CheckSynchronize delivers the result and Advance keeps the UI moving. The
    // stalled download stays running until teardown deletes the dialog.
    while (Results.empty() && std::chrono::steady_clock::now() < deadline) {
        fw::CheckSynchronize(10);
        Headless.Advance(20);
    }
    ASSERT_EQ(Results.size(), 1u);
    EXPECT_TRUE(Results[0].Success);
    EXPECT_TRUE(fs::exists(Folder / "a.apk"));
}

TEST_F(DownloadDialogTest, FreeingTheComponentAbortsWithoutCallingBack) {
    Server.SetAnswer("/stalls", {200, "", true});
    Dialog->Show(Recorder(), Server.Url("/stalls"), (Folder / "x.apk").string());
    while (Server.Requests() == 0) fw::CheckSynchronize(10);
    // Deleted while its request is in flight; Dialog is nulled so WaitForDownloads and teardown
    // skip it.
    delete Dialog;
    Dialog = nullptr;
    fw::WaitForBackgroundWork();
    Headless.Advance(50);
    EXPECT_TRUE(Results.empty());
    EXPECT_TRUE(Overlays().empty());
    EXPECT_TRUE(fs::is_empty(Folder)) << "no partial file left";
}

// Owned by the application instead of a form. The failure is reported later, on Advance, and no
// request ever reaches the server.
TEST(DownloadDialogWithoutAForm, ReportsTheFailureOnceAndDownloadsNothing) {
    fw::THeadlessApplication headless;
    TLoopbackHttpServer server;
    server.SetAnswer("/file.apk", {200, "k"});
    TKoDialogDownLoadProgress dialog(&headless.App());
    std::vector<TaDownLoadDialogFunctionResult> results;
    dialog.Show([&](const TaDownLoadDialogFunctionResult& r) { results.push_back(r); },
                server.Url("/file.apk"), (fs::temp_directory_path() / "kokit-no-form.apk").string());
    EXPECT_TRUE(results.empty()) << "not from inside Show";
    headless.Advance(50);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].Success);
    EXPECT_NE(results[0].ErrorMessage.find("not a form"), std::string::npos);
    EXPECT_EQ(server.Requests(), 0);
    EXPECT_FALSE(fs::exists(fs::temp_directory_path() / "kokit-no-form.apk"));
}

} // namespace
} // namespace kokit
