/*
 * Runs the benchmarks that the declared bounds name, judges each bound and prints a table. Check
 * first runs the bounds that stand alone, together and for up to three rounds, and then the judged
 * ratios in alternating turns. That order matters, because the turns change the library's options
 * for the rest of the process. Results is the reporter that the library calls during each run; it
 * files the figures by benchmark and counter, and the verdicts are worked out from them
 * afterwards.
 */
#include "bench/support/Bounds.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>

namespace Bench {
namespace {

/// Noise only ever adds time, so a bound that misses is measured again and the best times are kept.
constexpr int MAX_ROUNDS = 3;

/// A judged ratio's two sides take this many turns, one short repetition of each a turn.
constexpr int TURNS = 21;
constexpr std::string_view TURN_MIN_TIME = "0.01";

/// Two sides timed as benchmarks of their own, each by its best repetition, each meet the machine's slow and fast
/// stretches on their own, and their ratio says more of the machine than of the work. Taking turns, both sides of
/// each turn meet the same machine, and the median turn's ratio is judged.
bool InTurns(const Bound& bound)
{
    // A shown ratio has a baseline too, but it is left to the ordinary rounds.
    return bound.isJudged && !bound.baseline.empty();
}

// Besides being printed, the title is what the filter searches and the key under which a ratio's
// turns are kept. Bounds with the same two benchmarks and the same counter therefore share their
// turns, even if their limits differ.
std::string Title(const Bound& bound)
{
    return bound.benchmark + (bound.baseline.empty() ? "" : " : " + bound.baseline)
           + (bound.counter.empty() ? "" : " (" + std::string(bound.byMedian ? "median " : "") + bound.counter + ")");
}

// Takes a copy because nth_element reorders it. An even number of figures gives the upper of the
// two middle ones: index 2 of 4, and index 10 of 21.
std::optional<double> MedianOf(std::vector<double> figures)
{
    if (figures.empty())
        return std::nullopt;
    const auto middle = figures.begin() + static_cast<std::ptrdiff_t>(figures.size() / 2);
    std::ranges::nth_element(figures, middle);
    return *middle;
}

std::string PatternFor(const std::vector<std::string>& names);

/// Keeps every repetition's figures, and judges bounds by the best of them, or a ratio by its median turn.
class Results final : public benchmark::BenchmarkReporter {
public:
    // Returning true lets the library go on to the benchmarks.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // With several repetitions the library also reports aggregates such as their mean,
            // which must not be filed as measurements.
            if (run.run_type == Run::RT_Iteration)
                Record(run);
        }
    }

    /// Times each side once, and keeps their ratio as one turn's. The sides open turns by turns, so that a machine
    /// that slows or speeds up within a turn favours neither side.
    void TakeTurn(const Bound& bound)
    {
        Turns& turns = m_turns[Title(bound)];
        // The count goes up even when the turn yields no ratio, so the sides keep alternating:
        // turn 0 opens with the baseline, turn 1 with the benchmark.
        const bool isBaselineFirst = (turns.taken++ % 2) == 0;
        const std::string& first = isBaselineFirst ? bound.baseline : bound.benchmark;
        const std::string& second = isBaselineFirst ? bound.benchmark : bound.baseline;
        const auto firstFigure = TimeOnce(first, bound.counter);
        // When the first side fails, the second is not run, since half a turn gives no ratio.
        const auto secondFigure = firstFigure ? TimeOnce(second, bound.counter) : std::nullopt;
        if (!secondFigure)
            return;
        const double figure = isBaselineFirst ? *secondFigure : *firstFigure;
        const double baseline = isBaselineFirst ? *firstFigure : *secondFigure;
        // A baseline of zero, possible for a counter, has no ratio. If every turn ends here, the
        // bound has no figure and counts as missed.
        if (baseline <= 0)
            return;
        turns.ratios.push_back(figure / baseline);
        turns.figures.push_back(figure);
        turns.baselines.push_back(baseline);
    }

    bool HasFailed(const Bound& bound) const
    {
        return m_errors.contains(bound.benchmark) || m_errors.contains(bound.baseline);
    }

    // Gives the number that the limit is compared with, or nothing when a side failed or was not
    // measured.
    std::optional<double> Measured(const Bound& bound) const
    {
        if (InTurns(bound)) {
            const auto found = m_turns.find(Title(bound));
            return found == m_turns.end() || HasFailed(bound) ? std::nullopt : MedianOf(found->second.ratios);
        }
        // Chooses whether the smallest or the largest figure is the best. Only a lower bound on a
        // counter without a baseline takes the largest: repetitions of 90 and 110 against "at
        // least 100" are judged by 110.
        const bool isCost = bound.isUpper || bound.counter.empty() || !bound.baseline.empty();
        const auto figure =
            bound.byMedian ? Median(bound.benchmark, bound.counter) : Best(bound.benchmark, bound.counter, isCost);
        if (!figure || bound.baseline.empty())
            return figure;
        const auto baseline = Best(bound.baseline, bound.counter, isCost);
        // An empty optional compares as less than any number, so this one test covers both a
        // missing baseline and a zero one.
        return baseline > 0 ? std::optional(*figure / *baseline) : std::nullopt;
    }

    bool Holds(const Bound& bound) const
    {
        const auto figure = Measured(bound);
        // A bound that is only shown holds as soon as it has a figure, which keeps its benchmark
        // from being run again.
        return figure && (!bound.isJudged || (bound.isUpper ? *figure <= bound.limit : *figure >= bound.limit));
    }

    std::string Remark(const Bound& bound) const
    {
        // Errors are looked up first, because a failed benchmark has no figure either and would
        // otherwise be reported as missing.
        for (const std::string& name : {bound.benchmark, bound.baseline}) {
            if (m_errors.contains(name))
                return m_errors.at(name);
        }
        if (!Measured(bound))
            return "no such benchmark or counter";
        if (!bound.counter.empty())
            return {};
        if (InTurns(bound)) {
            const Turns& turns = m_turns.at(Title(bound));
            // The two medians are taken separately, so their quotient can differ from the ratio
            // judged. Figures of 2, 3 and 4 over baselines of 1, 3 and 1 have a median ratio of 2,
            // yet are shown as 3 / 1.
            return fmt::format("{:.4g} / {:.4g} us, median of {} turns", *MedianOf(turns.figures) * 1e6,
                               *MedianOf(turns.baselines) * 1e6, turns.ratios.size());
        }
        return fmt::format("{:.4g} / {:.4g} us", *Best(bound.benchmark, {}, true) * 1e6,
                           *Best(bound.baseline, {}, true) * 1e6);
    }

private:
    // The three lists grow together, one entry for each turn that gave a ratio, while taken also
    // counts the turns that gave none.
    struct Turns {
        int taken = 0;
        std::vector<double> ratios;
        std::vector<double> figures;
        std::vector<double> baselines;
    };

    /// One repetition's figure, kept apart from the figures that other bounds judge.
    std::optional<double> TimeOnce(const std::string& name, const std::string& counter)
    {
        m_turn.clear();
        // The library calls Record while the benchmark runs, and this flag sends its figures to
        // m_turn. The ordinary rounds' best and median figures stay untouched.
        m_isTurn = true;
        benchmark::RunSpecifiedBenchmarks(this, PatternFor(std::vector<std::string>{name}));
        m_isTurn = false;
        const auto found = m_turn.find({name, counter});
        if (found == m_turn.end() || found->second.empty() || m_errors.contains(name))
            return std::nullopt;
        // A benchmark registered with repetitions of its own can still report several figures
        // here, and the best one stands for the turn.
        return std::ranges::min(found->second);
    }

    void Record(const Run& run)
    {
        const benchmark::BenchmarkName& parts = run.run_name;
        // Built from the function and its arguments alone, so that options such as a minimum time,
        // which the library adds to the full name, do not keep a bound from finding its figures.
        const std::string name = parts.function_name + (parts.args.empty() ? "" : "/") + parts.args;
        if (run.error_occurred) {
            m_errors[name] = run.error_message;
            return;
        }
        // The time type can hold two parts, as in "process_time/real_time", so only its end is
        // compared. For manual time the library puts the benchmark's own times in the real time
        // field.
        const bool onClock = parts.time_type.ends_with("real_time") || parts.time_type.ends_with("manual_time");
        const double seconds = onClock ? run.real_accumulated_time : run.cpu_accumulated_time;
        auto& figures = m_isTurn ? m_turn : m_figures;
        // The library reports the total for all iterations, so this stores seconds per iteration.
        // The empty counter name stands for time.
        figures[{name, {}}].push_back(seconds / static_cast<double>(run.iterations));
        for (const auto& [counter, figure] : run.counters)
            figures[{name, counter}].push_back(figure.value);
    }

    std::optional<double> Best(const std::string& name, const std::string& counter, bool isCost) const
    {
        const auto found = m_figures.find({name, counter});
        if (found == m_figures.end() || m_errors.contains(name))
            return std::nullopt;
        return isCost ? std::ranges::min(found->second) : std::ranges::max(found->second);
    }

    std::optional<double> Median(const std::string& name, const std::string& counter) const
    {
        const auto found = m_figures.find({name, counter});
        if (found == m_figures.end() || m_errors.contains(name))
            return std::nullopt;
        return MedianOf(found->second);
    }

    using Figures = std::map<std::pair<std::string, std::string>, std::vector<double>>;
    // Figures pile up over the rounds, so a benchmark that is run again adds to its earlier
    // repetitions.
    Figures m_figures;
    Figures m_turn;
    bool m_isTurn = false;
    std::map<std::string, Turns> m_turns;
    // Entries are never removed: one failed repetition fails each bound on that benchmark for the
    // rest of the process.
    std::map<std::string, std::string> m_errors;
};

/// Matches just the benchmarks named, whatever options they were registered with.
std::string PatternFor(const std::vector<std::string>& names)
{
    std::string alternatives;
    for (const std::string& name : names) {
        // A bound without a baseline passes an empty name, which adds neither text nor a
        // separator.
        alternatives += alternatives.empty() || name.empty() ? "" : "|";
        // Characters with a meaning in a regular expression are escaped, so that a name matches
        // only itself.
        for (const char letter : name)
            alternatives += std::string_view(".[\\()*+?{|^$").find(letter) == name.npos ? std::string{letter}
                                                                                        : std::string{'\\', letter};
    }
    // The whole name must match, apart from options that the library appends. "Frame/100" finds
    // "Frame/100/manual_time" but not "Frame/1000", and a benchmark does not bring in its "/Stock"
    // twin.
    return "^(" + alternatives + ")(/(min_|iterations:|repeats:|process_time|manual_time|real_time|threads:).*)?$";
}

std::string PatternFor(const std::vector<Bound>& bounds)
{
    std::vector<std::string> names;
    for (const Bound& bound : bounds)
        names.insert(names.end(), {bound.benchmark, bound.baseline});
    return PatternFor(names);
}

/// From here on, each run of a benchmark is one short repetition.
void TimeInTurns()
{
    // The library takes its arguments as writable char pointers, hence the named strings. This
    // second call changes only the two options given and overrides those from the command line; a
    // benchmark registered with its own repetitions or minimum time keeps them.
    std::string program = "corvane_bench";
    std::string repetitions = "--benchmark_repetitions=1";
    std::string minTime = fmt::format("--benchmark_min_time={}", TURN_MIN_TIME);
    std::vector<char*> arguments{program.data(), repetitions.data(), minTime.data()};
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
}

void PrintTable(const std::vector<Bound>& bounds, const Results& results)
{
    size_t width = 0;
    for (const Bound& bound : bounds)
        width = std::max(width, Title(bound).size());
    // The first column's width is an argument of its own, right after the title, so that the
    // longest title sets it.
    constexpr std::string_view ROW = "{:<{}}  {:>10}  {:>12}  {:<5}  {}\n";
    fmt::print(ROW, "benchmark", width, "measured", "bound", "holds", "");
    for (const Bound& bound : bounds) {
        const auto figure = results.Measured(bound);
        const bool holds = results.Holds(bound);
        fmt::print(ROW, Title(bound), width, figure ? fmt::format("{:.4g}", *figure) : "-",
                   bound.isJudged ? fmt::format("{} {:g}", bound.isUpper ? "<=" : ">=", bound.limit) : "shown",
                   bound.isJudged ? (holds ? "yes" : "NO") : "-", results.Remark(bound));
    }
}

int Check(std::string_view filter)
{
    std::vector<Bound> bounds = Bounds::All();
    // The filter is plain text found anywhere in the title, the baseline's name included. An empty
    // filter keeps every bound.
    std::erase_if(bounds, [&](const Bound& bound) { return Title(bound).find(filter) == filter.npos; });
    if (bounds.empty()) {
        fmt::print(stderr, "No bound has \"{}\" in its name\n", filter);
        // Differs from the 1 of a missed bound, so a caller can tell a mistyped filter from a slow
        // benchmark.
        return 2;
    }

    Results results;
    std::vector<Bound> alone = bounds;
    std::erase_if(alone, InTurns);
    std::vector<Bound> missed = alone;
    for (int round = 0; round < MAX_ROUNDS && !missed.empty(); ++round) {
        benchmark::RunSpecifiedBenchmarks(&results, PatternFor(missed));
        // All of them are judged afresh, not just those that missed, since bounds can share a
        // benchmark and its new repetitions can shift a median that held before.
        missed = alone;
        std::erase_if(missed, [&](const Bound& bound) { return results.Holds(bound); });
    }

    // A missed ratio takes more turns, and its median is over all of them.
    std::vector<Bound> paired = bounds;
    std::erase_if(paired, [](const Bound& bound) { return !InTurns(bound); });
    TimeInTurns();
    std::vector<Bound> missedInTurns = paired;
    for (int round = 0; round < MAX_ROUNDS && !missedInTurns.empty(); ++round) {
        for (const Bound& bound : missedInTurns) {
            // A failure ends the turns at once, and in later rounds too. Otherwise a ratio that
            // keeps missing gets 21 turns a round, 63 in all.
            for (int turn = 0; turn < TURNS && !results.HasFailed(bound); ++turn)
                results.TakeTurn(bound);
        }
        missedInTurns = paired;
        std::erase_if(missedInTurns, [&](const Bound& bound) { return results.Holds(bound); });
    }
    PrintTable(bounds, results);
    // Both lists were judged again after their last round, so a bound that held on a retry does
    // not count as missed.
    return missed.empty() && missedInTurns.empty() ? 0 : 1;
}

} // namespace
} // namespace Bench

int main(int argc, char** argv)
{
    char repetitions[] = "--benchmark_repetitions=7";
    char minTime[] = "--benchmark_min_time=0.03";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments{argv[0], repetitions, minTime, interleaving};
    // The user's arguments come after the defaults, and the later of two equal options wins:
    // "--benchmark_repetitions=3" replaces the 7.
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    // Removes the options it recognizes and lowers the count, so what is left after the program's
    // name is the filter.
    benchmark::Initialize(&count, arguments.data());
    return Bench::Check(count > 1 ? arguments[1] : "");
}
