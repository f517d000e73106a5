#include "gameplay/presentation/MoveHand.h"

#include "engine/device/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/AnchoredRect.h"

namespace Halvex {

void MoveHand::OnUpdate() {
    const Ref<AnchoredRect> rect = Object().Get<AnchoredRect>();
    const float width = Ref(rect->Parent())->Size().x;
    rect->SetAnchoredPosition({width * std::sin(Clock::Time() * _speed) / 2, 0});
}

}  // namespace Halvex
