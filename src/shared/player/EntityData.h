#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/JsonRecord.h"
#include "shared/SharedGameConsts.h"

// The two records that describe a player as others see them. Reading either throws `JsonError` for a damaged text.
namespace Halvex::inline ClientServerShared {

/// What the player wears. The game writes it; of two copies the later one wins.
struct ProfileEntityData {
    static constexpr char BACKEND_KEY[] = "data";

    static ProfileEntityData FromJson(std::string_view text);
    std::string ToJson() const;

    DateTime LastUpdated;
    std::string EquipedCharacter;
    std::vector<std::string> EquipedItems;
    HALVEX_JSON_FIELDS(LastUpdated, EquipedCharacter, EquipedItems)
};

/// Who the player is. Only the backend writes its copy.
struct ReadOnlyEntityData {
    static constexpr char BACKEND_KEY[] = "readonly";

    static ReadOnlyEntityData FromJson(std::string_view text);
    std::string ToJson() const;

    DateTime LastUpdated;
    std::string DisplayName = SharedGameConsts::DEFAULT_DISPLAY_NAME;
    std::optional<std::string> AvatarURL;
    int PlayerLevel = 1;
    HALVEX_JSON_FIELDS(LastUpdated, DisplayName, AvatarURL, PlayerLevel)
};

}  // namespace Halvex::inline ClientServerShared
