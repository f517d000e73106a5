/*
 * Checks the messaging helpers for channel ids, message text and timetokens against fixed values.
 */
#include <gmock/gmock.h>

#include "shared/social/SharedMessagingUtils.h"

namespace Halvex {
namespace {

using namespace SharedMessagingUtils;

TEST(MessageFormats, BothFriendsNameTheSameChannel) {
    EXPECT_EQ(GetFriendChannelID("A1", "B2"), "friend-A1-B2");
    EXPECT_EQ(GetFriendChannelID("B2", "A1"), "friend-A1-B2");
}

TEST(MessageFormats, DecodingAlwaysGivesValidText) {
    EXPECT_EQ(DecodeMessage(EncodeMessage("привет 🎉")), "привет 🎉");
    EXPECT_EQ(DecodeMessage("hello!"), "hello!");
    // A lone 0xFF byte is not valid UTF-8 and comes back as the replacement character.
    EXPECT_EQ(DecodeMessage(EncodeMessage("a\xFF")), "a\uFFFD");
}

TEST(MessageFormats, TimetokensDropTheFractionOfASecond) {
    // A second is 10,000,000 units, so 2.9 s is cut to 2 s and gives 20,000,000.
    EXPECT_EQ(CurrentTimeToken(*DateTime::Parse("1970-01-01T00:00:02.9Z")), 20'000'000);
    EXPECT_EQ(TimetokenToDatetime(29'999'999).ToString(), "1970-01-01T00:00:02Z");
}

}  // namespace
}  // namespace Halvex
