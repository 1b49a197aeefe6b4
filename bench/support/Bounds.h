#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace Bench {

/// A promise about benchmarks, which are named with their arguments: "Frame/100".
struct Bound {
    std::string benchmark;
    std::string baseline; ///< When set, the figure is divided by this benchmark's.
    std::string counter;  ///< When empty, the figure is the time of one iteration.
    double limit = 0;
    bool isUpper = true;
    bool isJudged = true;  ///< False for a figure that is only shown, such as another library's.
    bool byMedian = false; ///< The median repetition's figure rather than the best.
};

// Ratios compare CPU time, unless a benchmark asks for real or manual time, or a counter is named. A judged ratio's
// two benchmarks take turns, one short repetition each, and the median turn's ratio is judged, so
// that both sides meet the same machine; a shown ratio divides the two benchmarks' best repetitions.
Bound RatioAtMost(std::string benchmark, std::string baseline, double limit, std::string counter = {});
Bound RatioAtLeast(std::string benchmark, std::string baseline, double limit, std::string counter = {});
/// Shown beside the others, and never missed.
Bound RatioShown(std::string benchmark, std::string baseline);

// The benchmark puts its figure in `state.counters[counter]`.
Bound FigureAtMost(std::string benchmark, std::string counter, double limit);
Bound FigureAtLeast(std::string benchmark, std::string counter, double limit);

/// For a figure that is itself a ratio of two works timed in turns: a best would keep the one repetition that
/// favoured one side, so the median repetition's figure is judged.
Bound MedianAtMost(std::string benchmark, std::string counter, double limit);

/// The benchmark needs an AllocationCounter.
Bound AllocatesNothing(std::string benchmark);

/// Declares a file's bounds: `const Bench::Bounds BOUNDS{Bench::RatioAtMost("Frame/10000", "Frame/100", 1.2)};`.
struct Bounds {
    Bounds(std::initializer_list<Bound> bounds);

    static std::vector<Bound>& All();
};

/// Marks the repetition failed. One that never reached its loop then runs it empty: the library's statistics over
/// repetitions stop the process when one of them reports other than the iterations that all the rest did.
void Skip(benchmark::State& state, const std::string& message);

/// Reports every thread's calls of `new` during its life, per iteration, as the counters "allocations" and
/// "allocated bytes". Make it just before the benchmark's loop.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    ~AllocationCounter();

private:
    benchmark::State& m_state;
    uint64_t m_startCalls;
    uint64_t m_startBytes;
};

} // namespace Bench
