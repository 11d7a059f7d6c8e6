/*
 * Closes an overlay made of several controls in stages. Close hides every piece at once and queues
 * the answer. After the answer runs, a timer on the owner waits the pause, deletes the pieces and
 * calls the freed callback. The owner and pieces are held by weak reference, so anything already
 * freed elsewhere is skipped. Queued work and the timer capture shared_from_this, which keeps the
 * closer alive until they finish and needs it to be owned through the pointer Create returns.
 */
#include <kokit/dialogs/OverlayCloser.h>

#include <kokit/framework/Application.h>
#include <kokit/framework/Control.h>
#include <kokit/framework/Thread.h>
#include <kokit/framework/Timer.h>

#include <utility>

namespace kokit {

TOverlayCloserPtr TOverlayCloser::Create(fw::TComponent& owner,
                                         const std::vector<fw::TControl*>& pieces,
                                         fw::TTimeMs pause) {
    return TOverlayCloserPtr(new TOverlayCloser(owner, pieces, pause));
}

TOverlayCloser::TOverlayCloser(fw::TComponent& owner, const std::vector<fw::TControl*>& pieces,
                               fw::TTimeMs pause)
    : FOwner(&owner), FPause(pause) {
    for (fw::TControl* piece : pieces) FPieces.emplace_back(piece);
}

// Also true for an overlay built with no pieces.
bool TOverlayCloser::Freed() const {
    for (const auto& piece : FPieces)
        if (piece) return false;
    return true;
}

bool TOverlayCloser::Close(std::function<void()> answer, std::function<void()> freed) {
    // Only the first Close takes effect; later calls return false and their callbacks are
    // discarded.
    if (FClosing) return false;
    FClosing = true;
    FAnswer = std::move(answer);
    FFreed = std::move(freed);
    for (auto& piece : FPieces)
        if (fw::TControl* control = piece.Get()) control->SetVisible(false);
    // Queueing lets the answer run after the current event handler has returned.
    fw::TThread::Queue([self = shared_from_this()] { self->DeliverAnswer(); });
    return true;
}

void TOverlayCloser::DeliverAnswer() {
    if (!FOwner) return; // the form went, and the overlay with it
    // The pieces are freed after the answer even when the answer throws.
    struct TFreeAfterwards {
        TOverlayCloser& Closer;
        ~TFreeAfterwards() { Closer.ScheduleFree(); }
    } freeAfterwards{*this};
    // Exchanging the callback out guarantees it runs at most once.
    if (auto answer = std::exchange(FAnswer, {})) answer();
}

void TOverlayCloser::ScheduleFree() {
    fw::TComponent* owner = FOwner.Get();
    if (!owner) return;
    auto* timer = new fw::TTimer(owner);
    timer->SetInterval(int(FPause));
    timer->OnTimer = [self = shared_from_this()](fw::TComponent* sender) {
        // The timer is disabled first so it fires once, and is released later because it is still
        // inside its own handler.
        auto* t = static_cast<fw::TTimer*>(sender);
        t->SetEnabled(false);
        self->FreePieces();
        if (fw::TApplication* app = fw::Application())
            app->ReleaseLater(t);
    };
}

void TOverlayCloser::FreePieces() {
    if (!FOwner) return;
    for (auto& piece : FPieces) {
        // Deleting through the weak reference skips pieces already gone, and Reset lets Freed
        // report true afterwards.
        delete piece.Get();
        piece.Reset();
    }
    if (auto freed = std::exchange(FFreed, {})) freed();
}

} // namespace kokit
