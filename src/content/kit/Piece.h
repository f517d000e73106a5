#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "base/Action.h"
#include "base/Color.h"
#include "base/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Rect.h"

namespace Halvex::Kit {

/// The recipe for one object of a canvas and all that is below it. Each modifier gives a new piece. An empty piece
/// builds nothing.
///
/// A piece is as large as its content, and stands in the middle of its parent, unless it is told otherwise or a row,
/// column or grid places it.
class Piece {
public:
    using Step = ObjectTemplate::Builder;

    Piece() = default;
    explicit Piece(std::string name, Step step = {});

    /// Null for an empty piece.
    SceneObject* AddTo(SceneObject& parent) const;
    /// Builds it on an object that exists, whose name stays.
    void BuildOn(SceneObject& object) const;
    ObjectTemplate AsTemplate() const;

    Piece Do(Step step) const;
    Piece Named(std::string name) const;
    Piece Hidden() const;
    Piece Holding(std::vector<Piece> children) const;

    Piece Size(float width, float height) const;
    Piece Size(float side) const { return Size(side, side); }
    Piece Width(float width) const;
    Piece Height(float height) const;
    Piece MinSize(float width, float height) const;
    Piece MaxWidth(float width) const;

    /// Puts that point of it at the same point of its parent, moved by the offset.
    Piece At(Vec2 point, Vec2 offset = {}) const;
    Piece Fill(Insets margins = {}) const;
    /// From side to side at the parent's top or bottom; the opposite margin is not used.
    Piece AlongTop(Insets margins = {}) const;
    Piece AlongBottom(Insets margins = {}) const;
    Piece Pivot(Vec2 point) const;
    Piece Turned(float degrees) const;

    /// In a row or column: takes a share of the room that is left.
    Piece Flex(float share = 1) const;
    /// In a column: no wider than its content.
    Piece Hug() const;
    /// Placed by `At` or `Fill` even in a row or column, and adds nothing to its parent's size.
    Piece Floating() const;

    // These reach the first row or column at or below the piece.
    Piece Gap(float gap) const;
    Piece Padding(Insets padding) const;
    /// Of a text in its box, or of the children of a row or column.
    Piece Aligned(Vec2 point) const;

    /// Of a text, or else of the first image at or below the piece.
    Piece Tint(Color color) const;
    /// Of the first text at or below the piece.
    Piece FontSize(float size) const;
    Piece Wrapped() const;
    /// Wraps a text, and breaks a word that is too long for a line instead of shrinking it.
    Piece BreaksWords() const;
    /// Cuts a long text short instead of shrinking it.
    Piece Ellipsis() const;

    /// Puts a rounded shape behind its children.
    Piece Backed(Color color, float radius) const;
    /// The same, as a slab with a darker lip below it.
    Piece Raised(Color color, float radius) const;

    /// For the first button at or below the piece.
    Piece OnPress(Action<> action) const;
    template <class OwnerType, class Method>
    Piece OnPress(OwnerType& owner, Method method) const {
        return OnPress(Action<>(&owner, method));
    }

    template <class T>
    Piece With() const {
        return Do([](SceneObject& object) { object.Add<T>(); });
    }
    template <class T>
    Piece With(typename T::Fields fields) const {
        return Do([fields](SceneObject& object) { object.Add<T>(typename T::Fields(fields)); });
    }
    /// Adds a component that is switched off, such as an effect for later.
    template <class T>
    Piece WithDisabled() const {
        return Do([](SceneObject& object) { object.Add<T>().SetEnabled(false); });
    }

    /// Points the field at the piece's object, or at the first component of the field's type at or below it.
    template <class T>
    Piece Bind(Ref<T>& field) const {
        return Do([&field](SceneObject& object) { field = Find<T>(object); });
    }
    /// Adds it to a list in the same way.
    template <class T>
    Piece Bind(std::vector<Ref<T>>& list) const {
        return Do([&list](SceneObject& object) { list.push_back(Find<T>(object)); });
    }

    /// Throws when there is none: that is a mistake in a layout.
    template <class T>
    static T& Find(SceneObject& object) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return object;
        } else {
            const auto matches = [](const Component& component) { return !!dynamic_cast<const T*>(&component); };
            return static_cast<T&>(FindComponent(object, matches, typeid(T*).name()));
        }
    }

private:
    struct Recipe;

    static Component& FindComponent(SceneObject& object, bool (*matches)(const Component&), const char* typeName);

    std::shared_ptr<const Recipe> _recipe;
};

using Pieces = std::vector<Piece>;

/// A piece with a component of its own, whose fields and handlers `layout(component)` wires into the piece it returns.
template <class T, class Layout>
Piece Compose(Layout layout) {
    return Piece(TypeName<T>(), [layout](SceneObject& object) { layout(object.Add<T>()).BuildOn(object); });
}

}  // namespace Halvex::Kit
