/*
 * Reads the remote configuration from JSON text or from the built-in asset, and writes it back,
 * with the field lists of the records deciding what is converted.
 */
#include "shared/titledata/HalvexTitleData.h"

#include "base/Files.h"
#include "shared/SharedUtils.h"

namespace Halvex::inline ClientServerShared {

HalvexTitleData HalvexTitleData::CreateFromJson(std::string_view text) {
    return ParseRecord<HalvexTitleData>(text);
}

HalvexTitleData HalvexTitleData::LoadBuiltIn() {
    return LoadDataFile<HalvexTitleData>(AssetPath("title-data.json"));
}

std::string HalvexTitleData::ConvertToJson() const {
    return SharedUtils::ConvertToJson(*this);
}

}  // namespace Halvex::inline ClientServerShared
