/*
 * Keeps a process-wide table from resource name to byte span. Each registrar object adds its
 * entries to the table, and lookups and the name list read from it.
 */
#include <kokit/framework/Resources.h>

#include <algorithm>
#include <map>

namespace kokit::fw {

namespace {
// Function-local so that registrars in other translation units can run first.
std::map<std::string, std::span<const std::uint8_t>, std::less<>>& Registry() {
    static std::map<std::string, std::span<const std::uint8_t>, std::less<>> registry;
    return registry;
}
} // namespace

TResourceRegistrar::TResourceRegistrar(const TResourceEntry* entries, std::size_t count) {
    // A name registered twice keeps the later entry's bytes. Only spans are stored, so each
    // entry's data must outlive every lookup of it.
    for (std::size_t i = 0; i < count; ++i)
        Registry()[entries[i].Name] = {entries[i].Data, entries[i].Size};
}

std::optional<std::span<const std::uint8_t>> FindResource(std::string_view name) {
    const auto& registry = Registry();
    auto it = registry.find(name);
    if (it == registry.end()) return std::nullopt;
    return it->second;
}

// Names come out sorted, because the map orders its keys.
std::vector<std::string> ResourceNames() {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : Registry()) names.push_back(name);
    return names;
}

} // namespace kokit::fw
