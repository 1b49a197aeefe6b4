#include "bench/support/Bounds.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>

namespace Bench {
namespace {

/// Noise only ever adds time, so a bound that misses is measured again and the best times are kept.
constexpr int MAX_ROUNDS = 3;

/// Keeps every repetition's figures, and judges bounds by the best of them.
class Results final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration)
                Record(run);
        }
    }

    std::optional<double> Measured(const Bound& bound) const
    {
        const bool isCost = bound.isUpper || bound.counter.empty() || !bound.baseline.empty();
        const auto figure =
            bound.byMedian ? Median(bound.benchmark, bound.counter) : Best(bound.benchmark, bound.counter, isCost);
        if (!figure || bound.baseline.empty())
            return figure;
        const auto baseline = Best(bound.baseline, bound.counter, isCost);
        return baseline > 0 ? std::optional(*figure / *baseline) : std::nullopt;
    }

    bool Holds(const Bound& bound) const
    {
        const auto figure = Measured(bound);
        return figure && (!bound.isJudged || (bound.isUpper ? *figure <= bound.limit : *figure >= bound.limit));
    }

    std::string Remark(const Bound& bound) const
    {
        for (const std::string& name : {bound.benchmark, bound.baseline}) {
            if (m_errors.contains(name))
                return m_errors.at(name);
        }
        if (!Measured(bound))
            return "no such benchmark or counter";
        if (!bound.counter.empty())
            return {};
        return fmt::format("{:.4g} / {:.4g} us", *Best(bound.benchmark, {}, true) * 1e6,
                           *Best(bound.baseline, {}, true) * 1e6);
    }

private:
    void Record(const Run& run)
    {
        const benchmark::BenchmarkName& parts = run.run_name;
        const std::string name = parts.function_name + (parts.args.empty() ? "" : "/") + parts.args;
        if (run.error_occurred) {
            m_errors[name] = run.error_message;
            return;
        }
        const bool onClock = parts.time_type.ends_with("real_time") || parts.time_type.ends_with("manual_time");
        const double seconds = onClock ? run.real_accumulated_time : run.cpu_accumulated_time;
        m_figures[{name, {}}].push_back(seconds / static_cast<double>(run.iterations));
        for (const auto& [counter, figure] : run.counters)
            m_figures[{name, counter}].push_back(figure.value);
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
        if (found == m_figures.end() || m_errors.contains(name) || found->second.empty())
            return std::nullopt;
        std::vector<double> figures = found->second;
        const auto middle = figures.begin() + static_cast<std::ptrdiff_t>(figures.size() / 2);
        std::ranges::nth_element(figures, middle);
        return *middle;
    }

    std::map<std::pair<std::string, std::string>, std::vector<double>> m_figures;
    std::map<std::string, std::string> m_errors;
};

std::string Title(const Bound& bound)
{
    return bound.benchmark + (bound.baseline.empty() ? "" : " : " + bound.baseline)
           + (bound.counter.empty() ? "" : " (" + std::string(bound.byMedian ? "median " : "") + bound.counter + ")");
}

/// Matches just the benchmarks that the bounds name, whatever options they were registered with.
std::string PatternFor(const std::vector<Bound>& bounds)
{
    std::string names;
    for (const Bound& bound : bounds) {
        for (const std::string& name : {bound.benchmark, bound.baseline}) {
            names += names.empty() || name.empty() ? "" : "|";
            for (const char letter : name)
                names += std::string_view(".[\\()*+?{|^$").find(letter) == name.npos ? std::string{letter}
                                                                                     : std::string{'\\', letter};
        }
    }
    return "^(" + names + ")(/(min_|iterations:|repeats:|process_time|manual_time|real_time|threads:).*)?$";
}

void PrintTable(const std::vector<Bound>& bounds, const Results& results)
{
    size_t width = 0;
    for (const Bound& bound : bounds)
        width = std::max(width, Title(bound).size());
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
    std::erase_if(bounds, [&](const Bound& bound) { return Title(bound).find(filter) == filter.npos; });
    if (bounds.empty()) {
        fmt::print(stderr, "No bound has \"{}\" in its name\n", filter);
        return 2;
    }

    Results results;
    std::vector<Bound> missed = bounds;
    for (int round = 0; round < MAX_ROUNDS && !missed.empty(); ++round) {
        benchmark::RunSpecifiedBenchmarks(&results, PatternFor(missed));
        missed = bounds;
        std::erase_if(missed, [&](const Bound& bound) { return results.Holds(bound); });
    }
    PrintTable(bounds, results);
    return missed.empty() ? 0 : 1;
}

} // namespace
} // namespace Bench

int main(int argc, char** argv)
{
    char repetitions[] = "--benchmark_repetitions=7";
    char minTime[] = "--benchmark_min_time=0.03";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments{argv[0], repetitions, minTime, interleaving};
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    return Bench::Check(count > 1 ? arguments[1] : "");
}
