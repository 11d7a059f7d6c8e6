#pragma once
// The credit and version texts every Kokit component publishes.

#include <string>

namespace kokit {

/// Fixed credit text shown by every component's Author property.
const std::string& KokitAuthor();
/// Library version, "(2023-03-16)2.9.0".
const std::string& KokitVersion();

} // namespace kokit
