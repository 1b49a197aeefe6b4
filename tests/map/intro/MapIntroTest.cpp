#include "core/api/scenes/ISceneStateManager.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "map/camera/MapCameraInputHandler.h"
#include "map/intro/MapIntroSequence.h"
#include "signals/SceneSignals.h"
#include "signals/SignalBus.h"
#include "tests/support/SignalTest.h"

namespace Tavro {
namespace {

/// Keeps every change that it is asked for.
struct RecordedScenes final : ISceneStateManager {
    SceneState CurrentSceneState() const override { return SceneState::Intro; }
    SceneState GetSceneState(SceneID) const override { return SceneState::Intro; }
    void SetSceneState(SceneID scene, SceneState state) override { changes.emplace_back(scene, state); }
    bool ShouldShowIntro(SceneID, bool&) const override { return true; }
    bool ShouldShowIntro(SceneID) const override { return true; }
    void TryStartIntro() override {}
    void SetIsUsingAlternateIntro(SceneID, bool) override {}

    std::vector<std::pair<SceneID, SceneState>> changes;
};

/// The map scene's intro as its content gives it: a sequence of half a second whose end calls the listener.
std::string IntroWithDelay(float delaySeconds)
{
    return fmt::format(R"({{
        "TimelinePlayer": {{"timeline": {{"length": 0.5, "events": [{{"time": 0.5, "method": "OnIntroComplete"}}]}}}},
        "MapIntroSequence": {{"m_sequence": "."}},
        "MapIntroCameraListener": {{"m_delayTime": {}}}}})",
                       delaySeconds);
}

class MapIntroTest : public SignalTest {
protected:
    void SetUp() override
    {
        Declare<SceneStateDidChangeSignal>();
        GetContainer().BindInstance(scenes).WithInterfaces();
        StartContainer();
    }

    Ref<SceneObject> MakeIntro(float delaySeconds)
    {
        Ref<SceneObject> intro = GetContainer().Instantiate(Content::Parse<SceneObject>(IntroWithDelay(delaySeconds)));
        RunFrames(2);
        return intro;
    }

    static void Enter(SceneID scene, SceneState state, SceneState previous = SceneState::Loading)
    {
        Bus().Fire(SceneStateDidChangeSignal{scene, state, previous});
    }

    Ref<RecordedScenes> scenes = GetContainer().Create<RecordedScenes>();
};

TEST_F(MapIntroTest, TheMapBecomesActiveTheDelayAfterTheSequenceEndsAndTheIntroGoes)
{
    // A negative delay counts as none.
    const std::pair<float, double> cases[] = {{1, 1.5}, {0.25, 0.75}, {-2, 0.5}};
    for (const auto& [delay, activeAfter] : cases) {
        SCOPED_TRACE(delay);
        scenes->changes.clear();
        const Ref<SceneObject> intro = MakeIntro(delay);
        Enter(SceneID::Map, SceneState::Intro);
        RunSeconds(activeAfter - 0.1);
        EXPECT_TRUE(scenes->changes.empty());
        EXPECT_TRUE(intro);
        RunSeconds(0.2);
        EXPECT_THAT(scenes->changes, testing::ElementsAre(std::pair{SceneID::Map, SceneState::Active}));
        EXPECT_FALSE(intro);
        RunSeconds(2);
        EXPECT_EQ(scenes->changes.size(), 1);
    }
}

TEST_F(MapIntroTest, OnlyTheMapsOwnIntroStartsTheSequence)
{
    const Ref<SceneObject> intro = MakeIntro(0);
    Enter(SceneID::FTUEMap, SceneState::Intro);
    Enter(SceneID::Map, SceneState::Loading, SceneState::None);
    Enter(SceneID::Map, SceneState::Active, SceneState::Loading);
    RunSeconds(2);
    EXPECT_TRUE(scenes->changes.empty());
    EXPECT_TRUE(intro);
}

} // namespace
} // namespace Tavro
