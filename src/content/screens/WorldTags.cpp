#include "content/screens/WorldTags.h"

#include "content/kit/Kit.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/run/CharacterDetails.h"
#include "ui/run/CounterText.h"

namespace Halvex {
namespace {

using namespace Kit;

constexpr float CounterScale = 0.0105f;
constexpr float TagScale = 0.008f;

/// Dark and marked with a figure, so that it is never taken for the number of a gate behind it.
Piece CounterLayout(CounterText& counter) {
    auto& fields = counter.Wiring();
    const Piece pill = Row({Icon("person", 54), Heading("", 80).Bind(fields._text)}).Gap(6).Padding({22, 0, 28, 0});
    const Piece bubble = Stack({
                                   Picture("decor/pointer").Size(60, 40).At(Align::Bottom, {0, -30}).Floating(),
                                   pill.Backed(Theme::Ink, Theme::Round).Fill(7),
                               })
                             .Backed(Theme::Paper, Theme::Round);
    return Stack({InWorld(Stack({bubble}).Size(300, 200), CounterScale, true).Hidden().Bind(fields._bubble)});
}

Piece TagLayout(CharacterDetails& tag) {
    auto& fields = tag.Wiring();
    const Piece line = Row({
        Picture(Sprite::Emoji("🏁")).Size(56).Bind(fields._countryHolder).Bind(fields._countrySprite),
        Heading("", 46).Bind(fields._nameText),
    });
    return Stack({InWorld(line.Gap(10).Size(400, 60), TagScale)
                      .With<CanvasGroup>()
                      .Hidden()
                      .Bind(fields._holder)
                      .Bind(fields._canvasGroup)});
}

}  // namespace

Piece CrowdCounter() {
    return Compose<CounterText>(CounterLayout);
}

Piece NameTag() {
    return Compose<CharacterDetails>(TagLayout);
}

}  // namespace Halvex
