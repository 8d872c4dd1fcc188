#include "playtest/Bench.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <vector>

#include <nlohmann/json.hpp>

#include "playtest/Playtest.h"

namespace stickworks {
namespace {

using Clock = std::chrono::steady_clock;

template <class Work>
double MillisecondsOf(Work&& work) {
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// To the microsecond, which is all that a timing of one machine can tell.
double Rounded(double milliseconds) {
    return std::round(milliseconds * 1000) / 1000;
}

double Mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

/// The value that 99 in 100 do not exceed.
double P99(std::vector<double> values) {
    const auto rank = values.begin() + static_cast<std::ptrdiff_t>((values.size() - 1) * 99 / 100);
    std::nth_element(values.begin(), rank, values.end());
    return *rank;
}

}  // namespace

nlohmann::ordered_json Bench(Playtest& game, int frames) {
    // The first drawing opens the GPU and fills its caches, which no later frame pays for.
    DrawStats stats = game.Draw();
    std::vector<double> logic;
    std::vector<double> drawing;
    game.airWatch.enabled = false;
    for (int frame = 0; frame < frames; ++frame) {
        logic.push_back(MillisecondsOf([&] { game.Step(); }));
        drawing.push_back(MillisecondsOf([&] { stats = game.Draw(); }));
    }
    game.airWatch.enabled = true;
    return {{"logicMs", {{"mean", Rounded(Mean(logic))}, {"p99", Rounded(P99(logic))}}},
            {"drawMs", {{"mean", Rounded(Mean(drawing))}}},
            {"drawCalls", stats.drawCalls},
            {"triangles", stats.triangles}};
}

}  // namespace stickworks
