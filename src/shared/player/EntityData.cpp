/*
 * Converts both entity records to and from JSON text, each `FromJson` parsing into its own type
 * and each `ToJson` going through `SharedUtils`, so that the two records share one way of writing.
 */
#include "shared/player/EntityData.h"

#include "shared/SharedUtils.h"

namespace Halvex::inline ClientServerShared {

ProfileEntityData ProfileEntityData::FromJson(std::string_view text) {
    return ParseRecord<ProfileEntityData>(text);
}

std::string ProfileEntityData::ToJson() const {
    return SharedUtils::ConvertToJson(*this);
}

ReadOnlyEntityData ReadOnlyEntityData::FromJson(std::string_view text) {
    return ParseRecord<ReadOnlyEntityData>(text);
}

std::string ReadOnlyEntityData::ToJson() const {
    return SharedUtils::ConvertToJson(*this);
}

}  // namespace Halvex::inline ClientServerShared
