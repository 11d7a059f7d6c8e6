#include "ScreenRegistry.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace pkokit {

namespace {
// Function-local so that registrations in other files' static initialisers find it built.
std::map<int, TScreenFactory>& Factories() {
    static std::map<int, TScreenFactory> factories;
    return factories;
}
} // namespace

TScreenFactory FindScreenFactory(int number) {
    const auto it = Factories().find(number);
    return it == Factories().end() ? TScreenFactory{} : it->second;
}

TScreenRegistration::TScreenRegistration(int number, TScreenFactory factory) {
    if (!Factories().emplace(number, std::move(factory)).second) {
        std::fprintf(stderr, "PKokit: screen %d is registered twice\n", number);
        std::abort();
    }
}

} // namespace pkokit
