#pragma once

#include <string>

#include "client/RemotePlayer.h"
#include "fuzz/damage/Dice.h"

namespace Halvex {

/// Another player on the server, who befriends, drops and writes to ours at random, and not always in good form.
class Neighbour : public RemotePlayer {
public:
    Neighbour(const std::string& serverUrl, uint64_t seed);

    void Pester(const std::string& masterId);

private:
    void DoSomething(const std::string& masterId);
    void SayNonsense(const std::string& channel);
    void WearNonsense();

    Dice _dice;
    std::string _clanId;
};

}  // namespace Halvex
