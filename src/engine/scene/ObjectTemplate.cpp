/*
 * Wraps a shared, unchanging recipe, so two templates are equal only if they share it, not if
 * their names match.
 */
#include "engine/scene/ObjectTemplate.h"

#include "engine/scene/SceneObject.h"

namespace Halvex {

ObjectTemplate::ObjectTemplate(std::string name, Builder build)
    : _recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build)})) {}

const std::string& ObjectTemplate::Name() const {
    if (!_recipe) throw NullRefError("Used an object template that was never set");
    return _recipe->Name;
}

SceneObject& ObjectTemplate::Instantiate(SceneObject& parent, const Builder& adjust) const {
    // `Name()` throws for an empty template before a child is added or `_recipe` is dereferenced.
    return parent.AddChild(Name(), [&](SceneObject& object) {
        object._template = *this;
        _recipe->Build(object);
        if (adjust) adjust(object);
    });
}

}  // namespace Halvex
