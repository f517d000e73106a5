/*
 * Keeps the tree of objects, in which each parent owns its children, and spreads activity down
 * through it. Switching, destroying, moving and the end of building all lead to `RefreshActive`,
 * which creates the components concerned and then starts or stops them. Destroying only marks,
 * queues and switches off; `Lifecycle` frees the object later.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/scene/Lifecycle.h"

namespace Halvex {

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {
    ++Lifecycle::Get()._liveObjects;
}

SceneObject::~SceneObject() {
    // All these lives end before anything is freed. Children then go before the components, and
    // those in reverse order of their adding.
    EndLife();
    for (const auto& component : _components) component->EndLife();
    _children.clear();
    while (!_components.empty()) _components.pop_back();
    --Lifecycle::Get()._liveObjects;
}

void SceneObject::SetActive(bool active) {
    _activeSelf = active;
    RefreshActive();
}

void SceneObject::Destroy() {
    // Keeps an object from being queued twice.
    if (std::exchange(_destroyed, true)) return;
    Lifecycle::Get()._doomed.emplace_back(this);
    SetActive(false);
}

void SceneObject::DestroyChildren() {
    for (size_t i = _children.size(); i-- > 0;) {
        // `Destroy` can run `OnDisable`, which may remove siblings, so the index is checked again.
        if (i < _children.size()) _children[i]->Destroy();
    }
}

SceneObject& SceneObject::Scene() {
    return _parent ? _parent->Scene() : *this;
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_destroyed) continue;
        // Depth first: a match below the first child wins over a second child of that name.
        if (SceneObject* found = child->_name == name ? child.get() : child->FindChild(name)) return found;
    }
    return nullptr;
}

SceneObject& SceneObject::AddChild(std::string name) {
    return AddChild(std::move(name), {});
}

SceneObject& SceneObject::AddChild(std::string name, const ObjectTemplate::Builder& build) {
    SceneObject& child = *_children.emplace_back(new SceneObject(std::move(name)));
    child._parent = this;
    child._layer = _layer;
    child.SetParentTransform(this);
    try {
        if (build) build(child);
    } catch (...) {
        // The half-built child stays in the tree until `FreeDestroyed`. It was never active, so
        // its components were not created and get no `OnDestroy`.
        child.Destroy();
        throw;
    }
    child.FinishBuilding();
    return child;
}

void SceneObject::SetParent(SceneObject& parent) {
    for (const SceneObject* above = &parent; above; above = above->_parent) {
        // Refuses a move under itself or a descendant, which would close a loop, and any move of a
        // root, which has no parent to leave.
        if (above == this || !_parent) throw std::logic_error("Cannot put " + _name + " under " + parent._name);
    }
    // `_parent` must still be the old parent here, as `LeaveParent` looks there.
    std::unique_ptr<SceneObject> self = LeaveParent();
    parent._children.push_back(std::move(self));
    _parent = &parent;
    SetParentTransform(&parent);
    TellOfNewParent();
    RefreshActive();
}

size_t SceneObject::SiblingIndex() const {
    if (!_parent) return 0;
    return std::ranges::find(_parent->_children, this, &std::unique_ptr<SceneObject>::get) - _parent->_children.begin();
}

void SceneObject::SetSiblingIndex(size_t index) {
    if (!_parent) return;
    std::unique_ptr<SceneObject> self = LeaveParent();
    auto& siblings = _parent->_children;
    // The index counts places after the removal: moving A of A, B, C to 1 gives B, A, C. One past
    // the end means last.
    siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
    TellOfNewParent();
}

Component& SceneObject::Adopt(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    added._serial = ++Lifecycle::Get()._lastSerial;
    // While the object is being built it is inactive, so both calls do nothing and
    // `FinishBuilding` makes up for them. On an active object the component is created and enabled
    // at once.
    added.CreateIfDue();
    added.MatchObjectState();
    return added;
}

// Needs a parent, and leaves `_parent` as it was; the caller now owns the object.
std::unique_ptr<SceneObject> SceneObject::LeaveParent() {
    const auto place = _parent->_children.begin() + static_cast<ptrdiff_t>(SiblingIndex());
    std::unique_ptr<SceneObject> self = std::move(*place);
    _parent->_children.erase(place);
    return self;
}

void SceneObject::TellOfNewParent() {
    for (size_t i = 0; i < _components.size(); ++i) Guarded([this, i] { _components[i]->OnParentChanged(); });
}

void SceneObject::FinishBuilding() {
    _built = true;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    // The components are listed before any is told, as they may rearrange the objects or come back here. A nested
    // call uses the list beyond our part of it.
    std::vector<Component*>& affected = Lifecycle::Get()._affected;
    const size_t first = affected.size();
    SpreadActive(affected);
    const size_t end = affected.size();

    // If this call listed 3 components, a nested one starts at 3 and shrinks the list back to 3.
    // It may move the storage, hence the indices.
    for (size_t i = first; i < end; ++i) affected[i]->CreateIfDue();
    for (size_t i = first; i < end; ++i) affected[i]->MatchObjectState();
    affected.resize(first);
}

void SceneObject::SpreadActive(std::vector<Component*>& affected) {
    const bool active = _built && _activeSelf && !_destroyed && (!_parent || _parent->_active);
    // Where the state stays the same, nothing below can change either, so the walk ends.
    if (active == _active) return;

    // Set before the children are visited, since they read it through `_parent`.
    _active = active;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->SpreadActive(affected);
}

void SceneObject::TellOfDestruction() {
    _destroyed = true;
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        // Clearing the flag makes `OnDestroy` come once, even if the object is queued itself and
        // also lies below a queued one.
        if (std::exchange(component._created, false)) Guarded([&component] { component.OnDestroy(); });
    }
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->TellOfDestruction();
}

}  // namespace Halvex
