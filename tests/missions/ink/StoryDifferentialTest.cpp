// Plays every story both in our runtime and in the ink package's own, with the same choices, and requires the same
// transcript: lines, tags, choices, errors, the turn and the variables at the end.

#include "tests/missions/ink/StoryTranscript.h"

#include <gtest/gtest.h>

#include <sstream>

namespace Tavro::Ink::Testing {
namespace {

struct Seeds {
    int64_t story;
    int64_t choices;
};

constexpr Seeds SEEDS[] = {{1, 1}, {7, 12345}, {42, 987654321}, {3, 2}};

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        // Both runtimes must fail at the same step; their words for it may differ.
        lines.push_back(line.starts_with("error ") ? "error" : line);
    return lines;
}

void ExpectSameTranscripts(const std::filesystem::path& story)
{
    const std::string json = ReadFile(story);
    for (const Seeds& seeds : SEEDS) {
        SCOPED_TRACE(fmt::format("{} with seeds {} and {}", story.filename().string(), seeds.story, seeds.choices));
        const std::string peer = PeerTranscript(story, seeds.story, seeds.choices);
        ASSERT_FALSE(peer.empty()) << "node printed nothing";
        const std::vector<std::string> expected = Lines(peer);
        for (const bool roundTrip : {false, true}) {
            const std::vector<std::string> actual = Lines(PlayTranscript(json, seeds.story, seeds.choices, roundTrip));
            size_t i = 0;
            while (i < expected.size() && i < actual.size() && expected[i] == actual[i])
                ++i;
            if (i < expected.size() || i < actual.size())
                ADD_FAILURE() << (roundTrip ? "Saving and loading at each choice, the" : "The")
                              << " transcripts part at line " << i + 1
                              << ":\n  peer: " << (i < expected.size() ? expected[i] : "(ends)")
                              << "\n  ours: " << (i < actual.size() ? actual[i] : "(ends)") << "\nPeer's transcript:\n"
                              << peer;
        }
    }
}

void ExpectAllPlayAsInThePeer(const std::vector<std::filesystem::path>& stories)
{
    if (!PeerAvailable())
        GTEST_SKIP() << "node or the ink package is missing; scripts/setup.sh installs them";
    ASSERT_FALSE(stories.empty());
    for (const auto& story : stories)
        ExpectSameTranscripts(story);
}

TEST(StoryDifferentialTest, FeatureStoriesPlayAsInThePeerRuntime)
{
    ExpectAllPlayAsInThePeer(FeatureStories());
}

TEST(StoryDifferentialTest, SandboxStoriesPlayAsInThePeerRuntime)
{
    ExpectAllPlayAsInThePeer(SandboxStories());
}

} // namespace
} // namespace Tavro::Ink::Testing
