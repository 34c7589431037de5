#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

// Runs `measured` and `floor` alternately, once each an iteration, so both see the same
// machine; the benchmark's time is `measured`'s, with the floor's time and the ratio beside it.
// Benchmarks using it need UseManualTime().
template <class Measured, class Floor>
void AgainstFloor(benchmark::State& state, Measured measured, Floor floor) {
    using Clock = std::chrono::steady_clock;
    double measuredSeconds = 0, floorSeconds = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        floor();
        auto t1 = Clock::now();
        measured();
        auto t2 = Clock::now();
        floorSeconds += std::chrono::duration<double>(t1 - t0).count();
        const double seconds = std::chrono::duration<double>(t2 - t1).count();
        measuredSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["floor_us"] =
        benchmark::Counter(floorSeconds * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["x_floor"] = floorSeconds > 0 ? measuredSeconds / floorSeconds : 0;
}
