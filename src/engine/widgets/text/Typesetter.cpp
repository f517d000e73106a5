/*
 * Lays text out with Pango and paints glyphs and emoji with Cairo. Set loads the text and its
 * options into one layout that is reused from call to call, and Read then turns the finished lines
 * into glyph indices and positions in ems. Each font met on the way goes into a list, and a glyph
 * carries only its place there, so Paint must be given glyphs that this same typesetter has set.
 */
#include "engine/widgets/text/Typesetter.h"

#include <pango/pangocairo.h>

#include "base/Text.h"

namespace Halvex {
namespace {

// Pango counts in 1/1024 of a pixel, so an em of 64 pixels is 65536 units.
constexpr float UnitsPerEm = Typesetter::EmPixels * PANGO_SCALE;
/// From the top of a line, so that capitals and digits stand in its middle.
constexpr float Baseline = SetType::LineHeight / 2 + 0.365f;

// Gives back one reference. A Shared therefore takes over a reference that its maker already owns;
// an object that is merely borrowed needs one of its own first.
struct Release {
    void operator()(void* object) const { g_object_unref(object); }
};

template <class T>
using Shared = std::unique_ptr<T, Release>;

/// The second has the Cyrillic and the Hangul that the first lacks.
constexpr char Typeface[] = "M PLUS 2,Noto Sans CJK JP";

/// The typeface's own ideographs are the Japanese forms, and too few for Chinese.
const char* IdeographFamily(std::string_view language) {
    if (language.starts_with("zh")) return "Noto Sans CJK SC";
    return language.starts_with("ko") ? "Noto Sans CJK KR" : nullptr;
}

// The first range runs from the radicals through CJK punctuation, kana and ideographs to the
// Hangul syllables, the second holds the full-width and half-width forms. All of these change
// family together, not the ideographs alone.
bool IsEastAsian(gunichar character) {
    return (character >= 0x2E80 && character <= 0xD7FF) || (character >= 0xFF00 && character <= 0xFFEF);
}

void SetIdeographFamily(PangoLayout* layout, const char* family) {
    // The layout still has the attributes of the text before, whose byte ranges mean nothing for
    // this one, so they are cleared.
    if (!family) return pango_layout_set_attributes(layout, nullptr);
    PangoAttrList* attributes = pango_attr_list_new();
    const char* text = pango_layout_get_text(layout);
    for (const char* at = text; *at; at = g_utf8_next_char(at)) {
        if (!IsEastAsian(g_utf8_get_char(at))) continue;
        PangoAttribute* attribute = pango_attr_family_new(family);
        attribute->start_index = at - text;
        // Offsets count bytes and the end is exclusive: a character of three bytes at offset 5
        // covers 5 to 8.
        attribute->end_index = g_utf8_next_char(at) - text;
        // The list takes ownership of the attribute and merges it with an equal neighbour, so a
        // stretch of such characters ends up as one range.
        pango_attr_list_change(attributes, attribute);
    }
    pango_layout_set_attributes(layout, attributes);
    // The layout holds its own reference to the list.
    pango_attr_list_unref(attributes);
}

template <class Function>
Bitmap PaintWithCairo(int width, int height, const Function& paint) {
    Bitmap bitmap(width, height);
    auto* bytes = reinterpret_cast<unsigned char*>(bitmap.Pixels().data());
    // Cairo draws straight into the bitmap's memory, so the bitmap must outlive the surface.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width, height, width * sizeof(Pixel));
    cairo_t* cairo = cairo_create(surface);
    // Plain glyphs take this white as their colour, while coloured ones bring their own.
    cairo_set_source_rgb(cairo, 1, 1, 1);
    paint(cairo);
    cairo_destroy(cairo);
    // Drawing has to be finished before the pixels are changed by hand.
    cairo_surface_destroy(surface);
    // Cairo keeps a pixel as one 32-bit number with alpha on top, which on a little-endian machine
    // puts blue first in memory.
    for (Pixel& pixel : bitmap.Pixels()) std::swap(pixel.R, pixel.B);
    return bitmap;
}

}  // namespace

struct Typesetter::Fonts {
    Shared<PangoContext> Context{pango_font_map_create_context(pango_cairo_font_map_get_default())};
    // Made from the context, which must therefore be declared before it.
    Shared<PangoLayout> Layout{pango_layout_new(Context.get())};
    // Only ever added to, so the indices in type that was set earlier stay valid. Holding a
    // reference also keeps a font's address from being reused by another font, which IndexOf would
    // take for the same one.
    std::vector<Shared<PangoFont>> Used;
    const char* Ideographs = nullptr;

    uint16_t IndexOf(PangoFont* font) {
        const auto isFont = [font](const Shared<PangoFont>& used) { return used.get() == font; };
        const size_t index = std::ranges::find_if(Used, isFont) - Used.begin();
        // The run only lends its font, so the list takes a reference of its own.
        if (index == Used.size()) Used.emplace_back(g_object_ref(font));
        return static_cast<uint16_t>(index);
    }

    void AppendRun(const PangoGlyphItem& run, Vec2& pen, SetType& type) {
        const uint16_t font = IndexOf(run.item->analysis.font);
        for (const PangoGlyphInfo& info : std::span(run.glyphs->glyphs, run.glyphs->num_glyphs)) {
            // Pango's y runs down and ours up, hence the sign.
            const Vec2 offset = Vec2(info.geometry.x_offset, -info.geometry.y_offset) / UnitsPerEm;
            if (info.glyph != PANGO_GLYPH_EMPTY) {
                type.Glyphs.push_back({{font, info.attr.is_color != 0, info.glyph}, pen + offset});
            }
            // Empty glyphs are not stored, but their advance still counts.
            pen.x += info.geometry.width / UnitsPerEm;
        }
    }

    void Read(float alignment, SetType& type) {
        // Takes the logical extent, not that of the ink, so that it agrees with the advances that
        // move the pen.
        const auto widthOf = [this](int line) {
            PangoRectangle extent;
            pango_layout_line_get_extents(pango_layout_get_line_readonly(Layout.get(), line), nullptr, &extent);
            return extent.width / UnitsPerEm;
        };
        type.Glyphs.clear();
        type.Lines = pango_layout_get_line_count(Layout.get());
        type.Width = 0;
        // The widest line has to be known before any line can be aligned.
        for (int line = 0; line < type.Lines; ++line) type.Width = std::max(type.Width, widthOf(line));

        for (int line = 0; line < type.Lines; ++line) {
            // In a text 10 ems wide, a centred line of 6 starts at 2. The first baseline is at
            // -0.99, the second at -2.24.
            Vec2 pen((type.Width - widthOf(line)) * alignment, -Baseline - line * SetType::LineHeight);
            for (GSList* run = pango_layout_get_line_readonly(Layout.get(), line)->runs; run; run = run->next) {
                const auto& item = *static_cast<PangoGlyphItem*>(run->data);
                if (item.item->analysis.font) AppendRun(item, pen, type);
            }
            // Overwritten by each line, so the last one's end remains, with the shift of its
            // alignment included.
            type.LastLineEnd = pen.x;
        }
    }
};

Typesetter::Typesetter(const std::string& languageCode) : _fonts(std::make_unique<Fonts>()) {
    // Glyphs are scaled after they are painted, so nothing may be snapped to this size's pixels.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(_fonts->Context.get(), options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(_fonts->Context.get(), false);

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, Typeface);
    pango_font_description_set_weight(font, PANGO_WEIGHT_ULTRABOLD);
    // An absolute size is in device units, so the screen's resolution setting has no say in it.
    pango_font_description_set_absolute_size(font, UnitsPerEm);
    pango_context_set_font_description(_fonts->Context.get(), font);
    pango_font_description_free(font);
    // Left to the system's locale, the choice of fonts would differ from one machine to the next.
    pango_context_set_language(_fonts->Context.get(), pango_language_from_string("en"));
    SetLanguage(languageCode);
}

// Defined here because the pointer can only delete Fonts where that type is complete.
Typesetter::~Typesetter() = default;

// Takes effect with the next Set; type that is already set keeps its forms.
void Typesetter::SetLanguage(const std::string& code) {
    _fonts->Ideographs = IdeographFamily(code);
}

void Typesetter::Set(std::string_view text, const TypeOptions& options, SetType& type) {
    // This check also fails on zero bytes, though they are valid UTF-8. They are replaced too, as
    // the walk in SetIdeographFamily would stop at the first.
    if (!g_utf8_validate_len(text.data(), text.size(), nullptr)) {
        return Set(ReplaceAll(ValidUtf8(text), std::string_view("\0", 1), "\uFFFD"), options, type);
    }
    PangoLayout* layout = _fonts->Layout.get();
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    // Reads the text back from the layout, so it must come after the text is set.
    SetIdeographFamily(layout, _fonts->Ideographs);
    // A width of -1 turns wrapping off.
    pango_layout_set_width(layout, options.Width > 0 ? static_cast<int>(options.Width * UnitsPerEm) : -1);
    pango_layout_set_wrap(layout, options.BreaksWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    pango_layout_set_ellipsize(layout, options.MostLines > 0 ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE);
    // A negative height is a number of lines for each paragraph: 3 lines become -3. Single
    // paragraph mode below makes that limit hold for the whole text, as line breaks then start no
    // new paragraph.
    pango_layout_set_height(layout, -std::max(options.MostLines, 1));
    pango_layout_set_single_paragraph_mode(layout, options.MostLines > 0);
    _fonts->Read(options.Alignment, type);
}

GlyphPicture Typesetter::Paint(Glyph glyph, int margin) const {
    PangoFont* font = _fonts->Used[glyph.Font].get();
    PangoRectangle ink;
    pango_font_get_glyph_extents(font, glyph.Index, &ink, nullptr);
    // Rounds the box outwards to whole pixels, so that no ink is cut off.
    pango_extents_to_pixels(&ink, nullptr);
    // A glyph without ink, such as a space, gets an empty picture.
    if (ink.width <= 0 || ink.height <= 0) return {};

    Bitmap pixels = PaintWithCairo(ink.width + 2 * margin, ink.height + 2 * margin, [&](cairo_t* cairo) {
        PangoGlyphInfo info{.glyph = glyph.Index};
        PangoGlyphString glyphs{.num_glyphs = 1, .glyphs = &info};
        // The ink's box is relative to the origin, y down. With a margin of 8 and ink at (2, -40),
        // the origin lands on (6, 48) and the corner returned is (-6, 48).
        cairo_move_to(cairo, margin - ink.x, margin - ink.y);
        pango_cairo_show_glyph_string(cairo, font, &glyphs);
    });
    return {std::move(pixels), Vec2(ink.x - margin, margin - ink.y)};
}

Bitmap Typesetter::PaintEmoji(const std::string& emoji, int side) const {
    // A layout of its own leaves the text in the shared one alone.
    const Shared<PangoLayout> layout(pango_layout_new(_fonts->Context.get()));
    pango_layout_set_text(layout.get(), ValidUtf8(emoji).c_str(), -1);
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
    // The longer side of the ink fills the square: ink of 80 by 64 in a side of 160 is doubled and
    // leaves 16 clear above and below. The 1 prevents a division by zero when there is no ink.
    const double scale = static_cast<double>(side) / std::max({ink.width, ink.height, 1});

    return PaintWithCairo(side, side, [&](cairo_t* cairo) {
        // The steps act on the drawing in reverse: the ink's middle is put on the origin, scaled
        // there, then moved to the centre of the picture.
        cairo_translate(cairo, side / 2.0, side / 2.0);
        cairo_scale(cairo, scale, scale);
        cairo_move_to(cairo, -ink.x - ink.width / 2.0, -ink.y - ink.height / 2.0);
        pango_cairo_show_layout(cairo, layout.get());
    });
}

}  // namespace Halvex
