/*
 * Checks how player pictures are rendered, downloaded, shown and badged, and how the icon queue
 * spreads its work over frames. A test puts profiles in the profile cache, asks the avatar service
 * for a picture by player id, and runs frames until the callback has delivered it. One sampled
 * pixel tells the pictures apart, so the character given to a player decides the expected colour.
 * Widgets are read through their `Portrait` child, which shows whether they took up a picture
 * meant for them.
 */
#include "content/kit/AvatarPiece.h"
#include "core/Service.h"
#include "economy/catalog/EconomyService.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Image.h"
#include "gameplay/cameras/CameraConfig.h"
#include "online/account/ProfileService.h"
#include "shared/player/EntityData.h"
#include "social/SocialTest.h"
#include "social/friends/PlayerFriend.h"
#include "social/profiles/ProfileCache.h"
#include "support/GameTest.h"
#include "support/TestServer.h"
#include "ui/avatars/AvatarDisplay.h"
#include "ui/avatars/AvatarService.h"
#include "ui/avatars/PlayerHue.h"
#include "ui/framework/UIService.h"
#include "ui/stages/IconRenderQueue.h"

namespace Halvex {
namespace {

using testing::ElementsAre;

constexpr char BlueRunner[] = "character-spherehead";
constexpr char RedRunner[] = "character-sphereheadenemy";

/// Of a point on the forehead of a figure that is framed by its head.
std::string ColorOf(const std::shared_ptr<Texture>& picture) {
    if (!picture) return "missing";
    // Multiplying before dividing keeps the integer arithmetic from rounding down to 0. A picture
    // of 200 by 200 is sampled at (110, 60).
    const Pixel pixel = picture->Pixels().At(picture->Width() * 11 / 20, picture->Height() * 3 / 10);
    // Alpha is tested first, since a transparent pixel may still hold colour values. Green is
    // ignored and a tie between red and blue reads as "blue".
    return pixel.A == 0 ? "clear" : pixel.R > pixel.B ? "red" : "blue";
}

// Deriving from `Owner` lets a test pass `this` along with each callback that it hands to a
// service.
class AvatarTest : public GameTest, public Owner {
protected:
    void SetUp() override { Launch(); }

    static AvatarService& Avatars() { return *Service<AvatarService>::Get(); }

    // Returns the same shared profile that went into the cache, so that a test can change the
    // player afterwards. The id serves as both of the first two constructor arguments.
    static SharedProfile AddPlayer(const std::string& id, const std::string& character, const std::string& url = "") {
        const auto profile = std::make_shared<HalvexProfile>(id, id, ProfileEntityData{.EquipedCharacter = character},
                                                             ReadOnlyEntityData{.AvatarURL = url});
        Service<ProfileService>::Get()->ProfileCache().AddHalvexProfileToCache(profile);
        return profile;
    }

    static AvatarDisplay& AddWidget() {
        return *Kit::Avatar().AddTo(Service<UIService>::Get()->Object())->Get<AvatarDisplay>();
    }

    // Reads what the widget displays at this moment, without asking the service. A null texture is
    // fine for `ColorOf`, which reports it as "missing".
    static std::shared_ptr<Texture> Shown(const AvatarDisplay& widget) {
        return widget.Object().FindChild("Portrait")->Get<Image>()->GetSprite().RawTexture();
    }

    // Turns the callback into a return value. `Await` is used because the picture may come over
    // the network, and it also covers a callback that has already run within the call.
    AvatarPicture Fetch(const std::string& id) {
        AvatarPicture picture;
        Avatars().GetAvatarForPlayer(id, {this, [&picture](const AvatarPicture& made) { picture = made; }});
        EXPECT_TRUE(Await([&] { return picture != nullptr; }));
        return picture;
    }
};

// Ten characters have both a first and an eighth, a single one has just the first, and the empty
// id has neither. The exact values pin the mapping, so a change to it fails here.
TEST(PlayerHueTest, FollowsTheFirstAndEighthCharactersAndBearsAShortId) {
    EXPECT_DOUBLE_EQ(PlayerHue("ABCDEFGHIJ"), 0.2985113138791692);
    EXPECT_DOUBLE_EQ(PlayerHue("A"), 0.6838886922615993);
    EXPECT_DOUBLE_EQ(PlayerHue(""), 0.7262432699679598);
}

TEST_F(AvatarTest, PortraitsAreMadeInOrderAndOnceAPlayer) {
    AddPlayer("ann", BlueRunner);
    AddPlayer("bob", RedRunner);
    AddPlayer("cy", "emote-wave");
    std::vector<std::string> answers;
    std::set<AvatarPicture> pictures;
    // The second "cy" is asked for before any frame has run since the first, so it meets a request
    // still under way. Four answers but three distinct pictures show that both got the same one.
    for (const std::string id : {"ann", "bob", "cy", "cy"}) {
        // The id is captured by value because the loop variable is gone by the time the callback
        // runs.
        const auto onReady = [&, id](const AvatarPicture& picture) {
            answers.push_back(id + " " + ColorOf(picture));
            pictures.insert(picture);
        };
        EXPECT_FALSE(Avatars().GetAvatarForPlayer(id, {this, onReady}));
    }
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 4; }));
    EXPECT_THAT(answers, ElementsAre("ann blue", "bob red", "cy clear", "cy clear"));
    EXPECT_EQ(pictures.size(), 3u);
    // With the picture already made, the return value turns true, unlike for the first requests
    // above.
    EXPECT_TRUE(Avatars().GetAvatarForPlayer("ann", {}));
}

TEST_F(AvatarTest, AWidgetFollowsItsOwnPlayerAndNoOneWhomItShowedBefore) {
    const SharedProfile ann = AddPlayer("ann", BlueRunner);
    // Makes Ann's picture beforehand, so that the widget's return to her does not depend on a
    // render still to come.
    Fetch("ann");
    AvatarDisplay& widget = AddWidget();
    widget.Init(AddPlayer("bob", RedRunner));
    widget.Init(ann);
    // Waiting for Bob's picture makes sure that it was delivered after the widget had gone back to
    // Ann. A widget still listening for him would turn red.
    Fetch("bob");
    EXPECT_EQ(ColorOf(Shown(widget)), "blue");

    ann->RefreshProfileEntityData({.EquipedCharacter = RedRunner});
    // The widget has to take up the new render without another `Init`.
    Avatars().ForceRenderOfAvatar("ann");
    EXPECT_TRUE(RunUntil([&] { return ColorOf(Shown(widget)) == "red"; }));
}

TEST_F(AvatarTest, APictureOnTheServerIsDownloadedAndEveryFailureStillGivesAPicture) {
    const TestServer server;
    const TestServer elsewhere;
    Options.ServerUrl = server.Url();
    // `SetUp` has already launched the game, so the server address needs a second launch.
    Relaunch();
    AddPlayer("ann", RedRunner, server.Url() + "/portraits/ann");
    AddPlayer("bob", RedRunner, server.Url() + "/files/missing");
    AddPlayer("cy", RedRunner);
    AddPlayer("dee", RedRunner, elsewhere.Url() + "/portraits/dee");

    // Cy has no address, so this is the rendered portrait, with which the two failed downloads are
    // compared below.
    const Bitmap portrait = Fetch("cy")->Pixels();
    EXPECT_EQ(Fetch("ann")->Pixels().At(0, 0).A, 255);
    // Bob's address is on the right server but leads to no file, and Dee's is on another server.
    // Both must fall back to the portrait.
    for (const std::string id : {"bob", "dee"})
        EXPECT_TRUE(std::ranges::equal(Fetch(id)->Pixels().Pixels(), portrait.Pixels())) << id;
    EXPECT_TRUE(Logged.Has("No avatar was downloaded: The address is not on the server"));

    for (const std::string stranger : {"nobody", ""}) {
        EXPECT_TRUE(Fetch(stranger));
        // A stranger's picture does not count as ready afterwards: the answer is still false,
        // where a known player's turns true.
        EXPECT_FALSE(Avatars().GetAvatarForPlayer(stranger, {}));
    }
}

using AvatarBadgeTest = SocialTest;

TEST_F(AvatarBadgeTest, OnlyAFriendOnFacebookWithAPictureHasIt) {
    LaunchAsFriends();
    ASSERT_TRUE(Await([] { return LocalFriends().HasFriends(); }));
    // Copying the shared pointer keeps the profile alive after `ClearFriends` below.
    const SharedProfile profile = *LocalFriends().Friends().Find(Other.MasterId);
    auto& widget = *Kit::Avatar().AddTo(Service<UIService>::Get()->Object())->Get<AvatarDisplay>();
    widget.Init(profile);
    const auto hasBadge = [&](bool onFacebook, const std::string& address) {
        *profile->PlayerFriend() = PlayerFriend({.IsOnFacebook = onFacebook});
        profile->RefreshReadOnlyEntityData({.AvatarURL = address});
        // Called by hand so that the badge is worked out again without waiting for a picture.
        widget.OnAvatarReady(nullptr);
        return widget.Wiring()._socialConnectImage->IsActive();
    };

    EXPECT_TRUE(hasBadge(true, "picture"));
    EXPECT_FALSE(hasBadge(false, "picture"));
    EXPECT_FALSE(hasBadge(true, ""));
    LocalFriends().ClearFriends();
    // These arguments gave a badge above. The friendship is all that has changed, which makes it a
    // condition of its own.
    EXPECT_FALSE(hasBadge(true, "picture"));
}

TEST_F(AvatarTest, TheIconQueueRendersOneRequestAFrameEvenWithoutACameraConfig) {
    IconRenderQueue& queue = *Service<IconRenderQueue>::Get();
    std::vector<std::string> icons;
    const auto request = [&](const char* id, Asset<CameraConfig> view) {
        queue.RenderObject(
            CatalogCast<CatalogCharacterConfig>(Service<EconomyService>::Get()->GetItemConfig(id))->Prefab, view,
            {this, [&](const RenderQueueResult& icon) { icons.push_back(ColorOf(icon.Texture)); }});
    };
    request(BlueRunner, MakeAsset(CameraConfig{.Radius = 1.5f, .Polar = Pi / 2, .Elevation = 0, .FOV = 30}));
    // A missing camera config is logged, yet the icon still has to arrive, one frame after the
    // first.
    request(RedRunner, nullptr);

    RunFrames();
    EXPECT_THAT(icons, ElementsAre("blue"));
    // The second request is still waiting, so the queue counts as rendering until the next frame
    // has served it.
    EXPECT_TRUE(queue.IsRendering());
    RunFrames();
    EXPECT_THAT(icons, ElementsAre("blue", "red"));
    EXPECT_FALSE(queue.IsRendering());
    EXPECT_TRUE(Logged.Has("No camera config for icon render"));
}

}  // namespace
}  // namespace Halvex
