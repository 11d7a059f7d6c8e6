#pragma once
// The platform's open-file dialog as a component: a title, a filter in the platform's
// "Description|patterns|Description|patterns" form, and the chosen FileName. Execute
// blocks until the user answers: in the desktop's own dialog where there is one, else in
// the in-app file chooser, shown modally in a nested event loop.

#include <kokit/framework/Component.h>
#include <kokit/framework/Platform.h>

#include <string>
#include <vector>

namespace kokit::fw {

/// The pictures the framework reads, then every file.
inline constexpr const char* PictureFileFilter =
    "Pictures|*.png;*.jpg;*.jpeg;*.bmp;*.gif|All files|*";

/// Reads "Description|*.png;*.jpg|Description|*" into filters. Throws
/// std::invalid_argument for a text that is not pairs of a description and patterns.
std::vector<TFileFilter> ParseFileFilter(const std::string& text);

class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(TComponent* AOwner) : TComponent(AOwner) {}

    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& v) { FTitle = v; }
    const std::string& Filter() const { return FFilter; }
    /// Throws std::invalid_argument (see ParseFileFilter) and keeps the old filter.
    void SetFilter(const std::string& v);
    const std::vector<TFileFilter>& Filters() const { return FFilters; }
    const std::string& FileName() const { return FFileName; }
    void SetFileName(const std::string& v) { FFileName = v; }

    /// Asks the user for a file; true when one was chosen, which FileName then holds.
    /// Throws EComponentError when there is no application to ask through.
    bool Execute();

private:
    std::string FTitle, FFilter, FFileName;
    std::vector<TFileFilter> FFilters;
};

} // namespace kokit::fw
