#pragma once
// Files embedded into the program at build time (icons, pictures, data tables),
// found by their path below the assets folder, e.g. "icons/back.png".

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kokit::fw {

struct TResourceEntry {
    const char* Name;
    const unsigned char* Data;
    std::size_t Size;
};

/// Generated code registers its table of entries through a static instance.
class TResourceRegistrar {
public:
    TResourceRegistrar(const TResourceEntry* entries, std::size_t count);
};

/// The bytes of an embedded file, or nothing when no such resource exists.
std::optional<std::span<const std::uint8_t>> FindResource(std::string_view name);

/// Names of all embedded files, sorted.
std::vector<std::string> ResourceNames();

} // namespace kokit::fw
