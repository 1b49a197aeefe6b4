#include "missions/ink/Story.h"

using namespace Tavro::Ink;

namespace {

constexpr int64_t STEP_LIMIT = 20000;
constexpr int TURNS = 40;

/// Plays a few lines and choices; a story may fail as it plays, but only with its own error.
void Play(Story& story)
{
    story.SetStepLimit(STEP_LIMIT);
    for (int turn = 0; turn < TURNS; ++turn) {
        if (story.CanContinue()) {
            story.Continue();
            story.CurrentTags();
        } else {
            const auto choices = story.CurrentChoices();
            if (choices.empty())
                return;
            story.ChooseChoiceIndex(turn % static_cast<int>(choices.size()));
        }
    }
    // What it wrote reads back.
    const std::string saved = story.SaveState();
    story.LoadState(saved);
    if (story.SaveState() != saved)
        std::abort();
}

} // namespace

// The input is compiled story JSON.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        Story story(std::string_view(reinterpret_cast<const char*>(data), size));
        Play(story);
    } catch (const StoryFormatError&) {
    } catch (const StoryError&) {
    }
    return 0;
}
