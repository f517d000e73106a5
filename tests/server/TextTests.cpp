#include "server/ServerTest.h"
#include "shared/social/ClanResultDTO.h"

namespace Halvex {
namespace {

using enum BackendErrorCode;
using ServerTexts = ServerTest;
using namespace std::string_literals;

/// Each holds a control character, which others would not see but which could upset how they are shown the rest.
const std::string Hidden[] = {"Ow\0ls"s, "Ow\x07ls", "\x1B[31mOwls", "Ow\rls", "Ow\x7Fls", "Ow\u0085ls", "Ow\u009Bls"};

std::optional<BackendErrorCode> RefusalOfSaying(RemotePlayer& player, const std::string& channel,
                                                std::string_view text) {
    try {
        player.Say(channel, text);
        return std::nullopt;
    } catch (const ApiError& error) {
        return error.Code;
    }
}

TEST_F(ServerTexts, AClansTextsWithControlCharactersAreRefusedAsTooLongOnesAre) {
    for (const std::string& text : Hidden) {
        for (const char* argument : {"clanName", "description", "badgeID"}) {
            RemotePlayer::Arguments arguments{{"clanName", "Owls"}};
            arguments[argument] = text;
            EXPECT_EQ(Outcome(Ann.Try("ClanCreated", arguments)), "InvalidParams") << argument << " " << text;
        }
    }
    for (const char* lineBreak : {"Run\nwith us", "Run\twith us"}) {
        EXPECT_EQ(Outcome(Ann.Try("ClanCreated", {{"clanName", "Owls"}, {"description", lineBreak}})), "InvalidParams");
    }
    EXPECT_EQ(Outcome(Ann.Try("GetSuggestedClans")), "NoSuggestedClansFound");

    Ann.Run("ClanCreated",
            {{"clanName", "Owls\u00A0🦉"}, {"description", "Läufer\u200Bwillkommen"}, {"badgeID", "moon"}});
    const ClanResultDTO clan = ParseRecord<std::vector<ClanResultDTO>>(Bob.Run("GetSuggestedClans")).at(0);
    EXPECT_EQ(clan.Name + clan.Description + clan.BadgeID, "Owls\u00A0🦉Läufer\u200Bwillkommenmoon");
}

TEST_F(ServerTexts, ChatWithControlCharactersIsRefusedButMayBreakLinesAndHoldTabs) {
    Ann.Befriend(Bob);
    const std::string chat = Ann.ChannelWith(Bob.MasterId);
    for (const std::string& text : Hidden) EXPECT_EQ(RefusalOfSaying(Ann, chat, text), InvalidParams) << text;
    EXPECT_THAT(Bob.Call(Api::GetHistory{chat}).Messages, IsEmpty());

    Ann.Say(chat, "Run\nwith us\ttonight");
    const Json payload = Bob.Call(Api::GetHistory{chat}).Messages.at(0).Payload;
    EXPECT_EQ(SharedMessagingUtils::DecodeMessage(payload["msg"].AsString()), "Run\nwith us\ttonight");
}

}  // namespace
}  // namespace Halvex
