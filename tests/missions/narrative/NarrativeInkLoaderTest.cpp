/*
 * Loads the sandbox's first compiled story from a downloaded bundle through INarrativeInkLoader
 * and plays it to its end, then covers the names that give no story. SetUp adds the bundles before
 * Launch and binds the loader before Download. Each test then waits for an asynchronous load to
 * finish and looks at the story, the log or the exception.
 */
#include "missions/narrative/NarrativeInkLoader.h"
#include "missions/ink/Story.h"
#include "missions/narrative/NarrativeStory.h"
#include "tests/assets/AssetTest.h"
#include "tests/missions/ink/StoryTranscript.h"

namespace Tavro {
namespace {

/// The sandbox's first story, in a bundle of the same name, delivered by the sandbox's server.
class NarrativeInkLoading : public AssetTest {
protected:
    void SetUp() override
    {
        const auto stories = Ink::Testing::SandboxStories();
        // A skip returns from SetUp at once and keeps the test body from running, so front() below
        // is not reached with an empty list.
        if (stories.empty())
            GTEST_SKIP() << "the stories were not compiled: node or the ink package is missing";
        AddFile("narrative/story_first_contact", "story_first_contact.txt", Ink::Testing::ReadFile(stories.front()));
        Configure("narrative/story_first_contact", "FastFollow", "OnDemand");
        AddBundle("props");
        Launch();
        GetContainer().Bind<NarrativeInkLoader>().WithInterfaces();
        Download();
    }

    static INarrativeInkLoader& Loader() { return *Resolve<INarrativeInkLoader>(); }
};

TEST_F(NarrativeInkLoading, FindsTheBundleThatEndsWithTheTemplateAndPlaysItsScript)
{
    const std::shared_ptr<Ink::Story> story = Finish(Loader().LoadStoryAsync("story_first_contact"));
    ASSERT_TRUE(story);
    EXPECT_EQ(story->Continue(), "Signal found. Is anyone out there?\n");

    // The thread's story waits for an action until that very action is taken, and ends with its script.
    NarrativeStory narrative(7, story);
    narrative.SetAwaitAction(NarrativeStoryCommandArgument::ClickToContinue);
    // A different action is refused and the wait stays in place.
    EXPECT_FALSE(narrative.TryTakeAwaitAction(NarrativeStoryCommandArgument::OpenMenu));
    EXPECT_TRUE(narrative.TryTakeAwaitAction(NarrativeStoryCommandArgument::ClickToContinue));
    EXPECT_FALSE(narrative.IsAwaitingAction());
    // Each round drains the lines up to the next choice and takes the second option, until the
    // script is through.
    while (!narrative.HasEnded()) {
        while (story->CanContinue())
            story->Continue();
        if (!story->CurrentChoices().empty())
            story->ChooseChoiceIndex(1);
    }
    EXPECT_EQ(story->CurrentText(), "I knew I could count on you.\n");
}

TEST_F(NarrativeInkLoading, AnUnknownTemplateGivesNoStoryAndAnEmptyOneIsRefused)
{
    EXPECT_FALSE(Finish(Loader().LoadStoryAsync("story_nobody")));
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Could not find valid bundle name from story_nobody. It's possible this "
                                         "narrative is not ready yet."),
              1);
    // A bundle of that name without the script's text.
    EXPECT_FALSE(Finish(Loader().LoadStoryAsync("props")));

    // The call itself gives back a task; the refusal comes out when Result() is read after the
    // task has stopped.
    const auto empty = Loader().LoadStoryAsync("");
    EXPECT_TRUE(RunUntil([&] { return !empty.IsRunning(); }));
    EXPECT_THROW(empty.Result(), ArgumentError);
}

} // namespace
} // namespace Tavro
