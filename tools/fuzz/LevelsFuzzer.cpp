// Level files and the list of maps.
#include "content/levels/LevelPlan.h"
#include "fuzz/Fuzzer.h"

namespace Halvex {

void Fuzz(std::string_view text) {
    const Json json = Json::Parse(text);
    if (json.IsArray()) {
        FromJson<std::vector<MapPlan>>(json, JsonStrictness::Strict);
    } else {
        FromJson<LevelPlan>(json, JsonStrictness::Strict);
    }
}

}  // namespace Halvex
