/*
 * Returns each store password from its environment variable, read on the first call only and kept
 * for the process, with a built-in fallback.
 */
#include "DemoSecrets.h"

#include <cstdlib>

namespace pkokit {

namespace {
std::string FromEnvironment(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    // An unset variable and an empty one both give the fallback.
    return value && *value ? value : fallback;
}
} // namespace

const std::string& DemoDatabasePassword() {
    static const std::string password = FromEnvironment("PKOKIT_DB_PASSWORD", "Ko7#kit!Demo+15");
    return password;
}

const std::string& DemoSettingsPassword() {
    static const std::string password =
        FromEnvironment("PKOKIT_AES_PASSWORD", "PKokit~Settings%18");
    return password;
}

} // namespace pkokit
