#pragma once
// A stand-in for the zenity program: a script that records its arguments and answers
// with a given output and exit status.

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

class TFakeZenity {
public:
    /// answer must not contain a single quote (it is written into the script quoted).
    TFakeZenity(const std::string& answer, int exitCode)
        : FDir(std::filesystem::temp_directory_path() /
               ("kokit-zenity-" + std::to_string(::getpid()) + "-" + std::to_string(FCounter++))) {
        std::filesystem::create_directories(FDir);
        std::ofstream script(Program());
        script << "#!/bin/sh\n"
               << "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << ArgsFile().string() << "'\n"
               << "printf '%s' '" << answer << "'\n"
               << "exit " << exitCode << "\n";
        script.close();
        std::filesystem::permissions(Program(), std::filesystem::perms::owner_all);
    }
    ~TFakeZenity() { std::filesystem::remove_all(FDir); }
    TFakeZenity(const TFakeZenity&) = delete;
    TFakeZenity& operator=(const TFakeZenity&) = delete;

    std::string Program() const { return (FDir / "zenity").string(); }
    /// The arguments of the last run, one per line as the script wrote them.
    std::vector<std::string> ReceivedArguments() const {
        std::ifstream in(ArgsFile());
        std::vector<std::string> args;
        for (std::string line; std::getline(in, line);) args.push_back(line);
        return args;
    }

private:
    std::filesystem::path ArgsFile() const { return FDir / "args.txt"; }

    static inline int FCounter = 0;
    std::filesystem::path FDir;
};
