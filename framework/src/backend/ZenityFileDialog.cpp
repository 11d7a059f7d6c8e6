#include <kokit/framework/backend/ChildProcess.h>
#include <kokit/framework/backend/ZenityFileDialog.h>

#include <algorithm>

namespace kokit::fw {

namespace {
// zenity's exit statuses.
constexpr int kZenityOk = 0;
constexpr int kZenityCancelled = 1;

/// zenity reads a filter as "NAME | PATTERN PATTERN …": a bar inside the name would cut it.
std::string FilterArgument(const TFileFilter& filter) {
    std::string patterns;
    for (const std::string& p : filter.Patterns) {
        if (!patterns.empty()) patterns += ' ';
        patterns += p;
    }
    std::string name = filter.Description.empty() ? patterns : filter.Description;
    std::replace(name.begin(), name.end(), '|', '/');
    return "--file-filter=" + name + " | " + patterns;
}
} // namespace

std::vector<std::string> TZenityFileDialog::Arguments(const std::string& title,
                                                      const std::vector<TFileFilter>& filters) const {
    // "--option=value" keeps a value that starts with '-' from being read as an option.
    std::vector<std::string> args{FProgram, "--file-selection", "--title=" + title};
    for (const TFileFilter& filter : filters)
        if (!filter.Patterns.empty()) args.push_back(FilterArgument(filter));
    return args;
}

TFileDialogOutcome TZenityFileDialog::Run(const std::string& title,
                                          const std::vector<TFileFilter>& filters) const {
    const TProcessResult run = RunProcess(Arguments(title, filters));
    if (!run.Started) return {};
    if (run.ExitCode == kZenityCancelled) return {TFileDialogOutcome::TKind::Cancelled, {}};
    if (run.ExitCode != kZenityOk) return {};
    std::string fileName = run.Output;
    if (!fileName.empty() && fileName.back() == '\n') fileName.pop_back();
    if (fileName.empty()) return {TFileDialogOutcome::TKind::Cancelled, {}};
    return {TFileDialogOutcome::TKind::Chosen, std::move(fileName)};
}

} // namespace kokit::fw
