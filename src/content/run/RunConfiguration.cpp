/*
 * Fills the asset slots a run reads its settings from: game, player, prefabs, sounds, camera,
 * graphics and levels. Most are literal values written here; speeds and start positions come from
 * Tuning, and the levels, clips and default look from their own builders. Prefabs are stored as a
 * name with a build function, so nothing is spawned at this point. The player's config also
 * carries the table of rival names and flags, unpacked from Nations.
 */
#include "content/run/RunConfiguration.h"

#include "base/Text.h"
#include "content/characters/CharacterRigs.h"
#include "content/levels/Maps.h"
#include "content/run/Runners.h"
#include "content/run/Tuning.h"
#include "content/world/RunEffects.h"
#include "content/world/Scenery.h"
#include "core/config/ConfigFinder.h"
#include "engine/device/Clock.h"
#include "gameplay/cameras/CameraConfig.h"
#include "gameplay/config/GameConfig.h"
#include "gameplay/config/LevelsConfig.h"
#include "gameplay/config/PlayerConfig.h"
#include "gameplay/config/PrefabsConfig.h"
#include "gameplay/config/SoundConfig.h"

namespace Halvex {
namespace {

// One row per country. Names holds the first names in one string, parted by single spaces, so a
// name cannot itself contain a space.
struct Nation {
    AICountry Country;
    const char* Flag;
    const char* Names;
};

// A name is the key under which its country is stored, so it should appear in one row only. The 9
// rows of 6 give 54 names.
constexpr Nation Nations[] = {
    {AICountry::US, "🇺🇸", "Mason Harper Logan Avery Wyatt Riley"},
    {AICountry::UK, "🇬🇧", "Alfie Poppy Archie Isla Harry Freya"},
    {AICountry::China, "🇨🇳", "Wei Mei Hao Lin Jun Yue"},
    {AICountry::France, "🇫🇷", "Hugo Manon Jules Chloé Louis Inès"},
    {AICountry::Brazil, "🇧🇷", "Davi Luana Caio Bia João Yara"},
    {AICountry::Canada, "🇨🇦", "Liam Maya Owen Nora Felix Aria"},
    {AICountry::Italy, "🇮🇹", "Luca Giulia Enzo Sofia Dario Bianca"},
    {AICountry::Germany, "🇩🇪", "Finn Lena Jonas Greta Emil Heidi"},
    {AICountry::Australia, "🇦🇺", "Cooper Ruby Jett Tilly Darcy Zoe"},
};

PlayerConfig BuildPlayerConfig() {
    // The speeds differ in how they use the step length: CrowdSpeed is divided by it, while
    // LeftRightSpeed and TargetMoveSpeed are multiplied. With a running speed of 10 and a step of
    // 0.02, say, CrowdSpeed is 500 and TargetMoveSpeed 0.2. Change the pace through
    // Tuning::RunningSpeed, so that both follow. OffsetFromPlayer is a difference of two start
    // positions and has to change with them too.
    PlayerConfig config{
        // The player's own character runs at this speed too, which keeps it level with the formation.
        .CrowdSpeed = Tuning::RunningSpeed / Clock::StepLength,
        .LeftRightSpeed = Tuning::SteeringSpeed * Clock::StepLength,
        .TargetMoveSpeed = Tuning::RunningSpeed * Clock::StepLength,
        .OffsetFromPlayer = Tuning::PuckStart - Tuning::PlayerStart,
        .NormalForceAmount = 20,
        .MovementSpeed = Tuning::PuckSpeed,
        .PuckHammerRotation = 3000,
        .PuckMaxAngularRotation = 10,
        .SplineLeftRightSpeed = 8,
        .LeftRightEasing = 150,
        .TurningAmount = 0.05f,
        .TurningEasing = 250,
        // Softens the whip of the tail, and the scramble for new slots after each loss.
        .PositionDamping = {0.3f, 0, 0},
    };
    // Works on the finished struct, so the clips are added to the values above.
    SetCharacterClips(config);
    for (const Nation& nation : Nations) {
        // Flags go in by row, without their country, so a flag's index is its row in Nations.
        // Reordering the table reorders the flags.
        config.Flags.push_back(Sprite::Emoji(nation.Flag));
        for (const std::string& name : Split(nation.Names, ' ')) config.AINamesCountry.Set(name, nation.Country);
    }
    return config;
}

}  // namespace

void AddRunConfiguration(ConfigFinderFields& assets) {
    assets._gameConfig = MakeAsset(GameConfig{.Gravity = 25,
                                              .CounterOffset = {0, 2.55f, -0.2f},
                                              .DistanceBeforeAIRunsTowardsPlayer = 34,
                                              .LightDefaultDirection = {50, 30, 0}});
    // Built afresh by each call, name table included.
    assets._playerConfig = MakeAsset(BuildPlayerConfig());
    // The strings name the prefabs, and the functions beside them are passed, not called.
    assets._prefabsConfig = MakeAsset(PrefabsConfig{.CharacterPrefab = {"Player", BuildPlayerCharacter},
                                                    .AiControllerPrefab = {"AIController", BuildAIRunner},
                                                    .TireTrackPrefab = {"TireTrack", AddTireTrack},
                                                    .EngineFirePrefab = {"EngineFire", AddEngineFire},
                                                    .VehicleExplode = {"Explosion", AddExplosion}});
    assets._soundConfig = MakeAsset(SoundConfig{.CharacterLanding = "CharacterLanding",
                                                .MetalImpact = "MetalImpact",
                                                .LevelComplete = "LevelComplete",
                                                .CollectCoins = "CollectCoins",
                                                .CoinCounter = "CoinCounter",
                                                .ButtonPress = "ButtonPress",
                                                .SelectItem = "SelectItem",
                                                .PurchaseItem = "PurchaseItem"});
    // Nothing is set, so the run's camera uses the defaults of CameraConfig, unlike the pinata
    // stage with its own orbit.
    assets._cameraConfig = MakeAsset(CameraConfig{});
    assets._defaultGraphicsConfig = MakeAsset(VisualsOf(World::Lagoon));
    assets._levelsConfig = BuildLevelsConfig();
    // Test levels are the ordinary ones. This has to come after the line above, or it would take
    // over a slot that is not yet filled.
    assets._levelsTestConfig = assets._levelsConfig;
}

}  // namespace Halvex
