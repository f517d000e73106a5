/*
 * Checks a cache of player profiles that joins requests for the same player, hands out shared
 * objects and fetches batches. Answers are kept in order of arrival, a failure as null, so the
 * indexes in the checks tell which request got what. Request gives true when the profile is
 * already held and false when it has to be fetched.
 */
#include "core/Service.h"
#include "online/account/ProfileService.h"
#include "shared/api/SocialApi.h"
#include "social/profiles/ProfileCache.h"
#include "support/OnlineTest.h"

namespace Halvex {
namespace {

class ProfileCacheTest : public OnlineTest {
protected:
    ProfileCacheTest() { Launch(); }

    ProfileCache& Cache() { return Service<ProfileService>::Get()->ProfileCache(); }

    bool Request(const std::string& id) {
        return Cache().GetPlayerFromCache(id,
                                          {this, [this](const SharedProfile& profile) { Answers.push_back(profile); }},
                                          {this, [this] { Answers.push_back(nullptr); }});
    }

    bool AwaitAnswers(size_t count) {
        return Await([&] { return Answers.size() == count; });
    }

    RemotePlayer Other{Server.Url()};
    std::vector<SharedProfile> Answers;
};

TEST_F(ProfileCacheTest, AllWhoAskShareOneFetchAndOneObjectUntilABatchReplacesIt) {
    Other.Rename("Ada");
    EXPECT_FALSE(Request(Other.TitleId));
    EXPECT_FALSE(Request(Other.TitleId));
    ASSERT_TRUE(AwaitAnswers(2));
    EXPECT_TRUE(Request(Other.TitleId));
    EXPECT_THAT(Answers, testing::Each(Answers[0]));
    EXPECT_EQ(Logged.Count("titlePlayerID = '" + Other.TitleId), 1);

    EntityProfile news = Other.Call(Api::GetEntityProfile{EntityKey::Player(Other.TitleId)});
    // Good data changes the held object in place, while the damaged part leaves the old display
    // name standing.
    news.Objects = {{"data", R"({"EquipedCharacter": "character-dino"})"}, {"readonly", "[damaged"}};
    EXPECT_EQ(Cache().AddEntityProfileToCache(news), Answers[0]);
    EXPECT_EQ(Answers[0]->EquipedCharacter(), "character-dino");
    EXPECT_EQ(Answers[0]->DisplayName(), "Ada");

    Cache().CacheProfilesRemote({Other.TitleId, "NOBODY"}, {});
    // Asked right after the batch, before any wait: answer 3 is a new object for the known id, and
    // answer 4 is null for the unknown one.
    Request(Other.TitleId);
    Request("NOBODY");
    ASSERT_TRUE(AwaitAnswers(5));
    EXPECT_THAT(Answers[3], testing::AllOf(testing::NotNull(), testing::Ne(Answers[0])));
    EXPECT_EQ(Answers[4], nullptr);
}

TEST_F(ProfileCacheTest, AFailedBatchTellsItsCallerAndALaterRequestTriesAgain) {
    Server.Kill();
    Cache().CacheProfilesRemote({Other.TitleId}, {}, {this, [this] { Answers.push_back(nullptr); }});
    ASSERT_TRUE(AwaitAnswers(1));

    Server.Restart();
    // The failed batch must not have marked the id as missing, or this would get null.
    Request(Other.TitleId);
    ASSERT_TRUE(AwaitAnswers(2));
    EXPECT_NE(Answers[1], nullptr);
}

}  // namespace
}  // namespace Halvex
