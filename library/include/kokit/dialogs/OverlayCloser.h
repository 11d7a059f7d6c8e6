#pragma once
// How every modal overlay of the library ends (the universal dialogs, select lists,
// menus, hints, the download, advertisement and signature dialogs).
//
// An overlay is a few pieces owned by its form, usually a dim background and a layout
// that holds everything else, so that freeing those pieces frees the whole overlay.
// Closing it takes three steps, all on the main thread:
//
//   1. at once, inside the click or key handler: the overlay is marked as closing and
//      its pieces are hidden. A second click, a second Back key in the same turn, or a
//      Back key and a click together find the mark and do nothing;
//   2. on the next turn of the event loop: the answer runs (the caller's callback),
//      never inside the handler that closed the overlay, so a callback may open a new
//      overlay (it gets fresh pieces) or close the form;
//   3. a short pause on the framework clock after the answer: the pieces are freed.
//
// Every delayed step holds weak references: when the form is freed meanwhile (taking the
// pieces with it) the remaining steps do nothing, and the answer is dropped with it.
//
// Use, when building an overlay:
//
//     auto closer = kokit::TOverlayCloser::Create(*form, {background, layout},
//                                                 kokit::TOverlayCloser::DialogPause);
//     okButton->OnClick = [closer, ...](fw::TComponent*) {
//         const std::string result = ReadResult(); // read the pieces before hiding them
//         closer->Close([=] { if (auto* self = weakSelf.Get()) self->Answer(result); });
//     };
//
// Keep the closer in every handler that can close the overlay (buttons, Back key); the
// pieces themselves never need to be found again by name to close it.

#include <kokit/framework/Clock.h>
#include <kokit/framework/Component.h>

#include <functional>
#include <memory>
#include <vector>

namespace kokit {

namespace fw {
class TControl;
}

class TOverlayCloser : public std::enable_shared_from_this<TOverlayCloser> {
public:
    /// Milliseconds between the answer and the free for the universal dialogs.
    static constexpr fw::TTimeMs DialogPause = 20;
    /// The same pause for the lighter overlays (lists, menus, hints and the like).
    static constexpr fw::TTimeMs ShortPause = 10;

    /// A closer for an overlay made of pieces owned by owner (normally its form).
    static std::shared_ptr<TOverlayCloser> Create(fw::TComponent& owner,
                                                 const std::vector<fw::TControl*>& pieces,
                                                 fw::TTimeMs pause);
    TOverlayCloser(const TOverlayCloser&) = delete;
    TOverlayCloser& operator=(const TOverlayCloser&) = delete;

    /// True from the first Close on.
    bool Closing() const { return FClosing; }
    /// True once the pieces have been freed (by the closer or with their owner).
    bool Freed() const;

    /// Starts closing (main thread only): hides the pieces now, runs answer on the next
    /// turn of the event loop, frees the pieces the pause after it and then runs freed.
    /// Both functions are skipped when the owner has died by then. Returns false, and
    /// does nothing, when the overlay is already closing.
    bool Close(std::function<void()> answer, std::function<void()> freed = {});

private:
    TOverlayCloser(fw::TComponent& owner, const std::vector<fw::TControl*>& pieces,
                   fw::TTimeMs pause);
    void DeliverAnswer();
    void ScheduleFree();
    void FreePieces();

    fw::TWeakRef<fw::TComponent> FOwner;
    std::vector<fw::TWeakRef<fw::TControl>> FPieces;
    fw::TTimeMs FPause;
    bool FClosing = false;
    std::function<void()> FAnswer, FFreed;
};

using TOverlayCloserPtr = std::shared_ptr<TOverlayCloser>;

} // namespace kokit
