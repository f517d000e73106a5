#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Halvex {

/// Expects that nothing of the screen is outside the window or sticks out of its button, and that each of its controls
/// is large enough for a finger and, unless a menu has dropped over it, within its reach.
void ExpectScreenToHoldTogether(std::string_view screen, bool hasMenuOpen);

/// Goes through the languages, ending in English, and expects that every text in sight follows and fits. `rewrite` is
/// for a screen that puts its sentences together as it opens, and so cannot be open when a player picks a language.
void ExpectTextsToFitInEveryLanguage(std::string_view screen, const std::function<void()>& rewrite);

}  // namespace Halvex
