/*
 * Checks scene loading on two levels. The first fixture builds a SceneManager from a small JSON
 * list and calls it directly, watching main scenes, additive scenes and failures through recorded
 * signals. The second loads the authored scene objects and lets game states drive them: a state
 * change fires the asset context signals, the controller and transition change the scene, and the
 * new state is then committed or, after a failure, reverted. Loads take several frames, so tests
 * run until a condition holds before they check the result.
 */
#include "core/scenes/SceneManager.h"
#include "assets/api/bundles/AssetBundle.h"
#include "assets/api/bundles/IAssetBundleManager.h"
#include "assets/api/contexts/IAssetContextManager.h"
#include "core/api/state/IGameStateManager.h"
#include "core/scenes/SceneStateManager.h"
#include "core/scenes/SceneTransitionController.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/content/Content.h"
#include "sandbox/content/Authored.h"
#include "signals/AssetSignals.h"
#include "signals/GameStateSignals.h"
#include "signals/SceneSignals.h"
#include "signals/UISignals.h"
#include "tests/support/OpenBundles.h"
#include "tests/support/SignalTest.h"

namespace Tavro {

namespace {

using testing::ElementsAre;

class SceneManagerTest : public SignalTest {
protected:
    SceneManagerTest()
    {
        // The order of this list gives the build indices: Boot is 0, Map 1 and Fight 2. Siege,
        // which the manager lists below, is left out and so has no index.
        Content::AddFile("settings.json", R"({"scenes": ["s/Boot", "s/Map", "s/Fight"]})");
        Content::AddFile("s/Boot.scene.json", R"({"Splash": {}})");
        Content::AddFile("s/Map.scene.json", R"({"Ground": {}})");
        Content::AddFile("s/Fight.scene.json", R"({"Arena": {}})");
        // A scene must already stand when the manager is initialized, since it becomes the first
        // main scene.
        Scenes::Load("Boot");

        Declare<SceneDidStartLoadingSignal, SceneDidFinishLoadingSignal, MainSceneDidChangeSignal>();
        GetContainer().Bind<OpenBundles>().WithInterfaces();
        // The recorders are made before the manager starts, so none of its signals are missed.
        m_failures = &Record<SceneDidFailLoadingSignal>();
        m_toasts = &Record<ShowUIToastSignal>();
        m_progress = &Record<SceneDidUpdateLoadingSignal>();
        m_additive = &Record<AdditiveSceneDidChangeSignal>();
        m_manager = Instantiate(Content::Parse<SceneManager>(R"({"SceneManager": {"m_scenes": [
            {"Path": "Boot", "ID": "Authentication"}, {"Path": "Map", "ID": "Map"},
            {"Path": "Fight", "ID": "Combat"}, {"Path": "Siege", "ID": "CombatSiege"}]}})"));
        // A change of the main scene would otherwise take the manager's own object away with the
        // old scene.
        Scenes::KeepAcrossLoads(m_manager->GetSceneObject());
        // No container runs the manager in this fixture, so it is initialized by hand.
        m_manager->Initialize();
    }

    /// The additive scenes, as the last signal about them has them.
    std::vector<SceneID> Additive() const
    {
        std::vector<SceneID> ids;
        // No signal at all and a last signal with an empty list both give an empty result. A test
        // that must tell them apart looks at m_additive itself.
        if (!m_additive->empty()) {
            for (const auto& scene : *m_additive->back().AdditiveScenes)
                ids.push_back(scene->ID);
        }
        return ids;
    }

    Ref<SceneManager> m_manager;
    std::vector<SceneDidFailLoadingSignal>* m_failures = nullptr;
    std::vector<ShowUIToastSignal>* m_toasts = nullptr;
    std::vector<SceneDidUpdateLoadingSignal>* m_progress = nullptr;
    std::vector<AdditiveSceneDidChangeSignal>* m_additive = nullptr;
};

TEST_F(SceneManagerTest, ABuiltInSceneLoadsByIndexAndEndsAtFullProgress)
{
    EXPECT_EQ(m_manager->StartupScene()->ID, SceneID::Authentication);
    EXPECT_EQ(m_manager->GetScene(SceneID::Map)->BuildIndex, 1);
    EXPECT_FALSE(m_manager->GetScene(SceneID::CombatSiege)->BuildIndex);

    m_manager->ChangeScene(SceneID::Map);
    ASSERT_TRUE(m_manager->IsChangingScenes());
    // The request comes while Map is still loading and is ignored: Map ends up active, Combat does
    // not, and no progress step names another scene.
    m_manager->ChangeScene(SceneID::Combat);
    ASSERT_TRUE(RunUntil([&] { return !m_manager->IsChangingScenes(); }));

    EXPECT_EQ(Scenes::Active().Name(), "Map");
    EXPECT_TRUE(m_manager->CurrentSceneIs(SceneID::Map));
    EXPECT_EQ(m_manager->PreviousMainScene()->ID, SceneID::Authentication);
    // Map is authored without a tag, and the default tag matches it.
    EXPECT_TRUE(m_manager->CurrentSceneHasTag(SceneTag{}));
    EXPECT_FALSE(m_manager->IsSceneActive(SceneID::Combat));
    ASSERT_FALSE(m_progress->empty());
    EXPECT_EQ(m_progress->back().Progress, 1.f);
    EXPECT_TRUE(std::ranges::all_of(*m_progress, [](const auto& step) { return step.Scene == SceneID::Map; }));
}

TEST_F(SceneManagerTest, AnAdditiveSceneIsListedWhileItIsLoaded)
{
    m_manager->LoadAdditiveScene(SceneID::Combat);
    ASSERT_TRUE(RunUntil([&] { return m_manager->IsSceneActive(SceneID::Combat); }));
    // The manager can report the scene as active before the signal has arrived, so a few more
    // frames run before the recorded list is read.
    RunFrames();
    EXPECT_THAT(Additive(), ElementsAre(SceneID::Combat));
    EXPECT_TRUE(m_manager->CurrentSceneIs(SceneID::Authentication));

    m_manager->UnloadAdditiveScene(SceneID::Combat);
    // Waiting for the list to empty checks the signal; the line below then checks the manager's
    // own answer.
    ASSERT_TRUE(RunUntil([&] { return Additive().empty(); }));
    EXPECT_FALSE(m_manager->IsSceneActive(SceneID::Combat));
}

TEST_F(SceneManagerTest, AFailedLoadShowsAToastAndChangesNoScene)
{
    // With the last open bundle taken away, the additive load of Combat that works in the test
    // above fails here.
    Resolve<OpenBundles>()->open.pop_back();
    m_manager->LoadAdditiveScene(SceneID::Combat);
    // CombatSiege has no build index, so it cannot be loaded as a built-in scene.
    m_manager->ChangeScene(SceneID::CombatSiege);
    ASSERT_TRUE(RunUntil([&] { return m_failures->size() == 2; }));
    RunFrames();

    EXPECT_FALSE(m_manager->IsChangingScenes());
    EXPECT_TRUE(m_manager->CurrentSceneIs(SceneID::Authentication));
    // The raw list is checked because Additive() would also be empty after a signal without
    // scenes.
    EXPECT_TRUE(m_additive->empty());
    ASSERT_EQ(m_toasts->size(), 2u);
    EXPECT_EQ(m_toasts->at(0).Message, "Failed to load scene `Combat`");
    EXPECT_EQ(m_toasts->at(1).Message, "Failed to load scene `CombatSiege`");
    EXPECT_EQ(m_toasts->at(1).Type, UIToastType::Error);
    EXPECT_FALSE(m_toasts->at(1).ShowDuringFTUE);
}

/// Holds the game state, and switches the asset contexts at once, as when a state needs no bundle of its own.
struct InstantContexts final : IGameStateManager {
    GameState CurrentState() const override { return current; }
    GameState PreviousState() const override { return previous; }
    void SetState(GameState next) override
    {
        // Setting the state in force again leaves the previous state alone, so a later revert
        // still has somewhere to go. The signals fire all the same.
        if (next != current)
            previous = std::exchange(current, next);
        // Both signals go out within this one call, first the switch and then its end, so
        // listeners never wait for assets in between.
        bus->Fire(AssetContextsWillSwitchSignal{.PreviousState = previous, .CurrentState = current});
        bus->Fire(AssetContextsReadySignal{.PreviousState = previous, .CurrentState = current});
    }
    void RevertToPreviousState() override
    {
        ++reverts;
        // Reverting is a normal change, so it swaps the two states: from Raid with Map before it,
        // Map becomes current and Raid previous.
        SetState(previous);
    }
    // Keeps each commit, duplicates included, so that tests can count them.
    void CommitCurrentState() override { committed.push_back(current); }
    void ResetToMap() override { SetState(GameState::Map); }

    // Empty until the fixture fills it after the container has started; SetState must not be
    // called before that.
    Ref<SignalBus> bus;
    GameState current = GameState::Authentication;
    GameState previous = GameState::None;
    std::vector<GameState> committed;
    int reverts = 0;
};

/// The game's own scene list, controller and transition, over scenes that the engine has built in.
class SceneTransitionTest : public SignalTest {
protected:
    SceneTransitionTest()
    {
        // The authored content has to be mounted before core/Scenes can be loaded from it.
        Sandbox::Authored::Mount();
        Content::AddFile("settings.json",
                         R"({"scenes": ["s/Authentication", "s/Map", "s/Raid", "s/GeodeInteraction", "s/Combat"]})");
        // Each scene gets one object named after it, such as MapGround, which is enough to tell
        // what is loaded.
        for (const char* name : {"Authentication", "Map", "Raid", "GeodeInteraction", "Combat"})
            Content::AddFile(fmt::format("s/{}.scene.json", name), fmt::format(R"({{"{}Ground": {{}}}})", name));
        Scenes::Load("Authentication");

        Declare<SceneDidStartLoadingSignal, SceneDidUpdateLoadingSignal, SceneDidFinishLoadingSignal,
                SceneDidFailLoadingSignal, MainSceneDidChangeSignal, AdditiveSceneDidChangeSignal,
                SceneStateDidChangeSignal, GameStateDidChangeSignal, AssetContextsWillSwitchSignal,
                AssetContextsReadySignal, AssetContextsSwitchingUpdateSignal>();
        m_toasts = &Record<ShowUIToastSignal>();

        // The empty preparation leaves the new objects uninjected, because the services and
        // components are bound to the container only further down.
        const Placement uninjected{.preparation = [](std::span<const Ref<SceneObject>>) {}};
        m_root = Instantiate(Content::Load<SceneObject>("core/Scenes"), uninjected);
        Scenes::KeepAcrossLoads(*m_root);
        Container& container = GetContainer();
        container.Bind<OpenBundles>().WithInterfaces();
        container.Bind<InstantContexts>().WithInterfaces();
        container.BindInstance(m_root->GetComponent<SceneManager>()).WithInterfaces().Queued();
        container.BindInstance(m_root->GetComponent<SceneStateManager>()).WithInterfaces().Queued();
        container.BindInstance(m_root->GetComponent<SceneTransitionController>()).WithInterfaces().Queued();
        StartContainer();
        // The bus is handed over once the container is running and before any test sets a state.
        States().bus = Resolve<SignalBus>();
        Resolve<OpenBundles>()->open = {"scenes/map-scene", "scenes/raid-scene", "scenes/geodeinteraction-scene",
                                        "scenes/combat-scene"};
    }

    static InstantContexts& States() { return *Resolve<InstantContexts>(); }
    static SceneManager& Manager() { return *Resolve<SceneManager>(); }
    SceneObject& Transition() const { return m_root->GetTransform().Find("Transition")->GetSceneObject(); }

    /// Sets the state and runs until its scene stands and the transition is gone.
    void Enter(GameState state)
    {
        // Both conditions are needed, as the transition can outlast the scene change. A timeout
        // ends just this helper, because ASSERT_TRUE returns from the function it stands in; the
        // test goes on.
        States().SetState(state);
        ASSERT_TRUE(RunUntil([&] { return !Manager().IsChangingScenes() && !Transition().IsActiveSelf(); }, 60 * 5));
        RunFrames();
    }

    /// Every object of every scene.
    static size_t ObjectCount()
    {
        size_t count = 0;
        // Every scene object has one Transform, so counting these counts the objects. Passing true
        // includes the inactive ones, where leftovers would hide.
        for (const Ref<SceneObject>& root : Scenes::AllRoots())
            count += root->GetComponentsInChildren<Transform>(true).size();
        return count;
    }

    Ref<SceneObject> m_root;
    std::vector<ShowUIToastSignal>* m_toasts = nullptr;
};

TEST_F(SceneTransitionTest, StatesChangeTheirScenesAgainAndAgainWithNothingLeftOver)
{
    // The scene that the game starts in has loaded before anything watched; it counts as settled all the same.
    RunFrames();
    auto& sceneStates = *Resolve<ISceneStateManager>();
    EXPECT_EQ(sceneStates.CurrentSceneState(), SceneState::Active);
    Enter(GameState::Map);
    // The map's intro holds it until the loading screen starts the intro and the scene's own listener ends it.
    EXPECT_EQ(sceneStates.CurrentSceneState(), SceneState::Loading);
    sceneStates.TryStartIntro();
    EXPECT_EQ(sceneStates.CurrentSceneState(), SceneState::Intro);
    sceneStates.SetSceneState(SceneID::Map, SceneState::Active);
    EXPECT_EQ(sceneStates.CurrentSceneState(), SceneState::Active);
    EXPECT_EQ(Scenes::Active().Name(), "Map");
    EXPECT_THAT(States().committed, ElementsAre(GameState::Map));

    Enter(GameState::Combat);
    // Combat is loaded on top of the map, so Enter can return before it is active; the main scene
    // stays Map.
    EXPECT_TRUE(RunUntil([] { return Manager().IsSceneActive(SceneID::Combat); }));
    EXPECT_TRUE(Manager().CurrentSceneIs(SceneID::Map));
    Enter(GameState::Map);
    EXPECT_FALSE(Manager().IsSceneActive(SceneID::Combat));

    // A geode opens over the map, which stays; going back takes the geode's scene away.
    Enter(GameState::GeodeInteraction);
    EXPECT_TRUE(RunUntil([] { return Manager().IsSceneActive(SceneID::GeodeInteraction); }));
    EXPECT_TRUE(Manager().CurrentSceneIs(SceneID::Map));
    Enter(GameState::Map);
    EXPECT_TRUE(RunUntil([] { return !Manager().IsSceneActive(SceneID::GeodeInteraction); }));

    // The flag is needed to find the players while the transition is inactive.
    const Ref<TimelinePlayer> outro = Transition().GetComponentsInChildren<TimelinePlayer>(true).at(1);
    // The baselines are taken back on the map after the first visits, so objects made once on
    // first use do not count as leftovers.
    const size_t objects = ObjectCount();
    const size_t listeners = outro->Stopped.Count();
    for (int round = 0; round < 20; ++round) {
        // The state is set without Enter first, to catch the transition while it is showing and to
        // wait until the scene may start.
        States().SetState(GameState::Raid);
        EXPECT_TRUE(Transition().IsActiveSelf());
        ASSERT_TRUE(RunUntil([&] { return Resolve<SceneTransitionController>()->CanSceneStart(); }));
        Enter(GameState::Raid);
        // A raid's floors are fought in the combat scene, alone.
        EXPECT_EQ(Scenes::Active().Name(), "Combat");
        Enter(GameState::Map);
        EXPECT_EQ(Scenes::Active().Name(), "Map");
    }
    // The five single visits above commit once each, and twenty rounds add Raid and Map: 5 + 40.
    // Setting Raid twice in a round adds no extra commit.
    EXPECT_EQ(States().committed.size(), 5u + 40);
    EXPECT_EQ(ObjectCount(), objects);
    // A listener added on each run and never removed would make this number grow with the rounds.
    EXPECT_EQ(outro->Stopped.Count(), listeners);
    EXPECT_TRUE(m_toasts->empty());
}

TEST_F(SceneTransitionTest, AMissingSceneBundleShowsTheToastAndRevertsTheState)
{
    Enter(GameState::Map);
    // The map's bundle stays open, so the failure comes from the raid's scene alone.
    Resolve<OpenBundles>()->open = {"scenes/map-scene"};
    Enter(GameState::Raid);

    EXPECT_EQ(States().reverts, 1);
    EXPECT_EQ(States().current, GameState::Map);
    EXPECT_TRUE(Manager().CurrentSceneIs(SceneID::Map));
    EXPECT_EQ(Scenes::Active().Name(), "Map");
    ASSERT_EQ(m_toasts->size(), 1u);
    EXPECT_EQ(m_toasts->at(0).Message, "Failed to load scene `Raid`");
    // The failed state must never be committed; the last commit is still that of the map.
    EXPECT_EQ(std::ranges::count(States().committed, GameState::Raid), 0);
    EXPECT_EQ(States().committed.back(), GameState::Map);
}

} // namespace
} // namespace Tavro
