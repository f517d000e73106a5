#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Halvex {

class SceneObject;

/// A recipe for an object with its components and children. Copies are cheap, and equal to their original.
class ObjectTemplate {
public:
    using Builder = std::function<void(SceneObject& object)>;

    ObjectTemplate() = default;
    ObjectTemplate(std::string name, Builder build);

    explicit operator bool() const { return _recipe != nullptr; }
    bool operator==(const ObjectTemplate&) const = default;
    const std::string& Name() const;

    /// Builds an instance as the parent's last child. Its components are created once all of it is built.
    /// `adjust` runs between the two, to place or wire this one instance. An empty template throws `NullRefError`.
    SceneObject& Instantiate(SceneObject& parent, const Builder& adjust = {}) const;

private:
    struct Recipe {
        std::string Name;
        Builder Build;
    };

    std::shared_ptr<const Recipe> _recipe;
};

}  // namespace Halvex
