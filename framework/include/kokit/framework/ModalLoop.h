#pragma once
// Blocking modal forms: a call that shows a form and returns only when the user closed
// it, by serving the application's events in a nested loop meanwhile (as a desktop's
// modal dialog does). While it runs, the backends give user input only to that form:
// the other forms keep painting and running their timers but cannot be clicked, typed
// into or closed, so the code that opened the dialog is not re-entered from them.

#include <kokit/framework/Form.h>

namespace kokit::fw {

/// Shows form and serves events until it closes, is freed or the application
/// terminates. Returns its modal result; mrCancel when it did not close with one. Throws
/// EComponentError when there is no application to serve events or when the form's own
/// modal loop runs already.
TModalResult ExecuteModal(TCommonCustomForm& form);

/// The form of the innermost modal loop running now, or nullptr.
TCommonCustomForm* ModalForm();

/// Whether the user's input may reach form: no modal loop runs, or form is the one the
/// innermost loop waits for.
bool AcceptsUserInput(const TCommonCustomForm& form);

} // namespace kokit::fw
