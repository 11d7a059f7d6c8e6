/*
 * TFmxObject keeps the visual parent-child tree, which is separate from ownership. Children are
 * held in order, and each child knows its parent. InsertObject and RemoveObject keep both sides
 * consistent, then call the parent's DoAddObject or DoRemoveObject hook and the child's
 * ParentChanged; Detach only unlinks. Destroying an object deletes its children before it leaves
 * its own parent.
 */
#include <kokit/framework/FmxObject.h>

#include <algorithm>

namespace kokit::fw {

TFmxObject::TFmxObject(TComponent* AOwner) : TComponent(AOwner) {}

TFmxObject::~TFmxObject() {
    BeginDestruction();
    DeleteChildren();
    if (FParent) FParent->RemoveObject(this);
}

void TFmxObject::SetParent(TFmxObject* AParent) {
    if (AParent == FParent) return;
    // A null parent with no current parent has already returned above, so FParent is set here.
    if (AParent)
        AParent->AddObject(this);
    else
        FParent->RemoveObject(this);
}

void TFmxObject::AddObject(TFmxObject* AObject) { InsertObject(ChildrenCount(), AObject); }

void TFmxObject::InsertObject(int index, TFmxObject* AObject) {
    if (!AObject || AObject == this) return;
    // Adding an object to the parent it already has only moves it.
    if (AObject->FParent == this) {
        AObject->SetIndex(index);
        return;
    }
    if (AObject->FParent) AObject->FParent->RemoveObject(AObject);
    // The index is clamped: 99 with three children appends, and −5 inserts first.
    index = std::clamp(index, 0, ChildrenCount());
    FChildren.insert(FChildren.begin() + index, AObject);
    AObject->FParent = this;
    // Every join, including rejoining, gets a larger number than any before it.
    static std::uint64_t joins = 0; // the visual tree lives on the main thread
    AObject->FJoinOrder = ++joins;
    // The parent's hook runs before the child's ParentChanged, so the child sees its parent's
    // reaction done.
    DoAddObject(AObject);
    AObject->ParentChanged();
}

void TFmxObject::RemoveObject(TFmxObject* AObject) {
    if (!AObject || AObject->FParent != this) return;
    Detach(AObject);
    // No hooks run while the parent is dying, and a dying child gets no ParentChanged.
    if (!IsDestroying()) DoRemoveObject(AObject);
    if (!AObject->IsDestroying()) AObject->ParentChanged();
}

void TFmxObject::Detach(TFmxObject* AObject) {
    auto it = std::find(FChildren.begin(), FChildren.end(), AObject);
    if (it != FChildren.end()) FChildren.erase(it);
    AObject->FParent = nullptr;
}

void TFmxObject::DeleteChildren() {
    while (!FChildren.empty()) {
        TFmxObject* child = FChildren.back();
        Detach(child);
        delete child; // leaves its owner in its own destructor
    }
}

int TFmxObject::Index() const {
    if (!FParent) return -1;
    const auto& list = FParent->FChildren;
    return int(std::find(list.begin(), list.end(), this) - list.begin());
}

void TFmxObject::SetIndex(int index) {
    if (!FParent) return;
    auto& list = FParent->FChildren;
    const int current = Index();
    // The target is clamped to the list, so −1 means first; only a real move reports
    // ChildrenOrderChanged.
    index = std::clamp(index, 0, int(list.size()) - 1);
    if (index == current) return;
    list.erase(list.begin() + current);
    list.insert(list.begin() + index, this);
    FParent->ChildrenOrderChanged();
}

void TFmxObject::BringToFront() {
    if (FParent) SetIndex(FParent->ChildrenCount() - 1);
}

void TFmxObject::SendToBack() { SetIndex(0); }

TCommonCustomForm* TFmxObject::Form() const { return FParent ? FParent->Form() : nullptr; }

void TFmxObject::DoAddObject(TFmxObject*) {}
void TFmxObject::DoRemoveObject(TFmxObject*) {}

} // namespace kokit::fw
