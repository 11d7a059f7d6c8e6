#pragma once
// The visual tree: every visual object has a parent and ordered children, separate from
// ownership. Children are painted in order (the last on top); freeing a parent frees its
// children.

#include <kokit/framework/Component.h>

#include <cstdint>
#include <vector>

namespace kokit::fw {

class TCommonCustomForm;

class TFmxObject : public TComponent {
public:
    explicit TFmxObject(TComponent* AOwner);
    ~TFmxObject() override;

    TFmxObject* Parent() const { return FParent; }
    /// Moves the object under a new parent (nullptr detaches it), on top of its siblings.
    void SetParent(TFmxObject* AParent);

    int ChildrenCount() const { return int(FChildren.size()); }
    TFmxObject* Children(int index) const { return FChildren.at(std::size_t(index)); }
    const std::vector<TFmxObject*>& ChildList() const { return FChildren; }
    void AddObject(TFmxObject* AObject);
    void InsertObject(int index, TFmxObject* AObject);
    void RemoveObject(TFmxObject* AObject);
    /// Frees every child.
    void DeleteChildren();
    /// Position among the parent's children (-1 without a parent).
    int Index() const;
    void SetIndex(int index);
    /// Paint order only: the object draws above (below) its siblings. Where an edge
    /// alignment stacks it is decided by JoinOrder, so raising an aligned control never
    /// moves it.
    void BringToFront();
    void SendToBack();
    /// Increases with every joining of a parent: among siblings aligned to one edge, the
    /// one that joined first lies outermost.
    std::uint64_t JoinOrder() const { return FJoinOrder; }

    /// The form at the top of the visual tree, if any.
    virtual TCommonCustomForm* Form() const;

protected:
    /// Hooks for subclasses; called after the tree changed.
    virtual void DoAddObject(TFmxObject* AObject);
    virtual void DoRemoveObject(TFmxObject* AObject);
    virtual void ParentChanged() {}
    virtual void ChildrenOrderChanged() {}

private:
    void Detach(TFmxObject* AObject);
    TFmxObject* FParent = nullptr;
    std::vector<TFmxObject*> FChildren;
    std::uint64_t FJoinOrder = 0;
};

} // namespace kokit::fw
