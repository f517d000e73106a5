// The records that the game stores, and the title data.
#include "core/titledata/TitleDataFiles.h"
#include "fuzz/Fuzzer.h"
#include "shared/economy/DailyRewardEventUtils.h"
#include "shared/economy/ItemInstanceRecord.h"
#include "shared/player/EntityData.h"
#include "shared/player/PlayerData.h"
#include "shared/player/ReadOnlyPlayerData.h"
#include "shared/titledata/HalvexTitleData.h"
#include "shared/titledata/SharedMailUtils.h"

namespace Halvex {
namespace {

// Takes the player by value, so whatever the calls change stays in this copy and the caller's
// record is left as it was read.
void UseTogether(const HalvexTitleData& titleData, ReadOnlyPlayerData player) {
    DailyRewardEventUtils::StartNewDailyRewardEvent(titleData, player, DateTime());
    DailyRewardEventUtils::GetPlayerActiveDailyRewardEvent(player);
    for (const HTDMailMessage& message : SharedMailUtils::GetUnreadMail(titleData, {})) {
        SharedMailUtils::MarkMessageGiftClaimed(message, player);
    }
}

}  // namespace

void Fuzz(std::string_view text) {
    // Loaded once and shared by all inputs of the run.
    static const HalvexTitleData builtIn = HalvexTitleData::LoadBuiltIn();
    // Comes before Json::Parse, which ends the input by an exception when the text is not JSON; a
    // bare date would otherwise never get here.
    DateTime::Parse(text);
    Json::Parse(text);

    ReadAndStore<PlayerData>(text);
    ReadAndStore<ProfileEntityData>(text);
    ReadAndStore<ReadOnlyEntityData>(text);
    ReadAndStore<std::vector<ItemInstanceRecord>>(text);
    ReadAndStore<FilesLocalStorage>(text);
    // Each record is used with a counterpart that does not come from the input: a player with the
    // built-in title data, title data with an empty player.
    if (const auto player = ReadAndStore<ReadOnlyPlayerData>(text)) UseTogether(builtIn, *player);
    if (const auto titleData = ReadAndStore<HalvexTitleData>(text)) UseTogether(*titleData, {});
}

}  // namespace Halvex
