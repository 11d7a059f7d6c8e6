#pragma once
// The one place the local store's default passwords come from. A new TKoSqlite starts
// with these; an application normally sets its own in code. Each is read once from the
// environment, with the built-in value when the variable is unset or empty (so that an
// empty variable cannot switch the database's encryption off by accident):
//
//   KOKIT_DB_PASSWORD   password of the database file     (built-in "qT7r!w2Z;k]o^d")
//   KOKIT_AES_PASSWORD  key text of the settings' cipher  (built-in "Nb4$hY8e]uL0~cWs")
//
// The built-in values are public: a deployment that relies on the database's protection
// sets its own passwords. Passwords are never logged or shown.

#include <string>

namespace kokit {

const std::string& DefaultDateBasePassword();
const std::string& DefaultAESPassword();

} // namespace kokit
