#pragma once
// The object model: components own components (an owner frees what it owns), carry a
// name that is unique among their owner's components, and notify each other when one
// of them is freed. TWeakRef lets asynchronous code hold a component without keeping
// it alive and without ever touching it after it died.

#include <kokit/framework/Types.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kokit::fw {

class EComponentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class TComponentStateItem { Loading, Designing, Destroying };
using TComponentState = TSet<TComponentStateItem>;

enum class TOperation { Insert, Remove };

/// The flag a component clears when it begins to die. Shared with every TWeakRef to it;
/// atomic because worker threads may test it while the main thread frees the component.
using TLifeToken = std::shared_ptr<const std::atomic<bool>>;

class TComponent {
public:
    explicit TComponent(TComponent* AOwner);
    virtual ~TComponent();
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return FOwner; }
    int ComponentCount() const { return int(FComponents.size()); }
    TComponent* Components(int index) const { return FComponents.at(std::size_t(index)); }
    /// The owned component with this name, compared without regard to ASCII case.
    TComponent* FindComponent(std::string_view AName) const;
    /// Moves a component into this one's ownership (out of its present owner's).
    void InsertComponent(TComponent* AComponent);
    /// Gives up ownership without freeing the component.
    void RemoveComponent(TComponent* AComponent);
    /// Frees every owned component, newest first.
    void DestroyComponents();

    const std::string& Name() const { return FName; }
    /// Throws EComponentError for an invalid identifier or a name already used among the
    /// owner's components.
    void SetName(const std::string& AName);

    TComponentState ComponentState() const { return FState; }
    bool IsLoading() const { return FState.Contains(TComponentStateItem::Loading); }
    bool IsDesigning() const { return FState.Contains(TComponentStateItem::Designing); }
    bool IsDestroying() const { return FState.Contains(TComponentStateItem::Destroying); }
    /// Marks this component and everything it owns as being edited by a design tool.
    void SetDesigning(bool value);

    /// Asks to be told (through Notification with TOperation::Remove) when AComponent is
    /// freed, and tells AComponent the same about this one.
    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);

    std::intptr_t Tag() const { return FTag; }
    void SetTag(std::intptr_t v) { FTag = v; }
    const std::string& TagString() const { return FTagString; }
    void SetTagString(const std::string& v) { FTagString = v; }
    float TagFloat() const { return FTagFloat; }
    void SetTagFloat(float v) { FTagFloat = v; }

    TLifeToken LifeToken() const { return FAlive; }

protected:
    /// Called on an owner when a component is inserted or removed, and on every component
    /// registered with FreeNotification when a peer is freed.
    virtual void Notification(TComponent* AComponent, TOperation Operation);
    /// Called once after the component and its owner's tree finished loading.
    virtual void Loaded() {}
    /// Starts the teardown while the whole object is still intact: marks it destroying,
    /// clears its weak references, tells its peers, frees what it owns. The destructor of
    /// the first class that needs its children gone early calls it; it runs only once.
    void BeginDestruction();

private:
    friend class TLoadingScope;
    void Adopt(TComponent* AComponent);
    void Disown(TComponent* AComponent);
    void SetLoadingTree(bool loading, std::vector<TComponent*>& loaded);

    TComponent* FOwner = nullptr;
    std::vector<TComponent*> FComponents;
    std::vector<TComponent*> FFreeNotifies;
    std::string FName;
    TComponentState FState;
    std::shared_ptr<std::atomic<bool>> FAlive;
    std::intptr_t FTag = 0;
    std::string FTagString;
    float FTagFloat = 0;
};

/// Builds a tree of components "as if loaded from a stored form": while the scope lives,
/// the root and every component created under it are in the loading state; when it ends
/// each of them gets Loaded(), root first, then in creation order.
class TLoadingScope {
public:
    explicit TLoadingScope(TComponent* ARoot);
    ~TLoadingScope();
    TLoadingScope(const TLoadingScope&) = delete;
    TLoadingScope& operator=(const TLoadingScope&) = delete;

private:
    TComponent* FRoot;
};

/// A reference that becomes null when its component begins to die. Test it (or call
/// Get) on the main thread before every use; the test itself is safe on any thread.
template <typename T> class TWeakRef {
public:
    TWeakRef() = default;
    TWeakRef(T* p) : FPtr(p), FAlive(p ? p->LifeToken() : nullptr) {}
    T* Get() const { return FAlive && FAlive->load(std::memory_order_acquire) ? FPtr : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    void Reset() { FPtr = nullptr; FAlive.reset(); }

private:
    T* FPtr = nullptr;
    TLifeToken FAlive;
};

/// The plain event: something happened to Sender.
using TNotifyEvent = std::function<void(TComponent* Sender)>;

/// Components still alive, counted by class name; empty in release builds, which do not
/// track them. A program reports these at exit to find what it forgot to free.
std::vector<std::pair<std::string, int>> UnreleasedComponents();

/// ASCII case-insensitive equality, as component names compare.
bool SameText(std::string_view a, std::string_view b);

} // namespace kokit::fw
