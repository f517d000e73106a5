#pragma once

#include <vector>

#include "base/Json.h"
#include "bench/DrawFloor.h"

namespace Halvex::Bench {

/// Times the drawing of the running game's frames, each in turn with the yardstick's.
class DrawMeter {
public:
    explicit DrawMeter(int runners) : _floor(runners) {}

    /// Draws the current frame, then the yardstick.
    void Sample();
    /// Medians of the times, and the most that any frame took of calls and triangles. The "cpu" times add up all the
    /// threads of a software renderer, and so depend least on what else the machine is doing.
    void AddFigures(Json& figures) const;

private:
    struct Timings {
        std::vector<double> Elapsed;
        std::vector<double> Processor;

        template <class Draw>
        void Measure(Draw draw);
    };

    DrawFloor _floor;
    Timings _gameTimes;
    Timings _floorTimes;
    size_t _drawCalls = 0;
    size_t _triangles = 0;
};

}  // namespace Halvex::Bench
