#pragma once

#include <string>
#include <string_view>

#include "base/Math.h"

namespace Halvex {

/// Reads a command's line from left to right. Each method throws when it does not find what it expects.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    std::string Word(std::string_view expected);
    /// All that is left, spaces included.
    std::string Rest(std::string_view expected);

    // These end the line.
    int Number(int least, int most);
    Vec2 Position();
    void End() const;

private:
    float Coordinate();

    std::string _rest;
};

}  // namespace Halvex
