/*
 * Returns the library's author line and version string, each built on first call and then shared.
 */
#include <kokit/core/Version.h>

namespace kokit {

const std::string& KokitAuthor() {
    static const std::string author = "Kokit for C++ — mobile-style components";
    return author;
}

const std::string& KokitVersion() {
    static const std::string version = "(2023-03-16)2.9.0";
    return version;
}

} // namespace kokit
