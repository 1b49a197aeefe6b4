/*
 * Plays compiled ink stories through the game's own Story and through a node script, and gives
 * both runs back as text of one form that can be compared. PlayTranscript alternates between
 * continuing to the next choice and picking an option from a seeded number sequence, then closes
 * with the turn index and the variables. PeerTranscript hands the same two seeds to the script and
 * reads its output from a pipe. The folder helpers find the stories to play; a missing folder
 * gives an empty list, on which the narrative tests skip.
 */
#include "tests/missions/ink/StoryTranscript.h"

#include "missions/ink/Story.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

namespace Tavro::Ink::Testing {

namespace {

constexpr int MAX_LINES = 2000;
constexpr int64_t PICK_MODULUS = 2147483647;

std::string Quoted(const std::string& text)
{
    // Line breaks are escaped, so an entry stays on one line; bytes that are not valid UTF-8
    // become replacement characters where dump would otherwise throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::vector<std::filesystem::path> StoriesIn(const std::filesystem::path& folder, const std::string& ending)
{
    std::vector<std::filesystem::path> stories;
    // The iterator below throws on a folder that does not exist.
    if (!std::filesystem::exists(folder))
        return stories;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().string().ends_with(ending))
            stories.push_back(entry.path());
    // Directory order is unspecified; sorting makes front() the same story on each run.
    std::ranges::sort(stories);
    return stories;
}

} // namespace

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string PlayTranscript(const std::string& json, int64_t storySeed, int64_t choiceSeed, bool roundTrip)
{
    std::vector<std::string> out;
    const std::shared_ptr<const StoryContent> content = StoryContent::Read(json);
    auto story = std::make_unique<Story>(content);
    story->SetSeed(storySeed);
    int64_t pick = choiceSeed % PICK_MODULUS;
    // Zero would stay zero under the multiplication below and pick the first option every time.
    if (pick == 0)
        pick = 1;
    int lines = 0;
    try {
        for (;;) {
            // The limit counts lines over the whole play, so a story that loops without end stops
            // after 2000 and still gets its closing turn and var entries.
            while (story->CanContinue() && lines < MAX_LINES) {
                std::string line;
                try {
                    line = story->Continue();
                } catch (const StoryError&) {
                    // The peer hands out the text of the step that failed, even none, before it reports the error.
                    out.push_back("line " + Quoted(story->CurrentText()));
                    // The outer catch adds the error entry; the turn and the variables still
                    // follow.
                    throw;
                }
                ++lines;
                out.push_back("line " + Quoted(line));
                if (!story->CurrentTags().empty())
                    out.push_back("tags " + nlohmann::json(story->CurrentTags()).dump());
            }
            const std::vector<StoryChoice> choices = story->CurrentChoices();
            if (choices.empty() || lines >= MAX_LINES)
                break;
            for (const StoryChoice& choice : choices)
                out.push_back(fmt::format("choice {} {} {}", choice.index, Quoted(choice.text),
                                          nlohmann::json(choice.tags).dump()));
            if (roundTrip) {
                const std::string saved = story->SaveState();
                auto loaded = std::make_unique<Story>(content);
                loaded->LoadState(saved);
                if (loaded->SaveState() != saved)
                    out.push_back("error \"the loaded state writes other JSON\"");
                // The play goes on in the loaded story, so a loss in the saved state also shows in
                // later lines.
                story = std::move(loaded);
            }
            // From a seed of 1 the first value is 48271, which with two options gives index 1. The
            // product stays below 2^47, well inside int64_t.
            pick = pick * 48271 % PICK_MODULUS;
            const int index = static_cast<int>(pick % static_cast<int64_t>(choices.size()));
            out.push_back(fmt::format("pick {}", index));
            story->ChooseChoiceIndex(index);
        }
    } catch (const StoryError& error) {
        out.push_back("error " + Quoted(error.what()));
    }
    out.push_back(fmt::format("turn {}", story->TurnIndex()));
    std::vector<std::string> names = story->VariableNames();
    // Gives a fixed order, whatever order the story lists its variables in.
    std::ranges::sort(names);
    for (const std::string& name : names) {
        const std::optional<Value> value = story->Variable(name);
        out.push_back(fmt::format("var {} {}", name, value ? Quoted(value->ToString()) : "null"));
    }
    std::string transcript;
    for (const std::string& line : out)
        transcript += line + "\n";
    return transcript;
}

bool PeerAvailable()
{
    return std::string_view(INK_NODE).size() > 0;
}

std::string PeerTranscript(const std::filesystem::path& story, int64_t storySeed, int64_t choiceSeed)
{
    if (!PeerAvailable())
        return {};
    const std::string command = fmt::format("'{}' '{}' '{}' '{}' {} {}", INK_NODE, INK_PLAYER_SCRIPT, INK_PACKAGE,
                                            story.string(), storySeed, choiceSeed);
    // Once the pipe is open, pclose runs on each way out and waits for the process to finish.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        return {};
    std::string output;
    std::array<char, 4096> buffer;
    while (const size_t read = fread(buffer.data(), 1, buffer.size(), pipe.get()))
        output.append(buffer.data(), read);
    return output;
}

std::vector<std::filesystem::path> FeatureStories()
{
    // From the sources, so that a story compiled before its source was removed is not played.
    std::vector<std::filesystem::path> stories;
    // For example, combat/intro.ink under the sources becomes combat/intro.json under the compiled
    // stories.
    for (const std::filesystem::path& source : StoriesIn(INK_FEATURE_SOURCES, ".ink"))
        stories.push_back(std::filesystem::path(INK_FEATURE_STORIES)
                          / std::filesystem::relative(source, INK_FEATURE_SOURCES).replace_extension(".json"));
    return stories;
}

std::vector<std::filesystem::path> SandboxStories()
{
    return StoriesIn(INK_SANDBOX_STORIES, ".txt");
}

} // namespace Tavro::Ink::Testing
