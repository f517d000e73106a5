#pragma once

#include <string>

#include "content/kit/Piece.h"
#include "content/kit/Theme.h"
#include "engine/widgets/Sprite.h"

namespace Halvex {
class Popup;
}

/// The themed pieces that every screen is composed of. See docs/screens.md.
namespace Halvex::Kit {

/// What a label says: a plain text, or a term that follows the language.
struct Words {
    Words(const char* text = "") : Value(text) {}
    Words(std::string text, bool isTerm = false) : Value(std::move(text)), IsTerm(isTerm) {}

    std::string Value;
    bool IsTerm = false;
};

inline Words Term(std::string term) {
    return {std::move(term), true};
}

/// Children lie on top of one another, the last in front.
Piece Stack(Pieces children = {});
/// From the top down; children without a width of their own are stretched.
Piece Column(Pieces children = {});
/// Centred, each child at its own height.
Piece Row(Pieces children = {});
Piece Grid(int columns, float cellHeight, Pieces children = {});
/// Takes the room that a row or column has left.
Piece Spacer();
/// A column in a `ScrollView`. Like a `List`, it needs a size: give it `Flex`, `Fill` or `Height`.
Piece Scroll(Pieces children = {});
/// A `ListView`.
Piece List();

/// One dark line, which shrinks to fit.
Piece Label(Words words = {});
/// A smaller, fainter label.
Piece Caption(Words words = {});
/// Dark text that wraps.
Piece Paragraph(Words words = {});
/// White with a dark outline, for anywhere but on paper.
Piece Heading(Words words = {}, float size = 60);

Piece Shape(Color color, float radius = 0);
/// With a radius, the picture covers its rectangle and is cut round.
Piece Picture(Sprite sprite = {}, float radius = 0);
/// From assets/sprites/icons. The plain white ones take a `Tint`.
Piece Icon(const std::string& name, float size = 80);
/// A soft patch of light or shadow.
Piece Glow(Color color, float softness);
/// Slowly turning rays, to stand behind something that was won.
Piece Rays(Color color, float size);

/// A white slab that holds a column.
Piece Panel(Pieces children = {});
/// A pale slab that holds a row: one entry of a list.
Piece Card(Pieces children = {}, Color color = Theme::Mist);
/// A small dark pill that holds a row, to lie over the world or a page.
Piece Chip(Pieces children);
/// A ribbon with a heading.
Piece Banner(Piece heading, Color color);
/// Bind an `Image` to it for its fill, or a `Slider`.
Piece Bar(Color color);
/// A red dot with a number, floating at its parent's top right corner.
Piece Badge(Words words = {});
Piece Spinner(Color color = Theme::Blue);
/// Says why a list or a page has nothing to show.
Piece EmptyNote(const std::string& icon, Piece text);

/// A slab that holds a row and sinks when pressed. Its first image is the coloured face.
Piece SlabButton(std::string name, Color color, Pieces children);
Piece TextButton(std::string name, Words words, Color color = Theme::Green);
Piece IconButton(std::string name, const std::string& icon, Color color = Theme::Blue);
/// Makes a button of any piece.
Piece Pressable(std::string name, Piece face);
Piece CloseButton();
/// A `TextField`, on one line unless it is `Wrapped` and given a `Height`.
Piece InputField(std::string name, Words placeholder, int characterLimit = 0);

/// Dims the whole window and keeps the pointer from what is behind. It has a `CanvasGroup`.
Piece Scrim();
/// Fills its parent with an opaque gradient that keeps the pointer from what is behind.
Piece Backdrop(Color color);
/// Wires the popup's holder and scrim round any content.
Piece PopupOver(Popup& popup, Piece content);
/// The usual popup: a panel with a coloured header, as high as its body. `close` may be empty.
Piece PopupFrame(Popup& popup, Piece title, Piece close, Pieces body, Color color = Theme::Blue);
/// A page of the tab menu: a backdrop, and a column of title and body between the currencies and the tabs.
Piece TabPage(Piece title, Pieces body, Color color = Theme::Blue);

/// A view model on an object that fills the canvas.
template <class ViewModelType, class Layout>
Piece Screen(Layout layout) {
    return Compose<ViewModelType>(layout).Fill();
}

/// Builds a scene whose screens start-up moves to the view stack.
void AddScreens(SceneObject& scene, Pieces screens);
/// Makes a piece a canvas of its own in the world, at `scale` world units to the canvas unit. It needs a `Size`.
Piece InWorld(Piece piece, float scale, bool onTop = false);

}  // namespace Halvex::Kit
