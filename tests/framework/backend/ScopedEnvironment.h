/*
 * Records each variable's value the first time Set or Unset touches it, and only then changes the
 * environment. The destructor writes every recorded value back, or removes a variable that did not
 * exist before. Because only the first save of a name counts, several changes to one name still
 * restore the value it had before this object touched it.
 */
#pragma once
// Sets or removes environment variables for one test and puts them back afterwards.

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

class TScopedEnvironment {
public:
    TScopedEnvironment() = default;
    TScopedEnvironment(const TScopedEnvironment&) = delete;
    TScopedEnvironment& operator=(const TScopedEnvironment&) = delete;
    ~TScopedEnvironment() {
        for (const auto& [name, value] : FSaved)
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
    }

    void Set(const std::string& name, const std::string& value) {
        Save(name);
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    void Unset(const std::string& name) {
        Save(name);
        ::unsetenv(name.c_str());
    }

private:
    // A name already saved keeps its first value, so the destructor restores what existed before
    // any change made by this object.
    void Save(const std::string& name) {
        if (FSaved.count(name)) return;
        const char* value = std::getenv(name.c_str());
        FSaved[name] = value ? std::optional<std::string>(value) : std::nullopt;
    }
    std::map<std::string, std::optional<std::string>> FSaved;
};
