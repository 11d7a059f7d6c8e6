/*
 * Tests TFileDownload against a loopback HTTP server under a headless application. Start works in
 * the background and delivers its result and progress through the main thread's inbox. The fixture
 * therefore settles by waiting for background work and then draining the inbox before it checks
 * anything. Each test uses its own temporary folder, so leftover partial files show up as extra
 * folder entries.
 */
#include <kokit/core/FileDownload.h>

#include "library/core/LoopbackHttpServer.h"

#include <kokit/framework/MainThread.h>
#include <kokit/framework/Thread.h>
#include <kokit/framework/backend/HeadlessApplication.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

namespace kokit {
namespace {

namespace fs = std::filesystem;
using test::TLoopbackHttpServer;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class FileDownloadTest : public ::testing::Test {
protected:
    FileDownloadTest() {
        // The process id and test name keep folders apart between concurrent runs and between
        // tests.
        Folder = fs::temp_directory_path() /
                 ("kokit-download-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(Folder);
        // Zero start delay, so a download begins as soon as it is started.
        Settings.StartDelayMs = 0;
    }
    ~FileDownloadTest() override {
        // Settling first means no worker can still write into the folder once it is removed.
        Settle();
        fs::remove_all(Folder);
    }

    /// Waits for the workers, then runs what they left for the main thread.
    static void Settle() {
        fw::WaitForBackgroundWork();
        // Loops until the inbox is empty, because one served call can queue another.
        while (fw::CheckSynchronize()) {
        }
    }

    /// Downloads and waits for the result on the main thread.
    TFileDownloadResult Download(const std::string& url, const fs::path& target) {
        std::optional<TFileDownloadResult> result;
        int calls = 0;
        TFileDownload::Start(url, target.string(), Settings, {},
                             [&](const TFileDownloadResult& r) {
                                 result = r;
                                 ++calls;
                             });
        Settle();
        // Exactly one call: a failure may not be reported twice or left unreported.
        EXPECT_EQ(calls, 1) << "one answer per download";
        return result.value_or(TFileDownloadResult{false, "no answer"});
    }
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Folder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    fw::THeadlessApplication Headless;
    TLoopbackHttpServer Server;
    fs::path Folder;
    TFileDownloadSettings Settings;
};

TEST_F(FileDownloadTest, ResultsFollowTheAnswer) {
    std::string body;
    for (int i = 0; i < 100000; ++i) body += char('a' + i % 26);
    // 100000 bytes of repeating letters, so a truncated or reordered body would not compare equal.
    Server.SetAnswer("/file", {200, body});
    // 39 bytes are refused and 40 accepted, which pins the smallest accepted size under these
    // settings at 40.
    Server.SetAnswer("/short", {200, std::string(39, 'x')});
    Server.SetAnswer("/exact", {200, std::string(40, 'x')});
    // Chunk sizes are hex: 1e is 30 characters and 14 is 20, joined into the 50 expected below.
    Server.SetAnswer("/chunked", {200, "", false,
                                  "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n"
                                  "Connection: close\r\n\r\n"
                                  "1e\r\n0123456789abcdefghijklmnopqrst\r\n"
                                  "14\r\nuvwxyz0123456789ABCD\r\n0\r\n\r\n"});
    Server.SetAnswer("/moved", {302, "", false,
                                "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:{port}/file\r\n"
                                "Content-Length: 0\r\nConnection: close\r\n\r\n"});
    struct TCase {
        const char* Path;
        bool Success;
        const char* Message;
        std::string Saved; // "" : nothing saved
    };
    const TCase cases[] = {
        {"/file", true, "", body},
        {"/missing", false, "", ""},
        {"/short", false, kDownloadTooSmallMessage, ""},
        {"/exact", true, "", std::string(40, 'x')},
        {"/chunked", true, "", "0123456789abcdefghijklmnopqrstuvwxyz0123456789ABCD"},
        {"/moved", true, "", body},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Path);
        // "/file" becomes "file.bin": the path without its leading slash names the target.
        const fs::path target = Folder / (std::string(c.Path + 1) + ".bin");
        const TFileDownloadResult result = Download(Server.Url(c.Path), target);
        EXPECT_EQ(result.Success, c.Success);
        EXPECT_EQ(result.ErrorMessage, c.Message);
        EXPECT_EQ(fs::exists(target), !c.Saved.empty());
        if (!c.Saved.empty()) {
            EXPECT_EQ(ReadFile(target), c.Saved);
        }
    }
    // Four successes (file, exact, chunked, moved) each leave one file; the failures leave
    // nothing.
    EXPECT_EQ(FolderEntries().size(), 4u) << "no partial files left beside the targets";
}

TEST_F(FileDownloadTest, FailuresLeaveTheOldTargetAlone) {
    const fs::path target = Folder / "kept.bin";
    std::ofstream(target) << "old content";
    Server.SetAnswer("/short", {200, "tiny"});
    EXPECT_FALSE(Download(Server.Url("/short"), target).Success);
    // Port 1 on loopback normally has no listener, so the connection fails before any answer.
    const TFileDownloadResult refused = Download("http://127.0.0.1:1/none", target);
    EXPECT_FALSE(refused.Success);
    EXPECT_FALSE(refused.ErrorMessage.empty()) << "a transfer error says what happened";
    EXPECT_EQ(ReadFile(target), "old content");
    // The only entry is the untouched target, so failed attempts also removed their partial files.
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"kept.bin"});
}

TEST_F(FileDownloadTest, TargetThatCannotBeWrittenIsAFailureWithAMessage) {
    // Permission bits do not stop root, so a missing parent folder is the unwritable target
    // instead.
    if (::geteuid() == 0) {
        // root writes anywhere: use a folder that does not exist instead
        const TFileDownloadResult result =
            Download(Server.Url("/x"), Folder / "no-such-folder" / "file.bin");
        EXPECT_FALSE(result.Success);
        EXPECT_NE(result.ErrorMessage.find("no-such-folder"), std::string::npos);
        return;
    }
    fs::permissions(Folder, fs::perms::owner_read | fs::perms::owner_exec);
    const TFileDownloadResult result = Download(Server.Url("/x"), Folder / "file.bin");
    // Write access is restored before the checks, so the destructor can still remove the folder if
    // one fails.
    fs::permissions(Folder, fs::perms::owner_all);
    EXPECT_FALSE(result.Success);
    EXPECT_FALSE(result.ErrorMessage.empty());
}

TEST_F(FileDownloadTest, CancelStopsAStalledTransferAndAlwaysReportsTheCancel) {
    Server.SetAnswer("/silent", {200, "", true});
    const fs::path target = Folder / "silent.bin";
    std::optional<TFileDownloadResult> result;
    auto download = TFileDownload::Start(Server.Url("/silent"), target.string(), Settings, {},
                                         [&](const TFileDownloadResult& r) { result = r; });
    // The server never answers; the cancel must end the wait anyway.
    while (Server.Requests() == 0) fw::CheckSynchronize(10);
    // The server stays silent, so only the cancel can end this transfer.
    download->Cancel();
    Settle();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->Success);
    EXPECT_EQ(result->ErrorMessage, kDownloadCancelledMessage);
    EXPECT_TRUE(FolderEntries().empty());
}

TEST_F(FileDownloadTest, TwoDownloadsToOneTargetLeaveOneWholeFile) {
    const std::string a(200000, 'a'), b(200000, 'b');
    Server.SetAnswer("/a", {200, a});
    Server.SetAnswer("/b", {200, b});
    const fs::path target = Folder / "same.bin";
    int finished = 0;
    for (const char* path : {"/a", "/b"})
        TFileDownload::Start(Server.Url(path), target.string(), Settings, {},
                             [&](const TFileDownloadResult& r) { finished += r.Success; });
    Settle();
    EXPECT_EQ(finished, 2);
    const std::string saved = ReadFile(target);
    // 200000 bytes each make the transfers long enough to overlap.
    EXPECT_TRUE(saved == a || saved == b) << "never a mix of the two answers";
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"same.bin"});
}

TEST_F(FileDownloadTest, ProgressReachesTheMainThreadWithTheAnnouncedLength) {
    const std::string body(3 * 1024 * 1024, 'p');
    Server.SetAnswer("/big", {200, body});
    // With no interval between reports, every received block may be reported.
    Settings.ProgressIntervalMs = 0;
    std::vector<TFileDownloadProgress> reports;
    bool onMainThread = true;
    TFileDownload::Start(Server.Url("/big"), (Folder / "big.bin").string(), Settings,
                         [&](const TFileDownloadProgress& p) {
                             reports.push_back(p);
                             onMainThread = onMainThread && fw::TThread::IsMainThread();
                         },
                         {});
    Settle();
    ASSERT_FALSE(reports.empty());
    EXPECT_TRUE(onMainThread);
    // The last report's Total equals the announced Content-Length of 3 MiB.
    EXPECT_EQ(reports.back().Total, std::int64_t(body.size()));
    for (std::size_t i = 1; i < reports.size(); ++i)
        EXPECT_LE(reports[i - 1].Received, reports[i].Received);
}

} // namespace
} // namespace kokit
