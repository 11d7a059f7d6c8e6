#pragma once
// The process-wide settings file: one name=value list, loaded from
// GetAppDir("Configs") + "MyConfigs.dll" on first use and written back after every
// ConfigFileSet. Despite its extension the file is text: UTF-8 with a byte-order mark,
// one name=value line per entry, lines ending in CR LF. With a key, names and values are
// stored as their cipher texts (EncryptText), so the plain name is not in the file.
// Names compare without regard to letter case. Main thread only: nothing is locked.

#include <kokit/data/NameValueList.h>

#include <string>
#include <string_view>

namespace kokit {

/// The full path of the settings file.
std::string ConfigFileName();

/// The process-wide list, loaded from the settings file on first use. Throws
/// std::system_error when the existing file cannot be read; the load is then tried
/// again on the next use, so an unreadable file is never overwritten by a partial list.
TNameValueList& ConfigFileList();

/// Sets Name to Value (an empty Value removes an existing entry) and rewrites the file
/// atomically, creating the "Configs" directory when missing. With a non-empty Key both
/// are enciphered first. Throws std::system_error when the file cannot be read or
/// written, and std::invalid_argument when the stored name holds "=" or a line break or
/// the stored value a line break: such an entry could not be read back as written.
void ConfigFileSet(std::string_view Name, std::string_view Value, std::string_view Key = {});

/// The value of Name (deciphered with a non-empty Key), or Default when there is no such
/// entry or anything fails. Never throws.
std::string ConfigFileGet(std::string_view Name, std::string_view Default = {},
                          std::string_view Key = {}) noexcept;

/// Empties the list in memory only; the next ConfigFileSet writes the emptied list.
void ConfigFileClear();

/// Reads the list again from the settings file, dropping what it held (for a file that
/// another program changed, and for tests that move GetAppDir). Throws like
/// ConfigFileList.
void ConfigFileReload();

} // namespace kokit
