/*
 * Fills and shows the two lines, and ignores any alpha set before the first Init, because the
 * canvas group is looked up only there.
 */
#include "gameplay/presentation/IncentiveText.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"

namespace Halvex {
namespace {

void ShowLine(const Ref<Text>& line, std::string_view text) {
    if (!line) return;
    line->SetText(text);
    line->Object().SetActive(!text.empty());
}

}  // namespace

void IncentiveText::Init(std::string_view textLower, std::string_view textUpper) {
    ShowLine(_textLower, textLower);
    ShowLine(_textUpper, textUpper);
    Object().SetActive(true);
    _canvasGroup = Object().Get<CanvasGroup>();
    _initiated = true;
    SetAlpha(1);
}

void IncentiveText::SetAlpha(float alpha) {
    if (_initiated) _canvasGroup->SetAlpha(alpha);
}

// Init may come before this, so the object is hidden only when nothing has been shown yet.
void IncentiveText::OnStart() {
    if (!_initiated) Object().SetActive(false);
}

}  // namespace Halvex
