/*
 * Keeps a process-wide table of application-event handlers keyed by increasing ids. A subscription
 * object adds its handler when constructed and removes it when destroyed. RaiseApplicationEvent
 * calls every handler that is still registered.
 */
#include <kokit/framework/ApplicationEvents.h>

#include <map>
#include <vector>

namespace kokit::fw {

namespace {
struct TSubscribers {
    std::map<int, TApplicationEventHandler> Handlers;
    int NextId = 1;
};
TSubscribers& Subscribers() {
    static TSubscribers s;
    return s;
}
} // namespace

TApplicationEventSubscription::TApplicationEventSubscription(TApplicationEventHandler handler) {
    FId = Subscribers().NextId++;
    Subscribers().Handlers.emplace(FId, std::move(handler));
}

TApplicationEventSubscription::~TApplicationEventSubscription() {
    // An id of 0 has nothing to remove; the ids handed out start at 1.
    if (FId) Subscribers().Handlers.erase(FId);
}

void RaiseApplicationEvent(TApplicationEvent event) {
    // A handler may end its own or another subscription: walk a copy of the ids.
    std::vector<int> ids;
    for (const auto& entry : Subscribers().Handlers) ids.push_back(entry.first);
    for (int id : ids) {
        const auto it = Subscribers().Handlers.find(id);
        if (it != Subscribers().Handlers.end()) {
            // The handler is copied so it survives if it ends its own subscription while it runs.
            const TApplicationEventHandler handler = it->second;
            handler(event);
        }
    }
}

} // namespace kokit::fw
