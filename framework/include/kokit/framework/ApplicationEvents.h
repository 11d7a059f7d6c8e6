#pragma once
// The application's life-cycle notices (a phone sends the app to the background and
// back). Backends raise them on the main thread; screens that hold a device (a camera)
// subscribe while they live.

#include <functional>

namespace kokit::fw {

enum class TApplicationEvent { FinishedLaunching, BecameActive, WillBecomeInactive, EnteredBackground,
                               WillBecomeForeground, WillTerminate };

/// Returns whether the handler dealt with the event.
using TApplicationEventHandler = std::function<bool(TApplicationEvent)>;

/// A subscription that ends when it is destroyed.
class TApplicationEventSubscription {
public:
    TApplicationEventSubscription() = default;
    explicit TApplicationEventSubscription(TApplicationEventHandler handler);
    ~TApplicationEventSubscription();
    TApplicationEventSubscription(const TApplicationEventSubscription&) = delete;
    TApplicationEventSubscription& operator=(const TApplicationEventSubscription&) = delete;

private:
    int FId = 0;
};

/// Tells every subscriber, in subscription order (main thread).
void RaiseApplicationEvent(TApplicationEvent event);

} // namespace kokit::fw
