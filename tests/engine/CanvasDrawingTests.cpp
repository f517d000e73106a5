/*
 * Draws widgets on a canvas and checks the pixels of a screenshot, the triangles and draw calls
 * that the GPU counts, and the size and glyphs of text. The drawing tests place their widgets
 * under the fixture's Root and run a frame before they read a picture or a count. The font tests
 * need no widgets and ask the typesetter directly, some after a change of language.
 */
#include "engine/localization/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/Gpu.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Effects.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/text/Typesetter.h"
#include "support/EngineTest.h"

namespace Halvex {
namespace {

class CanvasDrawingTest : public EngineTest {
protected:
    // Returns the widget itself, so that calls can be chained or nested, as when an image is
    // placed under the object of a mask.
    template <class T, class... Args>
    T& Place(SceneObject& parent, Vec2 size, Vec2 position, Args... args) {
        T& widget = parent.AddChild("Widget").Add<T>(args...);
        widget.Rectangle().SetSize(size);
        widget.Rectangle().SetAnchoredPosition(position);
        return widget;
    }

    /// At a point of the canvas, counted from its middle.
    static Pixel PixelAt(const Bitmap& picture, Vec2 point) {
        // The canvas counts upwards and a bitmap's rows count downwards, hence the minus. At half
        // a pixel per unit, {0, 600} would lie 300 rows above the middle.
        const Vec2 offset = point * Canvas::PixelsPerUnit();
        return picture.At(picture.Width() / 2 + offset.x, picture.Height() / 2 - offset.y);
    }

    SceneObject& Root = Scene().AddChild("Canvas").Add<Canvas>().Object();
};

TEST_F(CanvasDrawingTest, MasksFillsCornersAndGreyShowInThePicture) {
    constexpr Color red{1, 0, 0};
    // A white ground behind everything gives the points outside the shapes a known colour.
    Place<Image>(Root, {2000, 2000}, {}, Colors::White);
    // The mask spans -100 to 100 across and 500 to 700 up. Its child is twice as wide, so even
    // turned by 30 degrees it covers the whole mask: {90, 690} is red, while {110, 600} is cut
    // off.
    Place<Image>(Place<Mask>(Root, {200, 200}, {0, 600}).Object(), {400, 400}, {}, red)
        .Object()
        .SetLocalRotation(Euler(0, 0, 30));
    // The image runs from -200 to 200. Half filled it keeps its left side, so -20 is red and 20 is
    // white.
    Place<Image>(Root, {400, 100}, {0, 200}, red).SetFillAmount(0.5f);
    // A radius of half the side makes a circle. {0, -120} lies 80 from its middle and is inside;
    // {90, -110} lies about 127 away, in a corner that is cut off.
    Place<Image>(Root, {200, 200}, {0, -200}, red, ImageStyle{.CornerRadius = 100});
    Place<Image>(Root, {200, 200}, {0, -600}, red).Object().Add<Greyscale>();
    RunFrames();

    const Bitmap picture = Renderer::Get().Screenshot();
    for (const Vec2& inside : {Vec2(90, 690), Vec2(-20, 200), Vec2(0, -120)}) {
        EXPECT_EQ(PixelAt(picture, inside), Pixel::From(red)) << inside.y;
    }
    for (const Vec2& outside : {Vec2(110, 600), Vec2(20, 200), Vec2(90, -110)}) {
        EXPECT_EQ(PixelAt(picture, outside), Pixel::From(Colors::White)) << outside.y;
    }
    const Pixel grey = PixelAt(picture, {0, -600});
    // Pure red would have 255 and 0 here. Equal channels show that the colour is gone, and the low
    // value that red counts for less than half of white's brightness.
    EXPECT_EQ(grey.R, grey.B);
    EXPECT_LT(grey.R, 128);
}

TEST_F(CanvasDrawingTest, RaysAreDrawnOnlyWhereTheyShowAndLookAsIfDrawnWhole) {
    Place<Image>(Root, {2000, 2000}, {}, Color{0.2f, 0.4f, 0.9f});
    Image& rays = Place<Image>(Root, {1500, 1500}, {0, 60}, Sprite("decor/rays"));
    rays.Object().SetLocalRotation(Euler(0, 0, 17));
    // The count is taken after the frames have run, so the difference holds the triangles of the
    // screenshot alone.
    const auto draw = [&](float fillAmount) {
        rays.SetFillAmount(fillAmount);
        RunFrames();
        const size_t before = Gpu::Get().Triangles();
        Bitmap picture = Renderer::Get().Screenshot(Edges::Plain);
        return std::pair(std::move(picture), Gpu::Get().Triangles() - before);
    };
    // Cut short by a sliver of its clear edge, a picture is drawn whole.
    const auto [whole, wholeTriangles] = draw(0.9999f);
    const auto [inParts, partsTriangles] = draw(1);

    // Proves that the two pictures were drawn in different ways. Without it the comparison below
    // could pass by comparing the same drawing twice.
    EXPECT_GT(partsTriangles, wholeTriangles);
    int unlike = 0;
    for (int y = 0; y < whole.Height(); ++y) {
        for (int x = 0; x < whole.Width(); ++x) {
            const Pixel a = whole.At(x, y);
            const Pixel b = inParts.At(x, y);
            // The parts' corners are worked out apart, and filtering can round a colour a step or two otherwise.
            const int difference = std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)});
            EXPECT_LE(difference, 2) << x << ", " << y;
            unlike += difference > 0;
        }
    }
    // Even differences within the tolerance must be rare: fewer pixels than one row of the picture
    // has.
    EXPECT_LT(unlike, whole.Width());
}

TEST_F(CanvasDrawingTest, ShapesSpritesEmojiAndTextTakeOneDrawCall) {
    DrawFrame();
    // The counter runs on from frame to frame. After the second frame it therefore holds the empty
    // frame's calls twice, and one more for all four widgets together.
    const size_t forNothing = Gpu::Get().DrawCalls();
    Place<Image>(Root, {200, 200}, {}, Colors::White, ImageStyle{.CornerRadius = 20});
    // Latin, Chinese, Korean, an emoji and a byte that is never valid in UTF-8, all with an
    // outline, must still fit into the shared call.
    Place<Text>(Root, {800, 100}, {}, TextStyle{.OutlineWidth = 0.1f}).SetText("Aя語한🎉\xFF");
    Place<Image>(Root, {100, 100}, {}, Sprite("icons/coin"));
    Place<Image>(Root, {100, 100}, {}, Sprite::Emoji("🇧🇷"));

    DrawFrame();
    EXPECT_EQ(Gpu::Get().DrawCalls(), 2 * forNothing + 1);
}

TEST_F(CanvasDrawingTest, OnlyABackdropThatHidesTheWholeWindowSavesDrawingWhatIsBehindIt) {
    Scene().AddChild("Camera").Add<Camera>();
    // A texture of its own keeps this image out of the backdrop's draw call, so the count shows
    // whether it was drawn.
    Place<Image>(Root, {100, 100}, {}, Sprite(std::make_shared<Texture>(Bitmap(4, 4))));
    Image& backdrop = Place<Image>(Root, Canvas::DesignSize, {}, Colors::White, ImageStyle{.BlocksPointer = true});
    const auto callsOfAFrame = [this] {
        const size_t before = Gpu::Get().DrawCalls();
        DrawFrame();
        return Gpu::Get().DrawCalls() - before;
    };
    EXPECT_EQ(callsOfAFrame(), 1u);

    backdrop.SetAlpha(0.9f);
    EXPECT_GT(callsOfAFrame(), 1u);
    // Made opaque again first, so that only the shift is tested. Four units to the side uncover a
    // strip at the window's edge.
    backdrop.SetAlpha(1);
    backdrop.Rectangle().SetAnchoredPosition({4, 0});
    EXPECT_GT(callsOfAFrame(), 1u);
}

TEST_F(CanvasDrawingTest, TextShrinksOrWrapsToFitAndSaysWhenItCannot) {
    Text& text = Place<Text>(Root, {}, {});
    text.SetText("Several words in a row");
    // The natural size on a single line, by which the boxes of the cases are measured.
    const float width = text.PreferredWidth();
    const float line = text.PreferredHeight(width);

    struct Case {
        bool Wraps;
        TextOverflow Overflow;
        // Parts of the width and height of that single line: {0.3, 2} is a box three tenths as
        // wide and two lines high.
        Vec2 Share;
        bool Overflows;
    };
    for (const Case& each : std::initializer_list<Case>{{false, TextOverflow::Shrink, {0.6f, 1}, false},
                                                        {false, TextOverflow::Shrink, {0.3f, 1}, true},
                                                        {true, TextOverflow::Shrink, {0.3f, 2}, false},
                                                        {true, TextOverflow::Shrink, {0.1f, 1}, true},
                                                        {false, TextOverflow::Ellipsis, {0.3f, 1}, false}}) {
        // Assigning a whole style resets whatever the case before had set.
        text.ChangeStyle() = {.Wraps = each.Wraps, .Overflow = each.Overflow};
        text.Rectangle().SetSize(Vec2(width, line) * each.Share);
        EXPECT_EQ(text.Overflows(), each.Overflows) << each.Wraps << " " << each.Share.x;
    }
    // At seven tenths of its width the text breaks once, which makes exactly two lines.
    text.ChangeStyle().Wraps = true;
    EXPECT_FLOAT_EQ(text.PreferredHeight(width * 0.7f), 2 * line);
}

TEST_F(CanvasDrawingTest, ATermFollowsTheLanguageUntilATextIsSet) {
    Text& text = Place<Text>(Root, {}, {});
    text.SetTerm("cancel");
    RunFrames();
    const float english = text.Rectangle().Size().x;

    Localization::Get().SetLanguageCode("de");
    RunFrames();
    EXPECT_EQ(text.Value(), "Abbrechen");
    // The text was placed without a size, so this width comes from the word shown and grows with
    // the longer German one.
    EXPECT_GT(text.Rectangle().Size().x, english);

    // A text that is set replaces the term, so going back to English must not bring "cancel" back.
    // The value keeps its tags as written.
    text.SetText("<b>mine</b>");
    Localization::Get().SetLanguageCode("en");
    EXPECT_EQ(text.Value(), "<b>mine</b>");
}

TEST_F(CanvasDrawingTest, EachCharacterComesFromTheRightFont) {
    // Gives the font and index of the first glyph; at() throws if the text yields none.
    const auto first = [](const char* text) {
        SetType type;
        Widgets::Get().Fonts().Set(text, {}, type);
        return type.Glyphs.at(0).Glyph;
    };
    const uint16_t latin = first("A").Font;
    EXPECT_EQ(first("7").Font, latin);
    EXPECT_TRUE(first("🎉").IsColored);

    Localization::Get().SetLanguageCode("ja");
    // One and the same code point is drawn differently in Japanese and Chinese, so the language
    // has to choose the font. Digits stay with the Latin font in either.
    const uint16_t japanese = first("直").Font;
    Localization::Get().SetLanguageCode("zh");
    EXPECT_NE(first("直").Font, japanese);
    EXPECT_EQ(first("7").Font, latin);
}

TEST_F(CanvasDrawingTest, EveryScriptThatPlayersTypeHasItsLetters) {
    // In place of a glyph, the shaper gives a character that no font has with this flag, and draws it as a box.
    constexpr uint32_t NoFontHasIt = 1u << 28;
    const auto boxes = [](const char* text) {
        SetType type;
        Widgets::Get().Fonts().Set(text, {}, type);
        return std::ranges::count_if(
            type.Glyphs, [](const SetType::Placed& placed) { return (placed.Glyph.Index & NoFontHasIt) != 0; });
    };
    // U+0378 belongs to no character. Finding exactly one box here shows that the count notices a
    // missing glyph, without which the zeros below would prove nothing.
    EXPECT_EQ(boxes("\u0378 unassigned"), 1);
    for (const char* text : {"สวัสดี", "नमस्ते", "নমস্কার", "வணக்கம்", "నమస్కారం", "ආයුබෝවන්", "សួស្តី", "မင်္ဂလာပါ", "ሰላም", "Zoë",
                             "Привет", "日本", "안녕", "🎉"}) {
        EXPECT_EQ(boxes(text), 0) << text;
    }
}

}  // namespace
}  // namespace Halvex
