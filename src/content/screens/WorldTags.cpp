/*
 * Builds two signs that hang in the 3D world: the crowd's counter bubble and a character's name
 * tag. Both are laid out in canvas units and shrunk by `InWorld`, and both start hidden with the
 * component holding the binding to show them. The counter also moves out of the way on a win and
 * returns on a reset.
 */
#include "content/screens/WorldTags.h"

#include "content/kit/Kit.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "gameplay/run/RunCues.h"
#include "ui/run/CharacterDetails.h"
#include "ui/run/CounterText.h"

namespace Halvex {
namespace {

using namespace Kit;

// World units per canvas unit: the 300 by 200 counter comes out at 3.15 by 2.1, and with
// `TagScale` the 400 by 60 tag at 3.2 by 0.48.
constexpr float CounterScale = 0.0105f;
constexpr float CounterDrop = 3.8f;
constexpr float CounterDropSeconds = 1;
constexpr float TagScale = 0.008f;

/// The camera then turns to the crowd's faces, which the bubble would hide.
void MakeWayAtAWin(SceneObject& holder) {
    const auto sink = [&holder] { TweenLocalY(holder, -CounterDrop, CounterDropSeconds); };
    const auto rise = [&holder] {
        // A reset can come during the one-second drop. Without stopping the tween first, it would
        // go on pulling the holder down after the position is cleared.
        KillTweens(holder);
        holder.SetLocalPosition({});
    };
    auto& cues = holder.Add<RunCues>().Wiring();
    cues._onWin = {&holder, sink};
    cues._onReset = {&holder, rise};
}

/// Dark and marked with a figure, so that it is never taken for the number of a gate behind it.
Piece CounterLayout(CounterText& counter) {
    auto& fields = counter.Wiring();
    const Piece pill = Row({Icon("person", 54), Heading("", 80).Bind(fields._text)}).Gap(6).Padding({22, 0, 28, 0});
    const Piece bubble = Stack({pill.Backed(Theme::Ink, Theme::Round).Fill(7)}).Backed(Theme::Paper, Theme::Round);
    const Piece canvas = InWorld(Stack({bubble}).Size(300, 200), CounterScale, true).Hidden().Bind(fields._bubble);
    // The holder lies between the counter's own object and the canvas, so the drop moves the
    // bubble alone, and a local position of zero is its resting place.
    return Stack({Piece("Holder", MakeWayAtAWin).Holding({canvas})});
}

Piece TagLayout(CharacterDetails& tag) {
    auto& fields = tag.Wiring();
    // The flag is bound both as holder and as sprite, so the component can hide it or change its
    // picture.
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
