#include <kokit/framework/Application.h>
#include <kokit/framework/ModalLoop.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace kokit::fw {

namespace {
/// How long an idle nested loop waits for input before it looks again.
constexpr TTimeMs IdleWait = 100;

// Main thread only, like every form. Innermost last; a form freed meanwhile reads null.
std::vector<TWeakRef<TCommonCustomForm>>& ModalStack() {
    static std::vector<TWeakRef<TCommonCustomForm>> stack;
    return stack;
}

/// Keeps form on the modal stack for the loop's lifetime, however the loop ends.
class TModalScope {
public:
    explicit TModalScope(TCommonCustomForm& form) { ModalStack().emplace_back(&form); }
    ~TModalScope() { ModalStack().pop_back(); }
    TModalScope(const TModalScope&) = delete;
    TModalScope& operator=(const TModalScope&) = delete;
};

/// What the form's close reports; shared, so a close after the loop gave up harms nothing.
struct TOutcome {
    bool Closed = false;
    TModalResult Result = mrCancel;
};
} // namespace

TModalResult ExecuteModal(TCommonCustomForm& form) {
    TApplication* app = Application();
    if (!app) throw EComponentError("A modal form needs an application to serve its events");
    const auto& stack = ModalStack();
    if (std::any_of(stack.begin(), stack.end(),
                    [&form](const auto& f) { return f.Get() == &form; }))
        throw EComponentError("The form \"" + form.Name() + "\" is already shown modally");
    auto outcome = std::make_shared<TOutcome>();
    TWeakRef<TCommonCustomForm> alive(&form);
    TModalScope scope(form);
    const TApplication::TNestedLoop nested(*app);
    form.ShowModal([outcome](TModalResult result) {
        outcome->Closed = true;
        outcome->Result = result;
    });
    while (!outcome->Closed && alive && !app->Terminated())
        app->HandleMessage(IdleWait);
    return outcome->Closed ? outcome->Result : mrCancel;
}

TCommonCustomForm* ModalForm() {
    // A form freed inside its loop blocks nobody any more; its loop is about to end.
    const auto& stack = ModalStack();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (TCommonCustomForm* form = it->Get()) return form;
    return nullptr;
}

bool AcceptsUserInput(const TCommonCustomForm& form) {
    const TCommonCustomForm* modal = ModalForm();
    return !modal || modal == &form;
}

} // namespace kokit::fw
