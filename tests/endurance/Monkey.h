#pragma once

#include <map>
#include <string>
#include <vector>

#include "fuzz/damage/Dice.h"
#include "support/Tester.h"

namespace Halvex {

/// Plays a game in this process at random, as no player would. Every deed is logged.
class Monkey {
public:
    Monkey(Tester& game, uint64_t seed) : _game(game), _dice(seed) {}

    /// For at least that many frames.
    void Play(int frames);
    /// Finds the way back to the Play button by touch alone, as a player would, or throws.
    void GoHome();

    int FramesPlayed() const { return _framesPlayed; }
    /// How often each control was aimed at, by screen and name.
    const std::map<std::string, int>& Taps() const { return _taps; }

    /// Texts worth typing, such as another player's id.
    std::vector<std::string> Vocabulary{"Annie", "Run with us", "DELETE"};

private:
    void DoSomething();
    void TapAControl();
    void Drag();
    void TypeOrPressAKey();
    void Pause();
    void OpenTheMail();
    void Restart();
    void StepTowardsHome();

    void Do(const std::string& command, int frames = 0);
    void Wait(int frames);
    void TapAt(Vec2 position);
    Vec2 Anywhere();
    std::vector<UiItem> Controls();

    Tester& _game;
    Dice _dice;
    int _framesPlayed = 0;
    std::map<std::string, int> _taps;
};

}  // namespace Halvex
