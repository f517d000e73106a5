/*
 * Sends names, clan texts and chat to a test server and checks which it refuses and which it hands
 * back unchanged. Tables of bad strings are run through different ways of giving a text, and each
 * refusal is turned into a code or string that can be compared. After the refusals the state is
 * read back, so a refusal that stored the text anyway fails too. Accepted texts come last in each
 * test, since those checks count on there being no clan, title name or message yet.
 */
#include "server/ServerTest.h"
#include "shared/social/ClanResultDTO.h"

namespace Halvex {
namespace {

using enum BackendErrorCode;
using ServerTexts = ServerTest;
using namespace std::string_literals;

/// Each holds a control character, which others would not see but which could upset how they are shown the rest.
const std::string Hidden[] = {"Ow\0ls"s, "Ow\x07ls", "\x1B[31mOwls", "Ow\rls", "Ow\x7Fls", "Ow\u0085ls", "Ow\u009Bls"};

// Gives the code of the refusal, or nothing when the text was sent, so comparing the result with a
// code also fails if the server accepted the text. Exceptions other than ApiError pass through to
// the test.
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
    // The first text needs its s suffix: a plain literal would end at the null and become "Ow",
    // with no control character left in it.
    for (const std::string& text : Hidden) {
        for (const char* argument : {"clanName", "description", "badgeID"}) {
            // The name starts out valid and is overwritten only in the round that tests it, so a
            // bad description or badge is refused for its own sake.
            RemotePlayer::Arguments arguments{{"clanName", "Owls"}};
            arguments[argument] = text;
            EXPECT_EQ(Outcome(Ann.Try("ClanCreated", arguments)), "InvalidParams") << argument << " " << text;
        }
    }
    // Line breaks and tabs are refused in a description, though chat may hold them.
    for (const char* lineBreak : {"Run\nwith us", "Run\twith us"}) {
        EXPECT_EQ(Outcome(Ann.Try("ClanCreated", {{"clanName", "Owls"}, {"description", lineBreak}})), "InvalidParams");
    }
    // None of the refused attempts may have left a clan behind.
    EXPECT_EQ(Outcome(Ann.Try("GetSuggestedClans")), "NoSuggestedClansFound");

    // A no-break space, a zero-width space and an emoji are not control characters, so these texts
    // must be taken.
    Ann.Run("ClanCreated",
            {{"clanName", "Owls\u00A0🦉"}, {"description", "Läufer\u200Bwillkommen"}, {"badgeID", "moon"}});
    // Bob reads the clan that Ann made, so this is the text as another player receives it.
    const ClanResultDTO clan = ParseRecord<std::vector<ClanResultDTO>>(Bob.Run("GetSuggestedClans")).at(0);
    EXPECT_EQ(clan.Name + clan.Description + clan.BadgeID, "Owls\u00A0🦉Läufer\u200Bwillkommenmoon");
}

/// "ok", or the code and message of the refusal, from each of the ways to give a name that others see.
std::string Naming(RemotePlayer& player, std::string_view way, const std::string& name) {
    // This way throws its refusal, while the other two return it in an envelope. Both end up as
    // "Code: message", so the results can be compared across names.
    if (way == "SetTitleDisplayName") {
        try {
            player.Call(Api::SetTitleDisplayName{name});
            return "ok";
        } catch (const ApiError& error) {
            return error.what();
        }
    }
    const std::string argument = way == "ClanCreated" ? "clanName" : "newDisplayName";
    const DeserializedHalvexMessage envelope = player.Try(std::string(way), {{argument, name}});
    return Outcome(envelope) == "ok" ? "ok" : Outcome(envelope) + ": " + envelope.ErrorMessage.value_or("");
}

// An unreadable name must get the same code and the same message as one that is too long,
// whichever way it is given.
TEST_F(ServerTexts, ANameThatOthersCouldNotReadIsRefusedAsATooLongOneIs) {
    // Three characters each, so that the shortest of names gets past its length.
    const std::string unreadable[] = {"A\0n"s,
                                      "A\x07n",
                                      "A\u009Bn",
                                      "x\u202Egnp.exe",
                                      "x\u2066gnp",
                                      "\u3164\u3164\u3164",
                                      "\u115F\u1160\uFFA0",
                                      "\u200B\u200B\u200B",
                                      "\uFEFF\uFEFF\uFEFF",
                                      "\u2800\u180E\uFE0F"};
    for (const char* way : {"SetTitleDisplayName", "UpdateDisplayName", "ClanCreated"}) {
        // The answer to a name of 100 characters is the yardstick for the unreadable ones.
        const std::string tooLong = Naming(Ann, way, std::string(100, 'x'));
        // Without this check, a server that took every name would give "ok" on both sides of the
        // comparison below and pass.
        ASSERT_THAT(tooLong, testing::StartsWith("InvalidParams: ")) << way;
        for (const std::string& name : unreadable) EXPECT_EQ(Naming(Ann, way, name), tooLong) << way << " " << name;
    }
    // The account still has no title name and no clan exists, so the refusals stored nothing.
    EXPECT_EQ(Ann.Call(Api::GetAccountInfo{Ann.MasterId}).TitleDisplayName, "");
    EXPECT_EQ(Outcome(Ann.Try("GetSuggestedClans")), "NoSuggestedClansFound");

    EXPECT_EQ(Naming(Ann, "SetTitleDisplayName", "Zoë 日本"), "ok");
    EXPECT_EQ(Ann.Call(Api::GetAccountInfo{Ann.MasterId}).TitleDisplayName, "Zoë 日本");
    EXPECT_EQ(Naming(Ann, "UpdateDisplayName", "Zoë日本"), "ok");
    EXPECT_EQ(Naming(Bob, "ClanCreated", "Zoë 日本"), "ok");
    EXPECT_EQ(ParseRecord<std::vector<ClanResultDTO>>(Ann.Run("GetSuggestedClans")).at(0).Name, "Zoë 日本");
}

TEST_F(ServerTexts, ChatWithControlCharactersIsRefusedButMayBreakLinesAndHoldTabs) {
    Ann.Befriend(Bob);
    const std::string chat = Ann.ChannelWith(Bob.MasterId);
    // The optional equals InvalidParams only if a refusal came and had that code.
    for (const std::string& text : Hidden) EXPECT_EQ(RefusalOfSaying(Ann, chat, text), InvalidParams) << text;
    EXPECT_THAT(Bob.Call(Api::GetHistory{chat}).Messages, IsEmpty());

    Ann.Say(chat, "Run\nwith us\ttonight");
    // The payload carries the message in encoded form, so it is decoded before the line break and
    // tab are compared.
    const Json payload = Bob.Call(Api::GetHistory{chat}).Messages.at(0).Payload;
    EXPECT_EQ(SharedMessagingUtils::DecodeMessage(payload["msg"].AsString()), "Run\nwith us\ttonight");
}

}  // namespace
}  // namespace Halvex
