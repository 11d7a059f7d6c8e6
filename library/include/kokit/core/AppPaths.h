#pragma once
// Where the application keeps its own files ("data", "Configs", "temp", …).
//
// The base directory is the running executable's directory, so that a copied program
// folder carries its data with it. When that directory cannot be written (an installed
// program under /usr, a read-only medium) the base is the per-user data directory
// instead: $XDG_DATA_HOME/<program name>/, or ~/.local/share/<program name>/ when
// XDG_DATA_HOME is not set, <program name> being the executable's file name (PKokit for
// the demo). Tests point the base at a directory of their own with SetAppDirForTesting.

#include <string>
#include <string_view>

namespace kokit {

/// The base directory followed by SubName, ending in "/"; the directory is created with
/// any missing parents. With an empty SubName, the base directory itself. Throws
/// std::filesystem::filesystem_error when the directory cannot be created. Safe to call
/// from any thread.
std::string GetAppDir(std::string_view SubName = {});

/// Makes GetAppDir use Dir as its base (for tests); an empty Dir restores the normal base.
void SetAppDirForTesting(const std::string& Dir);

} // namespace kokit
