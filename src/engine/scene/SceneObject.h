#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Transform.h"

namespace Halvex {

/// Which objects a search through children looks at. It always looks at the object where it begins.
enum class Among { Active, All };

/// A node of a scene: a placement that owns its children and its components. A scene is the object at the top.
class SceneObject final : public Owner, public Transform {
public:
    ~SceneObject();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    void SetTag(std::string_view tag) { _tag = tag; }
    /// From 0 to 31. It decides which cameras draw the object and what it collides with; a new child takes its
    /// parent's.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    /// What it was made from; empty unless it is the top of an instance.
    const ObjectTemplate& Template() const { return _template; }

    /// Its own switch.
    bool IsActiveSelf() const { return _activeSelf; }
    /// Switched on, like everything above it, in a scene that has loaded.
    bool IsActive() const { return _active; }
    void SetActive(bool active);

    /// Switches it off now and frees it at the end of the frame; until then it stays among its parent's children.
    void Destroy();
    void DestroyChildren();
    bool IsDestroyed() const { return _destroyed; }

    /// Null for a scene.
    SceneObject* Parent() const { return _parent; }
    SceneObject& Scene();
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    /// The first descendant of that name, active or not.
    SceneObject* FindChild(std::string_view name) const;

    SceneObject& AddChild(std::string name);
    /// The child's components are created only once `build` has made and wired all of it.
    SceneObject& AddChild(std::string name, const ObjectTemplate::Builder& build);

    /// Makes it the last child of an object of any scene. It keeps its local pose.
    void SetParent(SceneObject& parent);
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling() { SetSiblingIndex(SIZE_MAX); }

    /// On an active object the component is created at once; otherwise when the object becomes active.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Adopt(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
    }

    /// For a `Wired` component: `Add<Cannon>({._fireRate = 2})`.
    template <class T>
    T& Add(typename T::Fields&& fields) {
        T* component = new T();
        component->Wiring() = std::move(fields);
        return static_cast<T&>(Adopt(std::unique_ptr<Component>(component)));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component of that type, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* component = Get<T>();
        return component ? *component : Add<T>();
    }

    /// On this object or the nearest above it.
    template <class T>
    T* GetInParents() const {
        T* component = Get<T>();
        return component || !_parent ? component : _parent->GetInParents<T>();
    }

    /// On the first of its own children that has one, active or not.
    template <class T>
    T* GetOnChild() const {
        for (const auto& child : _children) {
            if (T* component = child->_destroyed ? nullptr : child->Get<T>()) return component;
        }
        return nullptr;
    }

    /// On this object and below it, parents before their children.
    template <class T>
    std::vector<T*> GetAllInChildren(Among among = Among::Active) {
        std::vector<T*> found;
        Visit(among, [&found](SceneObject& object) {
            if (T* component = object.Get<T>()) found.push_back(component);
        });
        return found;
    }

    template <class T>
    T* GetInChildren(Among among = Among::Active) {
        const std::vector<T*> found = GetAllInChildren<T>(among);
        return found.empty() ? nullptr : found.front();
    }

    /// Calls `visit` for this object and those below it, parents first, passing over what has been destroyed.
    template <class Function>
    void Visit(Among among, const Function& visit) {
        visit(*this);
        for (size_t i = 0; i < _children.size(); ++i) {
            SceneObject& child = *_children[i];
            if (!child._destroyed && (child._activeSelf || among == Among::All)) child.Visit(among, visit);
        }
    }

private:
    friend class Lifecycle;
    friend class ObjectTemplate;
    friend class Scenes;

    explicit SceneObject(std::string name);

    Component& Adopt(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> LeaveParent();
    void TellOfNewParent();
    void FinishBuilding();
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void TellOfDestruction();

    std::string _name;
    std::string _tag;
    ObjectTemplate _template;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    int _layer = 0;
    bool _built = false;
    bool _activeSelf = true;
    bool _active = false;
    bool _destroyed = false;
};

}  // namespace Halvex
