/*
 * Implements pieces as unchanging recipes that are carried out only when an object is built. `Do`
 * wraps the present piece in a new recipe with one more step, so a chain of calls is a linked list
 * whose links copies can share. `BuildOn` runs it from the oldest step to the newest, so a later
 * call overrides an earlier one, and a call that looks for a component must follow the step that
 * adds it. An empty piece stays empty through the chain and adds no object.
 */
#include "content/kit/Piece.h"

#include "content/kit/Looks.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Text.h"

namespace Halvex::Kit {
namespace {

AnchoredRect& RectOf(SceneObject& object) {
    return object.GetOrAdd<AnchoredRect>();
}

LayoutRules& RulesOf(SceneObject& object) {
    return object.GetOrAdd<LayoutElement>().ChangeRules();
}

// This may be the layout of a child if the object has none itself, which is how `Padding` on a
// slab button reaches its face.
LinearOptions& LineOf(SceneObject& object) {
    return Piece::Find<LinearLayout>(object).ChangeOptions();
}

TextStyle& StyleOf(SceneObject& object) {
    return Piece::Find<Text>(object).ChangeStyle();
}

// Puts the rectangle along the parent's bottom for an `edge` of 0 or its top for 1, and keeps its
// present height. With a height of 12 and a `y` of -9 at the top, it runs from -21 to -9.
void RunAlong(AnchoredRect& rect, float edge, const Insets& margins, float y) {
    const float height = rect.ExtraSize().y;
    rect.SetAnchors({0, edge}, {1, edge});
    rect.SetPivot({0.5f, edge});
    rect.SetOffsets({margins.Left, y - height * edge}, {-margins.Right, y + height * (1 - edge)});
}

// Goes depth first, with the object's own components ahead of its children's, and returns null if
// nothing matches.
Component* Search(SceneObject& object, bool (*matches)(const Component&)) {
    for (const auto& component : object.Components()) {
        if (matches(*component)) return component.get();
    }
    for (const auto& child : object.Children()) {
        if (Component* found = Search(*child, matches)) return found;
    }
    return nullptr;
}

}  // namespace

// One link of a chain: `Before` is built first and `Last` on top of it. `Last` may be empty, as
// `Named` leaves it.
struct Piece::Recipe {
    std::string Name;
    Piece Before;
    Step Last;
};

Piece::Piece(std::string name, Step step)
    : _recipe(std::make_shared<Recipe>(Recipe{std::move(name), {}, std::move(step)})) {}

SceneObject* Piece::AddTo(SceneObject& parent) const {
    return _recipe ? &parent.AddChild(_recipe->Name, [this](SceneObject& object) { BuildOn(object); }) : nullptr;
}

void Piece::BuildOn(SceneObject& object) const {
    // A chain starts from an empty piece, so the rectangle is there before the first step runs and
    // steps can count on it.
    if (!_recipe) {
        RectOf(object);
        return;
    }
    _recipe->Before.BuildOn(object);
    if (_recipe->Last) _recipe->Last(object);
}

// Needs a piece that is not empty. The template holds a copy of the piece, so it may outlive this
// one.
ObjectTemplate Piece::AsTemplate() const {
    return {_recipe->Name, [piece = *this](SceneObject& object) { piece.BuildOn(object); }};
}

Piece Piece::Do(Step step) const {
    Piece piece;
    if (_recipe) piece._recipe = std::make_shared<Recipe>(Recipe{_recipe->Name, *this, std::move(step)});
    return piece;
}

// The new name sits in the newest recipe, the one that `AddTo` and `AsTemplate` read, and `Do`
// passes it on.
Piece Piece::Named(std::string name) const {
    Piece piece;
    if (_recipe) piece._recipe = std::make_shared<Recipe>(Recipe{std::move(name), *this, {}});
    return piece;
}

Piece Piece::Hidden() const {
    return Do([](SceneObject& object) { object.SetActive(false); });
}

// The children are added when this step runs, so those of an earlier `Holding` come first and lie
// behind.
Piece Piece::Holding(Pieces children) const {
    return Do([children = std::move(children)](SceneObject& object) {
        for (const Piece& child : children) child.AddTo(object);
    });
}

Piece Piece::Size(float width, float height) const {
    return Do([=](SceneObject& object) { RectOf(object).SetSize({width, height}); });
}

Piece Piece::Width(float width) const {
    return Do([=](SceneObject& object) { RectOf(object).SetWidth(width); });
}

Piece Piece::Height(float height) const {
    return Do([=](SceneObject& object) { RectOf(object).SetHeight(height); });
}

Piece Piece::MinSize(float width, float height) const {
    return Do([=](SceneObject& object) { RulesOf(object).MinSize = {width, height}; });
}

Piece Piece::MaxWidth(float width) const {
    return Do([=](SceneObject& object) { RulesOf(object).MaxWidth = width; });
}

// Anchor and pivot are the same point, so `Align::TopRight` with an offset of {14, 14} puts the
// piece's top right corner 14 beyond its parent's on both axes.
Piece Piece::At(Vec2 point, Vec2 offset) const {
    return Do([=](SceneObject& object) {
        AnchoredRect& rect = RectOf(object);
        rect.SetAnchors(point, point);
        rect.SetPivot(point);
        rect.SetAnchoredPosition(offset);
    });
}

Piece Piece::Fill(Insets margins) const {
    return Do([=](SceneObject& object) { RectOf(object).Stretch(margins); });
}

Piece Piece::AlongTop(Insets margins) const {
    return Do([=](SceneObject& object) { RunAlong(RectOf(object), 1, margins, -margins.Top); });
}

Piece Piece::AlongBottom(Insets margins) const {
    return Do([=](SceneObject& object) { RunAlong(RectOf(object), 0, margins, margins.Bottom); });
}

Piece Piece::Pivot(Vec2 point) const {
    return Do([=](SceneObject& object) { RectOf(object).SetPivot(point); });
}

Piece Piece::Turned(float degrees) const {
    return Do([=](SceneObject& object) { object.SetLocalRotation(Euler(0, 0, degrees)); });
}

Piece Piece::Flex(float share) const {
    return Do([=](SceneObject& object) { RulesOf(object).Flex = share; });
}

Piece Piece::Hug() const {
    return Do([](SceneObject& object) { RulesOf(object).Hug = true; });
}

Piece Piece::Floating() const {
    return Do([](SceneObject& object) { RulesOf(object).Floating = true; });
}

Piece Piece::Gap(float gap) const {
    return Do([=](SceneObject& object) { LineOf(object).Gap = gap; });
}

Piece Piece::Padding(Insets padding) const {
    return Do([=](SceneObject& object) { LineOf(object).Padding = padding; });
}

// Only a text on the object itself counts: for a row that holds labels, the row's layout is
// aligned and not the labels.
Piece Piece::Aligned(Vec2 point) const {
    return Do([=](SceneObject& object) {
        (object.Get<Text>() ? StyleOf(object).Alignment : LineOf(object).Alignment) = point;
    });
}

// Without a text of its own, the object has its first `Image` tinted, or else the first one found
// among its children.
Piece Piece::Tint(Color color) const {
    return Do([=](SceneObject& object) {
        object.Get<Text>() ? Find<Text>(object).SetTint(color) : Find<Image>(object).SetTint(color);
    });
}

Piece Piece::FontSize(float size) const {
    return Do([=](SceneObject& object) { StyleOf(object).Size = size; });
}

Piece Piece::Wrapped() const {
    return Do([](SceneObject& object) { StyleOf(object).Wraps = true; });
}

Piece Piece::BreaksWords() const {
    return Do([](SceneObject& object) { StyleOf(object).Wraps = StyleOf(object).BreaksWords = true; });
}

Piece Piece::Ellipsis() const {
    return Do([](SceneObject& object) { StyleOf(object).Overflow = TextOverflow::Ellipsis; });
}

Piece Piece::Backed(Color color, float radius) const {
    return Do([=](SceneObject& object) { object.Add<Image>(color, ImageStyle{.CornerRadius = radius}); });
}

Piece Piece::Raised(Color color, float radius) const {
    // The lip is added first so that the slab is painted over it.
    return With<Lip>().Backed(color, radius);
}

Piece Piece::OnPress(Action<> action) const {
    // The `Button` may sit on a child, but it has to be there before this step runs.
    return Do([action = std::move(action)](SceneObject& object) { Find<Button>(object).OnPressed.Subscribe(action); });
}

// Fails while the piece is being built, not when the chain is written: `Gap` on a stack with no
// row or column inside throws here.
Component& Piece::FindComponent(SceneObject& object, bool (*matches)(const Component&), const char* typeName) {
    if (Component* found = Search(object, matches)) return *found;
    throw std::logic_error("The piece '" + object.Name() + "' has no " + PlainTypeName(typeName));
}

}  // namespace Halvex::Kit
