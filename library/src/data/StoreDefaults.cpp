/*
 * Supplies the default database and AES passwords, each read from its environment variable and,
 * when that variable is unset or empty, taken from a built-in text.
 */
#include <kokit/data/StoreDefaults.h>

#include <cstdlib>

namespace kokit {

namespace {

std::string FromEnvironment(const char* variable, const char* builtIn) {
    const char* value = std::getenv(variable);
    return value && *value ? value : builtIn;
}

} // namespace

const std::string& DefaultDateBasePassword() {
    // The function-local static is set on the first call, so later changes to the environment are
    // not seen.
    static const std::string password = FromEnvironment("KOKIT_DB_PASSWORD", "qT7r!w2Z;k]o^d");
    return password;
}

const std::string& DefaultAESPassword() {
    static const std::string password = FromEnvironment("KOKIT_AES_PASSWORD", "Nb4$hY8e]uL0~cWs");
    return password;
}

} // namespace kokit
