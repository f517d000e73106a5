#pragma once

#include <string>

#include "base/Math.h"

namespace Halvex {

class Game;
class JsonFields;

/// The answer to `state`. What belongs to a service that is not loaded stays at its default.
struct GameState {
    bool Loading = true;
    int Level = 0;
    bool InProgress = false;
    bool Won = false;
    bool Failed = false;
    int Crowd = 0;
    Vec3 Anchor;
    Vec3 Player;
    bool Online = false;
    std::string MasterPlayerID;
    int SoftCurrency = 0;
    int HardCurrency = 0;
    int Objects = 0;

    static GameState Of(const Game& game);
    void Describe(JsonFields& fields);
};

}  // namespace Halvex
