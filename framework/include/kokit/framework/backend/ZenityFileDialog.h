#pragma once
// The desktop's open-file dialog through the zenity program, started without a shell.

#include <kokit/framework/Platform.h>

#include <string>
#include <vector>

namespace kokit::fw {

struct TFileDialogOutcome {
    enum class TKind {
        Chosen,     // FileName holds the chosen file
        Cancelled,  // the user closed the dialog without choosing
        Unavailable // the program is missing or could not show its dialog
    };
    TKind Kind = TKind::Unavailable;
    std::string FileName;
};

class TZenityFileDialog {
public:
    /// program: a name looked up on PATH, or a path.
    explicit TZenityFileDialog(std::string program = "zenity") : FProgram(std::move(program)) {}

    /// Blocks until the user answers.
    TFileDialogOutcome Run(const std::string& title, const std::vector<TFileFilter>& filters) const;

    /// The program's argument list, program name first.
    std::vector<std::string> Arguments(const std::string& title,
                                       const std::vector<TFileFilter>& filters) const;

private:
    std::string FProgram;
};

} // namespace kokit::fw
