/*
 * Keeps process-wide name=value settings in one file under the application's Configs directory,
 * read lazily on first use and rewritten whole after each change. ConfigFileList loads the shared
 * list once. ConfigFileSet stores a pair, enciphering both name and value with a TTextCipher when
 * a key is given, and saves the whole list. ConfigFileGet finds a pair the same way and deciphers
 * its value, falling back to the default on any failure. ConfigFileClear empties only the
 * in-memory list, and ConfigFileReload reads the file again.
 */
#include <kokit/data/ConfigFile.h>

#include <kokit/core/AppPaths.h>
#include <kokit/data/Cipher.h>

#include <filesystem>
#include <stdexcept>

namespace kokit {

namespace {

constexpr std::string_view ConfigDirName = "Configs";
constexpr std::string_view ConfigFileLeaf = "MyConfigs.dll";

// Loaded tells "not yet read" apart from "read and empty", so an absent or empty file is not read
// again on every access.
struct TSettings {
    TNameValueList List;
    bool Loaded = false;
};

TSettings& Settings() {
    static TSettings settings;
    return settings;
}

void LoadSettings(TSettings& settings) {
    const std::filesystem::path path = ConfigFileName();
    // The list is cleared first, so a reload after the file was deleted ends with an empty list
    // and no stale entries.
    settings.List.Clear();
    if (std::filesystem::exists(path)) settings.List.LoadFromFile(path);
    settings.Loaded = true;
}

// Runs on what is actually stored, so an enciphered pair, which is upper-case hexadecimal or
// empty, always passes and only plain pairs can be refused.
void CheckStorable(std::string_view name, std::string_view value) {
    if (name.find_first_of("=\r\n") != std::string_view::npos)
        throw std::invalid_argument("A settings name must not hold \"=\" or a line break");
    if (value.find_first_of("\r\n") != std::string_view::npos)
        throw std::invalid_argument("A settings value must not hold a line break");
}

} // namespace

std::string ConfigFileName() {
    return GetAppDir(ConfigDirName) + std::string(ConfigFileLeaf);
}

TNameValueList& ConfigFileList() {
    TSettings& settings = Settings();
    if (!settings.Loaded) LoadSettings(settings);
    return settings.List;
}

void ConfigFileSet(std::string_view Name, std::string_view Value, std::string_view Key) {
    std::string name(Name), value(Value);
    if (!Key.empty()) {
        TTextCipher cipher(Key);
        name = cipher.Encrypt(Name);
        value = cipher.Encrypt(Value);
    }
    CheckStorable(name, value);
    TNameValueList& list = ConfigFileList();
    list.SetValue(name, value);
    list.SaveToFile(ConfigFileName());
}

std::string ConfigFileGet(std::string_view Name, std::string_view Default,
                          std::string_view Key) noexcept {
    try {
        const TNameValueList& list = ConfigFileList();
        if (Key.empty()) {
            const int index = list.IndexOfName(Name);
            return index < 0 ? std::string(Default) : list.ValueFromIndex(index);
        }
        TTextCipher cipher(Key);
        // A second Encrypt of the name finds the stored one because the cipher is deterministic
        // for a key: its vector comes from the key text and its fill is zeros, so the same name
        // always gives the same hex text.
        const int index = list.IndexOfName(cipher.Encrypt(Name));
        return index < 0 ? std::string(Default) : cipher.Decrypt(list.ValueFromIndex(index));
    } catch (...) {
        return std::string(Default);
    }
}

void ConfigFileClear() {
    TSettings& settings = Settings();
    settings.List.Clear();
    // Marking the list as loaded stops the next access from reading the file back in; the file on
    // disk keeps its content until the next ConfigFileSet saves.
    settings.Loaded = true;
}

void ConfigFileReload() {
    TSettings& settings = Settings();
    settings.Loaded = false;
    LoadSettings(settings);
}

} // namespace kokit
