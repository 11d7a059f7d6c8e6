/*
 * Turns a filter string of alternating descriptions and pattern lists into TFileFilter values, and
 * runs the platform's open-file dialog with them. SetFilter parses before storing, so a malformed
 * string throws and leaves both the text and the parsed filters as they were. Execute passes the
 * title and the parsed filters to the platform.
 */
#include <kokit/framework/Application.h>
#include <kokit/framework/OpenDialog.h>

#include <optional>
#include <sstream>
#include <stdexcept>

namespace kokit::fw {

namespace {
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        parts.push_back(part);
    // getline yields nothing after a final separator, so "a|" would give only "a". The empty last
    // part is added back to make ["a", ""].
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}
} // namespace

std::vector<TFileFilter> ParseFileFilter(const std::string& text) {
    std::vector<TFileFilter> filters;
    if (text.empty()) return filters;
    const std::vector<std::string> parts = Split(text, '|');
    // Example: "Images|*.png;*.jpg|All|*" splits into four parts and two filters, while
    // "Images|*.png|All" has three parts and throws.
    if (parts.size() % 2 != 0)
        throw std::invalid_argument("File filter \"" + text +
                                    "\": expected pairs of a description and patterns");
    for (std::size_t i = 0; i < parts.size(); i += 2) {
        TFileFilter filter{parts[i], {}};
        for (const std::string& pattern : Split(parts[i + 1], ';'))
            if (!pattern.empty()) filter.Patterns.push_back(pattern);
        if (filter.Patterns.empty())
            throw std::invalid_argument("File filter \"" + text + "\": \"" + parts[i] +
                                        "\" has no patterns");
        filters.push_back(std::move(filter));
    }
    return filters;
}

void TOpenDialog::SetFilter(const std::string& v) {
    FFilters = ParseFileFilter(v);
    FFilter = v;
}

bool TOpenDialog::Execute() {
    TApplication* app = Application();
    if (!app) throw EComponentError("TOpenDialog: there is no application to show the dialog in");
    const std::optional<std::string> chosen = app->Platform().OpenFileDialog(FTitle, FFilters);
    // A cancelled dialog returns false and keeps the previous FileName.
    if (!chosen) return false;
    FFileName = *chosen;
    return true;
}

} // namespace kokit::fw
