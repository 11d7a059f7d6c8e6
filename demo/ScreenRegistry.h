#pragma once
// Where each demonstration screen's own class is found. A screen's source file registers
// its factory with a file-scope TScreenRegistration, so screens are added by adding a
// file, and CreateDemoScreen falls back to the plain common frame for a number that has
// no class of its own.

#include <kokit/framework/Form.h>

#include <functional>

namespace pkokit {

using TScreenFactory = std::function<kokit::fw::TCommonCustomForm*(kokit::fw::TComponent* owner)>;

/// The factory registered for a screen number, or an empty function.
TScreenFactory FindScreenFactory(int number);

/// Registers a factory at static initialisation; a second registration of one number
/// is a programming error and aborts with a message naming the number.
struct TScreenRegistration {
    TScreenRegistration(int number, TScreenFactory factory);
};

} // namespace pkokit
