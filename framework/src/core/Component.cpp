/*
 * Components form an ownership tree. Each owner keeps a list of what it owns, deletes those when
 * it dies, and keeps its owned names unique without regard to letter case. Peers linked by
 * FreeNotification get a Remove notification before a dying component's owned children are torn
 * down. TLoadingScope marks a whole owned tree as loading, then clears the flag and calls Loaded
 * on each component that was loading, skipping any freed in the meantime. Debug builds track every
 * live component, so UnreleasedComponents can report counts per type name.
 */
#include <kokit/framework/Component.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <mutex>
#include <typeinfo>
#include <unordered_set>

namespace kokit::fw {

namespace {
// An empty name passes. Otherwise the first byte must be a letter, an underscore or any byte from
// 0x80 up, so UTF-8 names pass, and later bytes may also be digits: "_a1" is valid, "1a" is not.
bool IsValidIdentifier(std::string_view name) {
    if (name.empty()) return true; // unnamed components are allowed
    const auto isStart = [](unsigned char c) { return std::isalpha(c) || c == '_' || c >= 0x80; };
    if (!isStart(static_cast<unsigned char>(name.front()))) return false;
    return std::all_of(name.begin(), name.end(), [&](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return isStart(c) || std::isdigit(c);
    });
}

#ifndef NDEBUG
/// Every live component, for the unreleased-objects report of debug builds.
class TLiveRegistry {
public:
    static TLiveRegistry& Instance() {
        static auto* registry = new TLiveRegistry(); // outlives static destructors
        return *registry;
    }
    void Add(const TComponent* c) {
        std::lock_guard lock(FMutex);
        FLive.insert(c);
    }
    void Remove(const TComponent* c) {
        std::lock_guard lock(FMutex);
        FLive.erase(c);
    }
    std::vector<std::pair<std::string, int>> Counts() {
        std::lock_guard lock(FMutex);
        std::map<std::string, int> counts;
        // typeid on the dereferenced pointer yields the dynamic type, so counts are grouped by
        // most-derived class.
        for (const TComponent* c : FLive) ++counts[Demangle(typeid(*c).name())];
        return {counts.begin(), counts.end()};
    }

private:
    static std::string Demangle(const char* mangled) {
        int status = 0;
        char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
        // Falls back to the mangled name when demangling fails; std::free accepts the null it
        // returns then.
        std::string result = status == 0 && name ? name : mangled;
        std::free(name);
        return result;
    }
    std::mutex FMutex;
    std::unordered_set<const TComponent*> FLive;
};
#endif

// Removes only the first match and does nothing when the item is absent.
void EraseOne(std::vector<TComponent*>& list, TComponent* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}
} // namespace

// Lengths must match first, then bytes are compared through std::tolower, so only single-byte
// letters fold.
bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// FAlive starts true and is cleared by BeginDestruction; holding it in a shared_ptr lets the flag
// outlive the component.
TComponent::TComponent(TComponent* AOwner) : FAlive(std::make_shared<std::atomic<bool>>(true)) {
#ifndef NDEBUG
    TLiveRegistry::Instance().Add(this);
#endif
    if (AOwner) {
        // States are taken from the owner before Adopt, so the Insert notification already sees
        // them set.
        if (AOwner->IsLoading()) FState.Include(TComponentStateItem::Loading);
        if (AOwner->IsDesigning()) FState.Include(TComponentStateItem::Designing);
        // FName is still empty here, so Adopt's duplicate-name check cannot throw.
        AOwner->Adopt(this);
    }
}

TComponent::~TComponent() {
    // Derived destructors call BeginDestruction first as well; the IsDestroying guard makes every
    // later call a no-op.
    BeginDestruction();
    // If the owner is itself destroying, DestroyComponents has already cleared FOwner, so this
    // only runs for a component freed on its own.
    if (FOwner) FOwner->RemoveComponent(this);
#ifndef NDEBUG
    TLiveRegistry::Instance().Remove(this);
#endif
}

std::vector<std::pair<std::string, int>> UnreleasedComponents() {
#ifndef NDEBUG
    return TLiveRegistry::Instance().Counts();
#else
    return {};
#endif
}

// Order matters: set the flag, clear FAlive, notify and unlink peers, and only then delete owned
// components, so peers never see half-destroyed children.
void TComponent::BeginDestruction() {
    if (IsDestroying()) return;
    FState.Include(TComponentStateItem::Destroying);
    FAlive->store(false, std::memory_order_release);
    // Peers drop their references before anything of ours goes away.
    while (!FFreeNotifies.empty()) {
        TComponent* peer = FFreeNotifies.back();
        FFreeNotifies.pop_back();
        // The back-link is dropped before Notification, so a peer calling RemoveFreeNotification
        // from its handler finds nothing left to erase.
        EraseOne(peer->FFreeNotifies, this);
        peer->Notification(this, TOperation::Remove);
    }
    DestroyComponents();
}

// Disown clears each child's FOwner before delete, so the child's destructor does not reach back
// into this list; children go last-created first.
void TComponent::DestroyComponents() {
    while (!FComponents.empty()) {
        TComponent* child = FComponents.back();
        Disown(child);
        delete child;
    }
}

// An empty name never matches, so any number of unnamed siblings may coexist.
TComponent* TComponent::FindComponent(std::string_view AName) const {
    if (AName.empty()) return nullptr;
    for (TComponent* c : FComponents)
        if (SameText(c->FName, AName)) return c;
    return nullptr;
}

// The name check throws before the component is linked, leaving both sides unchanged.
void TComponent::Adopt(TComponent* AComponent) {
    if (!AComponent->FName.empty() && FindComponent(AComponent->FName))
        throw EComponentError("A component named \"" + AComponent->FName + "\" already exists");
    FComponents.push_back(AComponent);
    AComponent->FOwner = this;
    Notification(AComponent, TOperation::Insert);
}

void TComponent::Disown(TComponent* AComponent) {
    EraseOne(FComponents, AComponent);
    AComponent->FOwner = nullptr;
    // No Remove notification goes out while the owner is tearing down.
    if (!IsDestroying()) Notification(AComponent, TOperation::Remove);
}

void TComponent::InsertComponent(TComponent* AComponent) {
    // Null and re-inserting into the same owner do nothing; moving from another owner removes it
    // there first, so that owner sees Remove before this one sees Insert.
    if (!AComponent || AComponent->FOwner == this) return;
    if (AComponent->FOwner) AComponent->FOwner->RemoveComponent(AComponent);
    Adopt(AComponent);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
    if (AComponent && AComponent->FOwner == this) Disown(AComponent);
}

void TComponent::SetName(const std::string& AName) {
    // An unchanged name returns before validation and the duplicate search.
    if (AName == FName) return;
    if (!IsValidIdentifier(AName))
        throw EComponentError("\"" + AName + "\" is not a valid component name");
    // The search ignores case, so renaming "Button1" to "button1" finds itself and is allowed.
    if (FOwner && !AName.empty()) {
        TComponent* other = FOwner->FindComponent(AName);
        if (other && other != this)
            throw EComponentError("A component named \"" + AName + "\" already exists");
    }
    FName = AName;
}

void TComponent::SetDesigning(bool value) {
    if (value)
        FState.Include(TComponentStateItem::Designing);
    else
        FState.Exclude(TComponentStateItem::Designing);
    // The designing state spreads through the whole owned tree.
    for (TComponent* c : FComponents) c->SetDesigning(value);
}

// Links both sides, each at most once, so either one's destruction notifies the other.
void TComponent::FreeNotification(TComponent* AComponent) {
    if (!AComponent || AComponent == this) return;
    if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent) == FFreeNotifies.end())
        FFreeNotifies.push_back(AComponent);
    if (std::find(AComponent->FFreeNotifies.begin(), AComponent->FFreeNotifies.end(), this) ==
        AComponent->FFreeNotifies.end())
        AComponent->FFreeNotifies.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
    if (!AComponent) return;
    EraseOne(FFreeNotifies, AComponent);
    EraseOne(AComponent->FFreeNotifies, this);
}

void TComponent::Notification(TComponent*, TOperation) {}

// Owner first, then owned components in list order; when clearing, only components that were
// actually loading are appended to loaded.
void TComponent::SetLoadingTree(bool loading, std::vector<TComponent*>& loaded) {
    if (loading) {
        FState.Include(TComponentStateItem::Loading);
    } else if (IsLoading()) {
        FState.Exclude(TComponentStateItem::Loading);
        loaded.push_back(this);
    }
    for (TComponent* c : FComponents) c->SetLoadingTree(loading, loaded);
}

// Every component in the owned tree is marked loading; the list is not needed on entry.
TLoadingScope::TLoadingScope(TComponent* ARoot) : FRoot(ARoot) {
    std::vector<TComponent*> unused;
    FRoot->SetLoadingTree(true, unused);
}

// All flags are cleared before any Loaded runs, so each handler sees the whole tree as loaded.
TLoadingScope::~TLoadingScope() {
    std::vector<TComponent*> loaded;
    FRoot->SetLoadingTree(false, loaded);
    // A Loaded handler may free other components of the tree; skip those that died.
    std::vector<TWeakRef<TComponent>> refs(loaded.begin(), loaded.end());
    for (auto& ref : refs)
        if (TComponent* c = ref.Get()) c->Loaded();
}

} // namespace kokit::fw
