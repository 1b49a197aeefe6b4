#include "bench/support/Bounds.h"
#include "missions/ink/Story.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

using namespace Tavro::Ink;

// Each of the peer's measurements starts node, which then plays the story this many times after warming up.
constexpr int PEER_PLAYS = 20;

std::shared_ptr<const StoryContent> LongStory()
{
    std::ifstream file(INK_BENCH_STORY, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return StoryContent::Read(text.str());
}

/// Plays to the end, always taking the first option; returns the lines.
int PlayToEnd(Story& story)
{
    story.ResetState();
    story.SetSeed(1);
    int lines = 0;
    for (;;) {
        while (story.CanContinue()) {
            benchmark::DoNotOptimize(story.Continue());
            benchmark::DoNotOptimize(story.CurrentTags());
            ++lines;
        }
        if (story.CurrentChoices().empty())
            return lines;
        story.ChooseChoiceIndex(0);
    }
}

void StoryContinueOurs(benchmark::State& state)
{
    if (std::string_view(INK_NODE).empty())
        return state.SkipWithError("the story was not compiled: node or the ink package is missing");
    Story story(LongStory());
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        state.counters["lines"] = PlayToEnd(story);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(StoryContinueOurs)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The ink package's own runtime under node, timed by itself in a child process of this run. One run of node, some
/// seconds long, is one iteration: the ratio takes this side's turn many times over.
void StoryContinuePeer(benchmark::State& state)
{
    if (std::string_view(INK_NODE).empty())
        return state.SkipWithError("node or the ink package is missing");
    const std::string command =
        fmt::format("'{}' '{}' '{}' '{}' {}", INK_NODE, INK_PEER_SCRIPT, INK_PACKAGE, INK_BENCH_STORY, PEER_PLAYS);
    for (auto _ : state) {
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
        std::array<char, 64> output{};
        if (!pipe || !fgets(output.data(), output.size(), pipe.get()))
            return state.SkipWithError("node printed no time");
        state.SetIterationTime(std::strtod(output.data(), nullptr) / 1e9);
    }
}
BENCHMARK(StoryContinuePeer)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

const Bench::Bounds BOUNDS{
    Bench::RatioAtMost("StoryContinueOurs", "StoryContinuePeer", 1.0),
};

} // namespace
