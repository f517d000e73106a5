#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Action.h"
#include "online/backend/HalvexError.h"
#include "social/clans/HalvexClan.h"

namespace Halvex {

/// Asks the backend for clans that the player might join.
class SuggestedClans : public Owner {
public:
    void GetSuggestedClans(Action<const std::vector<SharedClan>&> onSuccess, Action<const HalvexError&> onFailure);
    /// Throws `JsonError`.
    static std::vector<SharedClan> ProcessClanJSON(std::string_view json);

    /// The player's continent, country and language, as the arguments by which the backend matches clans to players.
    static std::map<std::string, std::string> WhereaboutsArguments();
};

}  // namespace Halvex
