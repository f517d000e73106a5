/*
 * Takes one snapshot of the running game and writes it out as JSON fields. Of reads each value
 * through a service that may be missing, and Describe then works from the copied members alone.
 * The snapshot therefore shows a single moment and does not follow later frames.
 */
#include "playtest/driver/GameState.h"

#include "base/JsonRecord.h"
#include "base/MathJson.h"
#include "content/Game.h"
#include "core/Service.h"
#include "economy/currency/CurrencyService.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/characters/Character.h"
#include "gameplay/crowd/GridCreator.h"
#include "gameplay/crowd/PlayerController.h"
#include "gameplay/run/GameController.h"
#include "online/connectivity/NetworkService.h"
#include "online/player/ClientPlayerInfo.h"

namespace Halvex {

GameState GameState::Of(const Game& game) {
    GameState state;
    state.Loading = game.IsLoading();
    if (const auto network = Service<NetworkService>::Get()) state.Online = network->InOnlineMode();
    state.MasterPlayerID = ClientPlayerInfo::MasterPlayerID();
    if (const auto currencies = Service<CurrencyService>::Get()) {
        state.SoftCurrency = currencies->SoftCurrency();
        state.HardCurrency = currencies->HardCurrency();
    }
    // A controller without a grid creator counts as no run: the level, crowd and positions keep
    // their defaults, and the anchor below can use the grid creator unchecked.
    if (const auto run = Service<GameController>::Get(); run && run->GridCreator()) {
        // Added to the game's own flag and not put in its place, so either kind of loading makes
        // the answer true.
        state.Loading |= run->IsRestarting();
        state.Level = run->Level();
        state.InProgress = run->IsGameInProgress();
        state.Won = run->IsLevelWon();
        state.Failed = run->IsLevelFailed();
        state.Crowd = static_cast<int>(run->ActiveCrowd().size());
        state.Anchor = run->GridCreator()->Object().Position();
        state.Player = Service<PlayerController>::Get()->Character().Object().Position();
    }
    state.Objects = Lifecycle::Get().LiveObjects();
    return state;
}

// The keys are what a client of the protocol reads, so a member can be renamed freely but a key
// cannot.
void GameState::Describe(JsonFields& fields) {
    fields("loading", Loading)("level", Level)("inProgress", InProgress)("won", Won)("failed", Failed);
    fields("crowd", Crowd)("anchor", Anchor)("player", Player);
    fields("online", Online)("masterPlayerID", MasterPlayerID);
    fields("softCurrency", SoftCurrency)("hardCurrency", HardCurrency)("objects", Objects);
}

}  // namespace Halvex
