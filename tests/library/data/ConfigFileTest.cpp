/*
 * Tests the global config-file functions, which keep name=value lines in Configs/MyConfigs.dll
 * under the app directory. The file is written with a UTF-8 BOM and CRLF in the order of the list,
 * and names match in any letter case. Keyed entries have both name and value stored as cipher
 * text. The tests also cover Clear, loading files written elsewhere, refused entries, unreadable
 * files and the clean-up of temporary files. Members are built before SetUp, so the reload there
 * reads the fresh, empty app directory and no entries from the previous test remain.
 */
#include <kokit/data/ConfigFile.h>

#include <kokit/data/Cipher.h>

#include "library/core/TempAppDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include <sys/wait.h>
#include <unistd.h>

namespace kokit {
namespace {

namespace fs = std::filesystem;

// The key for enciphered entries; the same text must be passed to reading and writing.
constexpr char Key[] = "settings key";
// The UTF-8 byte order mark that every saved file is expected to begin with.
const std::string Bom = "\xEF\xBB\xBF";

class ConfigFileTest : public ::testing::Test {
protected:
    void SetUp() override { ConfigFileReload(); }

    fs::path FilePath() const { return FAppDir.Path() / "Configs" / "MyConfigs.dll"; }
    std::string FileBytes() const {
        std::ifstream in(FilePath(), std::ios::binary);
        // Gives an empty string when the file does not exist.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Writes raw bytes past the config functions; tests call ConfigFileReload afterwards so the
    // in-memory list picks them up.
    void WriteFile(const std::string& bytes) const {
        fs::create_directories(FilePath().parent_path());
        std::ofstream(FilePath(), std::ios::binary) << bytes;
    }

    test::TTempAppDir FAppDir;
};

// Reading from a missing file does not create it; the first Set creates both the folder and the
// file.
TEST_F(ConfigFileTest, MissingFileGivesDefaultAndSetCreatesFolderAndFile) {
    EXPECT_EQ(ConfigFileGet("Form1Button1", "none"), "none");
    EXPECT_FALSE(fs::exists(FilePath()));
    ConfigFileSet("Form1Button1", "1");
    EXPECT_EQ(ConfigFileName(), FilePath().string());
    EXPECT_EQ(FileBytes(), Bom + "Form1Button1=1\r\n");
    EXPECT_EQ(ConfigFileGet("Form1Button1", "none"), "1");
}

// Lines keep the order of their first Set, not sorted order. The value is split off at the first
// '=', so "a=x=y" reads back as "x=y". An empty value for a new name is written as "empty=", and
// reading it gives "" rather than the default.
TEST_F(ConfigFileTest, FileIsWrittenInListOrderWithBomAndCrLf) {
    ConfigFileSet("b", "2");
    ConfigFileSet("a", "x=y");
    ConfigFileSet("empty", "");
    ConfigFileSet("名字", "值");
    EXPECT_EQ(FileBytes(), Bom + "b=2\r\na=x=y\r\nempty=\r\n名字=值\r\n");
    EXPECT_EQ(ConfigFileGet("empty", "default"), "");
    EXPECT_EQ(ConfigFileGet("a"), "x=y");
}

// "HINT" replaces "Hint" in its place and takes the new spelling. Setting an empty value for a
// name that already exists removes its line, as the last check shows.
TEST_F(ConfigFileTest, NamesMatchInAnyLetterCaseForReplaceAndRemove) {
    ConfigFileSet("Hint", "1");
    ConfigFileSet("Other", "x");
    ConfigFileSet("HINT", "2");
    EXPECT_EQ(FileBytes(), Bom + "HINT=2\r\nOther=x\r\n");
    EXPECT_EQ(ConfigFileGet("hint"), "2");
    ConfigFileSet("Straße", "1");
    EXPECT_EQ(ConfigFileGet("STRASSE"), "1") << "Unicode case folding";
    ConfigFileSet("hInT", "");
    ConfigFileSet("straße", "");
    EXPECT_EQ(FileBytes(), Bom + "Other=x\r\n");
}

// The file holds only the enciphered name and value. Looking the name up without the key, or with
// another key, finds no match and gives the default.
TEST_F(ConfigFileTest, KeyedEntriesAreStoredAsCipherTextAndNeedTheKey) {
    ConfigFileSet("token", "secret value", Key);
    EXPECT_EQ(FileBytes(),
              Bom + EncryptText("token", Key) + "=" + EncryptText("secret value", Key) + "\r\n");
    EXPECT_EQ(FileBytes().find("secret"), std::string::npos);
    EXPECT_EQ(ConfigFileGet("token", "none"), "none");
    EXPECT_EQ(ConfigFileGet("token", "none", "another key"), "none");
    EXPECT_EQ(ConfigFileGet("token", "none", Key), "secret value");
}

// A value that is not hex gives the default rather than an exception.
TEST_F(ConfigFileTest, UndecipherableValueGivesDefault) {
    WriteFile(Bom + EncryptText("token", Key) + "=NOT-HEX\r\n");
    ConfigFileReload();
    EXPECT_EQ(ConfigFileGet("token", "fallback", Key), "fallback");
}

// Clear empties the in-memory list but leaves the file alone; the next Set writes only what was
// set after it.
TEST_F(ConfigFileTest, ClearHidesTheFileUntilTheNextSetRewritesIt) {
    ConfigFileSet("one", "1");
    ConfigFileSet("two", "2");
    ConfigFileClear();
    EXPECT_EQ(ConfigFileGet("one", "gone"), "gone");
    EXPECT_EQ(FileBytes(), Bom + "one=1\r\ntwo=2\r\n");
    ConfigFileSet("three", "3");
    EXPECT_EQ(FileBytes(), Bom + "three=3\r\n");
}

TEST_F(ConfigFileTest, ExistingFileLoadsWithOrWithoutBomAndAnyLineBreaks) {
    // Lines end with CRLF, LF and CR, and the last line has none. "not a pair" has no '=', so it
    // is not an entry, but it is written back as read.
    WriteFile(Bom + "a=1\r\nb=2\nnot a pair\rc=3");
    ConfigFileReload();
    EXPECT_EQ(ConfigFileGet("A"), "1");
    EXPECT_EQ(ConfigFileGet("b"), "2");
    EXPECT_EQ(ConfigFileGet("c"), "3");
    EXPECT_EQ(ConfigFileGet("not a pair", "no"), "no");
    ConfigFileSet("b", "");
    EXPECT_EQ(FileBytes(), Bom + "a=1\r\nnot a pair\r\nc=3\r\n") << "other lines kept as read";

    // The same content without a BOM must load too.
    WriteFile("plain=yes\r\n");
    ConfigFileReload();
    EXPECT_EQ(ConfigFileGet("plain"), "yes");
}

TEST_F(ConfigFileTest, UnreadableFileIsReportedAndNeverOverwritten) {
    // A directory sits where the file should be, so reading and saving both fail with
    // std::system_error, and the directory is not replaced.
    fs::create_directories(FilePath()); // a directory where the file should be
    EXPECT_THROW(ConfigFileReload(), std::system_error);
    EXPECT_EQ(ConfigFileGet("x", "default"), "default");
    EXPECT_THROW(ConfigFileSet("x", "1"), std::system_error);
    EXPECT_TRUE(fs::is_directory(FilePath()));
}

// A name containing '=' or a line break, or a value containing a line break, could not be parsed
// back, so it is refused before the file is created.
TEST_F(ConfigFileTest, EntriesThatCouldNotBeReadBackAreRefused) {
    EXPECT_THROW(ConfigFileSet("a=b", "1"), std::invalid_argument);
    EXPECT_THROW(ConfigFileSet("a\nb", "1"), std::invalid_argument);
    EXPECT_THROW(ConfigFileSet("a", "line\r\nbreak"), std::invalid_argument);
    EXPECT_FALSE(fs::exists(FilePath()));
    // With a key both parts become hex, so they are accepted; the value comes back with CRLF from
    // the cipher's normalising.
    ConfigFileSet("a=b", "line\nbreak", Key); // cipher texts hold neither
    EXPECT_EQ(ConfigFileGet("a=b", "", Key), "line\r\nbreak");
}

// Saving twice still leaves exactly one file in the folder, so each save's temporary file has been
// renamed or removed.
TEST_F(ConfigFileTest, SavingLeavesNoTemporaryFileBehind) {
    ConfigFileSet("a", "1");
    ConfigFileSet("a", "2");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(FilePath().parent_path()))
        ++files;
    EXPECT_EQ(files, 1);
}

/// The id of a process that has ended (until the system hands it out again).
pid_t EndedProcessId() {
    // The child calls _exit so it runs no exit handlers and flushes no inherited stdio buffers;
    // waitpid reaps it, so its id belongs to an ended process.
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// Only files named exactly "MyConfigs.dll.tmp-<pid>-<number>" whose pid belongs to an ended
// process are removed. The running process's own temp files, names with a suffix, a missing
// counter, a non-numeric pid, another base name and other extensions are all kept.
TEST_F(ConfigFileTest, SavingRemovesTemporaryFilesOfKilledWritersOnly) {
    const std::string ended = std::to_string(EndedProcessId());
    const std::string running = std::to_string(getpid());
    const struct {
        std::string Leaf;
        bool Removed;
    } cases[] = {
        {"MyConfigs.dll.tmp-" + ended + "-1", true},
        {"MyConfigs.dll.tmp-" + ended + "-27", true},
        {"MyConfigs.dll.tmp-" + running + "-999", false}, // may be a write in progress
        {"MyConfigs.dll.tmp-" + ended + "-1.bak", false},
        {"MyConfigs.dll.tmp-" + ended, false},
        {"MyConfigs.dll.tmp-x-1", false},
        {"Other.dll.tmp-" + ended + "-1", false},
        {"MyConfigs.dll.old", false},
    };
    fs::create_directories(FilePath().parent_path());
    for (const auto& c : cases)
        std::ofstream(FilePath().parent_path() / c.Leaf) << "left";
    // The clean-up runs as part of this save, which must still store its entry.
    ConfigFileSet("a", "1");
    for (const auto& c : cases)
        EXPECT_EQ(fs::exists(FilePath().parent_path() / c.Leaf), !c.Removed) << c.Leaf;
    EXPECT_EQ(ConfigFileGet("a"), "1");
}

} // namespace
} // namespace kokit
