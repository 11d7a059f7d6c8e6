#pragma once
// The visual tree: every visual object has a parent and ordered children, separate from
// ownership. Children are painted in order (the last on top); freeing a parent frees its
// children.

#include <kokit/framework/Component.h>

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
    void BringToFront();
    void SendToBack();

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
};

} // namespace kokit::fw
