/*
 * Covers three small lookups: the one-instance-per-type service registry, the feature switches and
 * the flag for a language code. The registry keeps its state per type for the whole process, so
 * its test uses a type of its own and leaves it unregistered at the end. The flag test needs a
 * game, since it reads the flags through ConfigFinder.
 */
#include "core/Service.h"
#include "core/config/ConfigFinder.h"
#include "core/config/FlagsConfig.h"
#include "core/titledata/FeatureLock.h"
#include "support/GameTest.h"

namespace Halvex {
namespace {

using testing::ThrowsMessage;

struct Oven : Owner {};

TEST(Service, HoldsOneInstanceUntilThatOneOrForceRemovesIt) {
    auto first = std::make_unique<Oven>();
    Oven second;
    Service<Oven>::Register(first.get());
    EXPECT_THAT([&] { Service<Oven>::Register(&second); },
                ThrowsMessage<std::exception>(
                    "Trying to register \"Oven\" as service - when this type is already registered!"));
    EXPECT_THROW(Service<Oven>::Register(nullptr, true), std::exception);
    // Without force, an instance that is not the registered one removes nothing.
    Service<Oven>::Unregister(&second, false);
    EXPECT_EQ(Service<Oven>::Get().Get(), first.get());

    // Destroying the instance does not free its place: Exists() stays true while Get() reads as
    // empty. Code that needs a live service has to test the result of Get().
    first.reset();
    EXPECT_TRUE(Service<Oven>::Exists());
    EXPECT_FALSE(Service<Oven>::Get());

    Service<Oven>::Register(&second, true);
    EXPECT_EQ(Service<Oven>::Get().Get(), &second);
    Service<Oven>::Unregister(nullptr, true);
    EXPECT_FALSE(Service<Oven>::Exists());
}

TEST(FeatureLock, TheSocialSwitchesNeedTheLogin) {
    for (const bool login : {false, true}) {
        FeatureLock locks;
        locks.SetLocalFeatureLocks({.Store = true, .PlayerLogin = login, .SocialFeatures = true, .Clans = true});
        // Clans follows the login although its own switch is on, while Store does not depend on
        // the login.
        EXPECT_EQ(locks.Clans, login);
        EXPECT_TRUE(locks.Store);
    }
}

using FlagsTest = GameTest;

TEST_F(FlagsTest, ALanguageCodeMustMatchExactly) {
    TheGame();
    const FlagsConfig& flags = *ConfigFinder::Instance()->FlagsConfig();
    EXPECT_EQ(flags.GetFlagFromLanguageCode("en").Name(), "🇬🇧");
    EXPECT_EQ(flags.GetFlagFromLanguageCode("fr-FR").Name(), "🇫🇷");
    // "fr" is not matched to "fr-FR" by its beginning. It gets the unknown flag and a line in the
    // log.
    EXPECT_EQ(flags.GetFlagFromLanguageCode("fr"), flags.UnknownFlag);
    EXPECT_TRUE(Logged.Has("'fr' has no country code"));
}

}  // namespace
}  // namespace Halvex
