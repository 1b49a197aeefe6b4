/*
 * Checks two helpers of the tutorial map. FTUECameraManager turns a story's text command into
 * flags on an Animator, and AnswerStoryAwait reports an action to the story only if that story is
 * waiting for just that action. The camera test reads the flags back from a real Animator, while
 * the await test looks stories up in a small double and listens on a signal bus of its own.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"
#include "flows/ftue/map/FTUEMapAnimationData.h"
#include "missions/api/NarrativeSignals.h"
#include "missions/narrative/INarrativeStoryManager.h"
#include "missions/narrative/NarrativeStory.h"
#include "signals/SignalBus.h"
#include "tests/support/EngineTest.h"

#include <array>
#include <map>

namespace Tavro {

namespace {

using FTUECameraManagerTest = EngineTest;

// Brennic, Kestrin, zoom, zoom 35, Aldric.
using Looks = std::array<bool, 5>;

// The order of the flags must match the columns of the Looks type, as the cases are compared by
// position.
Looks LooksOf(const Animator& rig)
{
    return {rig.GetBool("CamBrennic"), rig.GetBool("CamKestrin"), rig.GetBool("CamZoom"), rig.GetBool("CamZoom35"),
            rig.GetBool("CamAldric")};
}

// A command sets its own flags and clears the others. Unknown text, the empty string and a name in
// the wrong case clear all five, so matching is case sensitive.
TEST_F(FTUECameraManagerTest, EachCommandLeavesOnlyItsOwnLooks)
{
    const struct {
        const char* command;
        Looks looks;
    } cases[] = {
        {"CameraCentered", {false, false, false, false, false}},
        {"CameraCenteredZoom", {false, false, true, false, false}},
        {"CameraCenteredZoom35", {false, false, false, true, false}},
        {"CameraKestrin", {false, true, false, false, false}},
        {"CameraKestrinZoom", {false, true, true, false, false}},
        {"CameraBrennic", {true, false, false, false, false}},
        {"CameraBrennicZoom", {true, false, true, false, false}},
        {"CameraAldric", {false, false, false, false, true}},
        {"camerakestrin", {false, false, false, false, false}},
        {"", {false, false, false, false, false}},
    };
    const Ref<Animator> rig = SceneObject::Create("Rig")->AddComponent<Animator>();
    FTUECameraManager camera(rig, CreateAsset<FTUEMapAnimationData>());
    for (const auto& [command, looks] : cases) {
        // All five flags are raised before each command, so a flag that the command fails to clear
        // shows up. For CameraKestrin only the second may remain.
        for (const char* look : {"CamBrennic", "CamKestrin", "CamZoom", "CamZoom35", "CamAldric"})
            rig->SetBool(look, true);
        camera.Execute(std::string(command));
        EXPECT_EQ(LooksOf(*rig), looks) << command;
    }

    // Raises two flags first, so that the null command has something to clear.
    camera.Execute("CameraKestrinZoom");
    camera.Execute(nullptr);
    EXPECT_EQ(LooksOf(*rig), Looks{}) << "no command only clears";
}

/// The stories that the tutorials look up, by thread; this double only holds them, as nothing here plays them.
struct HeldStories final : INarrativeStoryManager {
    // A thread without a story gives null, which is what the lookup of thread 9 below relies on.
    std::shared_ptr<NarrativeStory> TryGetStory(int64_t threadID) const override
    {
        const auto found = stories.find(threadID);
        return found == stories.end() ? nullptr : found->second;
    }
    void StartStory(const ContactThreadDetailsPtr&, Callback<>) override {}
    void CommitChoice(const ContactThreadDetailsPtr&, int32_t,
                      Callback<void(const UpdateContactThreadResult&)>) override
    {
    }
    void PauseStory(int64_t) override {}
    void ForceEndStory(int64_t) override {}

    std::map<int64_t, std::shared_ptr<NarrativeStory>> stories;
};

struct AnswerEar final : ISignalListener<NarrativeActionWasTakenSignal> {
    void OnSignalFired(const NarrativeActionWasTakenSignal& signal) override
    {
        heard.push_back(signal.NarrativeCommand);
        // Checked for each answer heard: it names the command and carries no integer.
        EXPECT_FALSE(signal.OptionalInteger);
    }
    std::vector<NarrativeStoryCommandArgument> heard;
};

TEST(FTUEStoryAwaitTest, OnlyTheAwaitThatTheTutorialsStoryWaitsForIsAnswered)
{
    using Argument = NarrativeStoryCommandArgument;
    SignalBus bus(nullptr, {}, 0);
    bus.AddSignalDeclaration<NarrativeActionWasTakenSignal>();
    AnswerEar ear;
    bus.AddListener(ear);
    HeldStories stories;
    const auto ink = [] {
        return std::make_shared<Ink::Story>(R"({"inkVersion":21,"root":[["done",null],"done",null],"listDefs":{}})");
    };
    // The local pointer and the map entry share one story, so an await set through the pointer is
    // seen by the lookup.
    const auto story = stories.stories[7] = std::make_shared<NarrativeStory>(7, ink());
    stories.stories[8] = std::make_shared<NarrativeStory>(8, ink());
    // Story 8 does wait for ClickNocturi, so answering thread 7 with it would go wrong if the
    // thread were ignored.
    stories.stories[8]->SetAwaitAction(Argument::ClickNocturi);
    int actions = 0;
    const Callback<> action = Unowned([&actions] { ++actions; });

    AnswerStoryAwait(stories, bus, 7, Argument::ClickNocturi, action); // waits for nothing
    story->SetAwaitAction(Argument::RevealNocturi);
    AnswerStoryAwait(stories, bus, 7, Argument::ClickNocturi, action);  // waits for another
    AnswerStoryAwait(stories, bus, 9, Argument::RevealNocturi, action); // no such story
    EXPECT_EQ(actions, 0);
    EXPECT_TRUE(ear.heard.empty());

    AnswerStoryAwait(stories, bus, 7, Argument::RevealNocturi, action);
    // The await is still set after the first answer, so the signal goes out again. An empty
    // callback is allowed and leaves the count at 1, while two signals are heard.
    AnswerStoryAwait(stories, bus, 7, Argument::RevealNocturi, {});
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(ear.heard, (std::vector{Argument::RevealNocturi, Argument::RevealNocturi}));
}

} // namespace

} // namespace Tavro
