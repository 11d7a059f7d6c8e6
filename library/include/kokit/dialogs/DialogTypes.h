#pragma once
// Values the dialog components share: where an overlay appears, which editor an input
// dialog opens, and the callback that receives a dialog's answer.

#include <functional>
#include <string>

namespace kokit {

/// Where a dialog or toast appears. PlError, given to a Show, stands for the component's
/// Place property.
enum class TPlace { PlTop, PlCenter, PlBottom, PlError };

/// The one-line input or the multi-line editor of an input dialog.
enum class TEditType { ETEdit, ETMemo };

/// A universal dialog's answer: true for OK, false for Cancel, and the dialog's result
/// text. Runs on the main thread, after the overlay was hidden and before it is freed.
using TDialogProc = std::function<void(bool aOk, const std::string& aResult)>;

} // namespace kokit
