/*
 * Checks the component tree: owners freeing what they own, name rules, weak references, free
 * notification, the loading scope and the parent and child order of framework objects. A probe
 * component logs its destruction and Loaded calls to a shared vector and clears its watched
 * pointer when told that component is removed. Owner and parent are separate relations, and the
 * tests show freeing through either.
 */
#include <kokit/framework/Component.h>
#include <kokit/framework/FmxObject.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kokit::fw;

namespace {
/// Records what happens to it, for the tests below.
class TProbe : public TComponent {
public:
    // A null log turns off the logging, for probes that are only used to watch.
    TProbe(TComponent* owner, std::vector<std::string>* log, std::string tag = {})
        : TComponent(owner), FLog(log), FTag(std::move(tag)) {}
    ~TProbe() override {
        // This body runs before the base destructor frees owned components, so a probe's own
        // "free" line comes before its children's.
        if (FLog) FLog->push_back("free " + FTag);
    }
    TComponent* Watched = nullptr;

protected:
    // The suffix would show if Loaded ran while the component still reported it was loading.
    void Loaded() override {
        if (FLog) FLog->push_back("loaded " + FTag + (IsLoading() ? " (still loading)" : ""));
    }
    // Clears the pointer only for a Remove of the one component being watched, so it never dangles
    // after that component dies.
    void Notification(TComponent* c, TOperation op) override {
        if (op == TOperation::Remove && c == Watched) Watched = nullptr;
    }

private:
    std::vector<std::string>* FLog;
    std::string FTag;
};
} // namespace

TEST(Component, OwnerFreesWhatItOwnsNewestFirstAndFreeingLeavesTheOwner) {
    std::vector<std::string> log;
    auto* root = new TProbe(nullptr, &log, "root");
    new TProbe(root, &log, "a");
    auto* b = new TProbe(root, &log, "b");
    new TProbe(b, &log, "b1");
    // A component deleted on its own is taken out of its owner, so root is left with a and b.
    delete new TProbe(root, &log, "c"); // freed alone: leaves its owner
    EXPECT_EQ(root->ComponentCount(), 2);
    delete root;
    // root logs first, then frees what it owns newest first: b, which frees b1, and then a; c was
    // already gone.
    EXPECT_EQ(log, (std::vector<std::string>{"free c", "free root", "free b", "free b1", "free a"}));
}

TEST(Component, NamesAreUniqueAndFoundWithoutRegardToCase) {
    TComponent root(nullptr);
    auto* a = new TComponent(&root);
    a->SetName("KoMyDialog_ko1");
    // Lookup ignores case, so the differently cased name still finds a.
    EXPECT_EQ(root.FindComponent("komydialog_KO1"), a);
    EXPECT_EQ(root.FindComponent("other"), nullptr);
    auto* b = new TComponent(&root);
    // A name that differs only in case from a sibling's is a duplicate and is refused, as are
    // names starting with a digit or holding a space.
    EXPECT_THROW(b->SetName("KOMYDIALOG_ko1"), EComponentError);
    EXPECT_THROW(b->SetName("1abc"), EComponentError);
    EXPECT_THROW(b->SetName("a b"), EComponentError);
    b->SetName("_ok2");
    EXPECT_EQ(root.FindComponent("_OK2"), b);
}

TEST(Component, WeakReferenceAndFreeNotificationClearWhenThePeerDies) {
    TComponent root(nullptr);
    TProbe watcher(nullptr, nullptr);
    auto* target = new TComponent(&root);
    TWeakRef<TComponent> ref(target);
    watcher.Watched = target;
    // Registers watcher to be told when target is freed, even though watcher neither owns target
    // nor is owned by root.
    watcher.FreeNotification(target);
    EXPECT_EQ(ref.Get(), target);
    // Freeing target both empties the weak reference and sends the Remove notification that clears
    // Watched.
    delete target;
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_FALSE(ref);
    EXPECT_EQ(watcher.Watched, nullptr);
}

TEST(Component, LoadingScopeCallsLoadedOnEveryComponentAfterTheTreeIsBuilt) {
    std::vector<std::string> log;
    TProbe root(nullptr, &log, "form");
    {
        // While the scope lives, new components are marked as loading and Loaded is held back;
        // leaving the scope calls Loaded on the root and then on each component in creation order,
        // depth first.
        TLoadingScope loading(&root);
        auto* a = new TProbe(&root, &log, "a");
        EXPECT_TRUE(a->IsLoading());
        new TProbe(a, &log, "a1");
        new TProbe(&root, &log, "b");
        EXPECT_TRUE(log.empty());
    }
    EXPECT_EQ(log, (std::vector<std::string>{"loaded form", "loaded a", "loaded a1", "loaded b"}));
    EXPECT_FALSE(root.IsLoading());
    // log outlives root, so the "free" lines root writes on destruction go into an empty vector.
    log.clear();
}

TEST(FmxObject, ParentAndOwnerAreSeparateAndFreeingAParentFreesItsChildren) {
    std::vector<std::string> log;
    TFmxObject owner(nullptr);
    // Both objects are owned by owner, while parent only becomes child's parent below.
    auto* parent = new TFmxObject(&owner);
    auto* child = new TFmxObject(&owner);
    TWeakRef<TFmxObject> childRef(child);
    child->SetParent(parent);
    EXPECT_EQ(child->Owner(), &owner);
    EXPECT_EQ(parent->ChildrenCount(), 1);
    // Deleting the parent also frees its child, though owner owns it, and both leave owner's list.
    delete parent;
    EXPECT_FALSE(childRef);
    EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST(FmxObject, OrderOfChildrenChangesWithBringToFrontAndSendToBack) {
    TFmxObject parent(nullptr);
    auto* a = new TFmxObject(&parent);
    auto* b = new TFmxObject(&parent);
    auto* c = new TFmxObject(&parent);
    // The same object is owner and parent here; children start in creation order a, b, c.
    for (auto* o : {a, b, c}) o->SetParent(&parent);
    a->BringToFront();
    // BringToFront moves a to the end of the child list.
    EXPECT_EQ(parent.ChildList(), (std::vector<TFmxObject*>{b, c, a}));
    c->SendToBack();
    EXPECT_EQ(parent.ChildList(), (std::vector<TFmxObject*>{c, b, a}));
    EXPECT_EQ(b->Index(), 1);
}
