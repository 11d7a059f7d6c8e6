#pragma once
// The passwords of PKokit's local store. They are read once from the environment:
//
//   PKOKIT_DB_PASSWORD   password of PKokit's database file (15 characters by default)
//   PKOKIT_AES_PASSWORD  key text of its enciphered settings (18 characters by default)
//
// with built-in defaults when unset or empty. The defaults are public, like any value
// compiled into a program: a deployment that relies on the protection sets its own.
// Neither is ever logged or shown.

#include <string>

namespace pkokit {

const std::string& DemoDatabasePassword();
const std::string& DemoSettingsPassword();

} // namespace pkokit
