/*
 * Draws the game's frame and the floor's one after the other and times both in the same way, so
 * that a change in the machine's load touches both alike. Each sample adds to the lists whose
 * medians become the figures.
 */
#include "bench/DrawMeter.h"

#include <sys/resource.h>

#include <chrono>
#include <ctime>

#include "bench/Timings.h"
#include "engine/render/Gpu.h"
#include "engine/render/Renderer.h"

namespace Halvex::Bench {
namespace {

long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak in kilobytes: 262144 becomes 256. It covers the process's whole life,
    // not just the sampling.
    return usage.ru_maxrss / 1024;
}

}  // namespace

template <class Draw>
void DrawMeter::Timings::Measure(Draw draw) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t processorStart = std::clock();
    draw();
    // Stands inside both timings, so that drawing still under way is counted too.
    Renderer::Get().Finish();
    Processor.push_back(static_cast<double>(std::clock() - processorStart) * 1000 / CLOCKS_PER_SEC);
    Elapsed.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

void DrawMeter::Sample() {
    const Gpu& gpu = Gpu::Get();
    const size_t callsBefore = gpu.DrawCalls();
    const size_t trianglesBefore = gpu.Triangles();
    _gameTimes.Measure([] { Renderer::Get().DrawFrame(); });
    // Worked out before the floor draws, since that goes through the same Gpu.
    _drawCalls = std::max(_drawCalls, gpu.DrawCalls() - callsBefore);
    _triangles = std::max(_triangles, gpu.Triangles() - trianglesBefore);
    _floorTimes.Measure([this] { _floor.Draw(); });
}

void DrawMeter::AddFigures(Json& figures) const {
    figures.Set("draw_ms", Median(_gameTimes.Elapsed));
    figures.Set("draw_floor_ms", Median(_floorTimes.Elapsed));
    figures.Set("draw_cpu_ms", Median(_gameTimes.Processor));
    figures.Set("draw_floor_cpu_ms", Median(_floorTimes.Processor));
    figures.Set("draw_calls", _drawCalls);
    figures.Set("triangles", _triangles);
    figures.Set("peak_rss_mb", PeakMegabytes());
}

}  // namespace Halvex::Bench
