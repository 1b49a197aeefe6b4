#include "combat/api/CombatSignals.h"
#include "combat/api/session/ICombatContext.h"
#include "core/api/state/GameState.h"
#include "core/rendering/ILightingManager.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "map/api/regions/MapRegionUpdateType.h"
#include "map/api/regions/characters/IMapRegionCharacterManager.h"
#include "map/regions/characters/MapCharacterData.h"
#include "map/regions/spawner/MapRegionObjectBase.h"
#include "map/regions/threat/MapRegionThreatCombatVictoryFeedbackManager.h"
#include "map/regions/threat/MapRegionThreatManager.h"
#include "map/regions/threat/MapRegionThreatObjectSpawner.h"
#include "map/regions/threat/MapRegionThreatStateListeners.h"
#include "map/regions/threat/MapRegionThreatUIView.h"
#include "protocol/combatv2/CombatV2.h"
#include "protocol/combatv2/CombatV2Rpc.h"
#include "protocol/core/Rpc.h"
#include "protocol/map/MapObject.h"
#include "signals/GameStateSignals.h"
#include "tests/map/regions/RegionsTest.h"

#include <fmt/format.h>

namespace Tavro {

/// A region object that a pool hands out, as a region's post is.
class ThreatTestPost final : public MapRegionObjectBase<RegionState> {
public:
    // Nothing is exposed to content, so JSON writes the component as an empty object. The type
    // must be registered before any content naming it is parsed.
    static void Describe(TypeBuilder<ThreatTestPost>& type) { type.NoMembers(); }
};

/// Hears each threat that reaches a listener after its wait.
class ThreatTestListener final : public MapRegionThreatListenerBase {
public:
    static void Describe(TypeBuilder<ThreatTestListener>& type) { type.NoMembers(); }

    // Holds normalized values in order of arrival: a threat of 80 out of 100 is heard as 0.8.
    std::vector<float> heard;

protected:
    void OnThreatChanged(float normalizedValue) override { heard.push_back(normalizedValue); }
};

namespace {

using Corvane::SharedProtos::Method;
using namespace Corvane::SharedProtos::Map;

// The maximum is fixed at 100, so a threat reads as a percentage and 50 is the neutral middle.
std::shared_ptr<const ClientMapObjectProto> RegionWithThreat(const std::string& id, int32_t threat)
{
    ClientMapObjectProto region{.Id = id};
    region.SetGameRegion({.RegionalThreat = threat, .MaxRegionalThreat = 100});
    return std::make_shared<const ClientMapObjectProto>(std::move(region));
}

class RegionThreatTest : public RegionsTest {
protected:
    void SetUp() override
    {
        InstallRegions(true);
        BindMore();
        regionSignals = &Record<MapRegionThreatDidUpdateSignal>();
        currentSignals = &Record<CurrentRegionThreatDidUpdateSignal>();
        StartRegions();
        // The reactive map waits for an unlock in the inventory, or a level gate in its place.
        Resolve<GlobalGameFeatureGateSettings>()->SetFeatureLevelGate(FeatureGate::ReactiveMap, 1);
        threat = Resolve<MapRegionThreatManager>();
    }

    // Hook for derived fixtures, called after the map is installed and before it starts.
    virtual void BindMore() {}

    void SetReactiveMap(bool isEnabled)
    {
        // The option is written before the signal fires, so a listener that reads the option in
        // response sees the new value.
        options->CurrentOptions().ReactiveMapEnabled = isEnabled;
        Bus().Fire(ReactiveMapSettingDidToggleSignal{isEnabled});
    }

    void Report(const std::string& id, int32_t value, MapRegionUpdateType type = MapRegionUpdateType::Updated)
    {
        // Calls the manager directly instead of firing on the bus, so no other listener of region
        // updates reacts to the made-up region.
        threat->OnSignalFired(MapRegionWillUpdateSignal{type, RegionWithThreat(id, value)});
    }

    Ref<MapRegionThreatManager> threat;
    // Pointers, because the recorders exist only once SetUp has run; they are null before that.
    std::vector<MapRegionThreatDidUpdateSignal>* regionSignals = nullptr;
    std::vector<CurrentRegionThreatDidUpdateSignal>* currentSignals = nullptr;
};

TEST_F(RegionThreatTest, WhileOffEveryRegionIsNeutralAndTurningItOnReplaysWhatWasStored)
{
    RegionThreatInfo info;
    // While the feature is off the lookup succeeds even for an ID that was never reported, and
    // gives 50 of 100.
    ASSERT_TRUE(threat->TryGetThreatInfo("anything", info));
    EXPECT_EQ(info, RegionThreatInfo(50, 100));
    Report("a", 80);
    EXPECT_TRUE(regionSignals->empty()) << "stored silently";

    // Switching on announces the stored 80 without a new report. From here on an unreported ID is
    // a failed lookup again.
    SetReactiveMap(true);
    ASSERT_EQ(regionSignals->size(), 1u);
    EXPECT_EQ(regionSignals->back().ThreatInfo, RegionThreatInfo(80, 100));
    EXPECT_FALSE(threat->TryGetThreatInfo("unknown", info));

    // Switching off announces the neutral value both for the stored region and for the current
    // one, so displays do not keep showing 80.
    SetReactiveMap(false);
    EXPECT_EQ(regionSignals->back().ThreatInfo, RegionThreatInfo(50, 100));
    EXPECT_EQ(currentSignals->back().ThreatInfo, RegionThreatInfo(50, 100));
}

TEST_F(RegionThreatTest, TheBarsShowWhenTheUnlockArrivesAfterTheMapOpened)
{
    // The option is set without the toggle signal, so the view is created with the setting on and
    // only the gate closed.
    options->CurrentOptions().ReactiveMapEnabled = true;
    const Ref<GlobalGameFeatureGateSettings> gates = Resolve<GlobalGameFeatureGateSettings>();
    gates->SetFeatureLevelGate(FeatureGate::ReactiveMap, 0); // now it waits for the inventory's unlock
    const auto view =
        GetContainer().Instantiate(Content::Parse<MapRegionThreatUIView>(R"({"MapRegionThreatUIView": {}})"));
    RunFrames(1);
    ASSERT_TRUE(view->Hidden()) << "no unlock yet";

    // The signal alone does not open anything: the view checks the gate again each time, and the
    // gate is still closed here.
    Bus().Fire(FeatureUnlocksDidUpdateSignal{nullptr});
    EXPECT_TRUE(view->Hidden()) << "other unlocks show nothing";

    gates->SetFeatureLevelGate(FeatureGate::ReactiveMap, 1);
    Bus().Fire(FeatureUnlocksDidUpdateSignal{nullptr});
    EXPECT_FALSE(view->Hidden()) << "the late unlock shows the bars";

    // The bars need both the open gate and the player's setting, so a further unlock signal must
    // not bring them back.
    SetReactiveMap(false);
    Bus().Fire(FeatureUnlocksDidUpdateSignal{nullptr});
    EXPECT_TRUE(view->Hidden()) << "a player who switched the reactive map off keeps it off";
}

TEST_F(RegionThreatTest, AFrozenRegionHoldsOnlyItsNewestThreatUntilItThaws)
{
    SetReactiveMap(true);
    Report("a", 10);
    threat->SetRegionThreatFrozen("a", true);
    Report("a", 20);
    Report("a", 30);
    // Freezing twice neither drops the held 30 nor nests: the next report replaces it with 40, and
    // a single thaw below is enough.
    threat->SetRegionThreatFrozen("a", true);
    Report("a", 40);
    RegionThreatInfo info;
    ASSERT_TRUE(threat->TryGetThreatInfo("a", info));
    // The lookup keeps giving the value from before the freeze, though 20, 30 and 40 have been
    // reported since.
    EXPECT_EQ(info.Threat, 10);
    const size_t before = regionSignals->size();
    threat->SetRegionThreatFrozen("a", false);
    ASSERT_EQ(regionSignals->size(), before + 1);
    EXPECT_EQ(regionSignals->back().ThreatInfo.Threat, 40);
    // Nothing is held any more, so a second thaw fires no signal.
    threat->SetRegionThreatFrozen("a", false);
    EXPECT_EQ(regionSignals->size(), before + 1);
}

TEST_F(RegionThreatTest, APostTakenAgainForAnotherRegionShowsThatRegionsThreat)
{
    Engine::RegisterType<ThreatTestPost>();
    SetReactiveMap(true);
    Report("calm", 10);
    Report("stormy", 90);
    // The two ranges leave a gap around the neutral half. A threat of 10 normalizes to 0.1 and
    // picks Calm, 90 gives 0.9 and picks Storm. With a despawn time of 0, a replaced object is
    // gone within the frames run below.
    const auto post = GetContainer().Instantiate(Content::Parse<SceneObject>(R"({
        "ThreatTestPost": {},
        "MapRegionThreatObjectSpawner": {"m_regionThreatScope": "ExplicitRegion", "m_threatObjectInfo": [
            {"Prefab": "Calm", "ActiveThreatRange": {"m_minValue": 0, "m_maxValue": 0.45}},
            {"Prefab": "Storm", "ActiveThreatRange": {"m_minValue": 0.55, "m_maxValue": 1}}]},
        "children": {"Calm": {"active": false, "MapRegionThreatObject": {"m_despawnTimeSeconds": 0}},
                     "Storm": {"active": false, "MapRegionThreatObject": {"m_despawnTimeSeconds": 0}}}})"));
    const auto standing = [&] {
        std::vector<std::string> names;
        // Inactive children are searched too, which also finds the two templates; the name's
        // suffix tells the spawned copies from them.
        for (const Ref<MapRegionThreatObject>& object : post->GetComponentsInChildren<MapRegionThreatObject>(true)) {
            if (object->GetSceneObject().Name().ends_with("(Clone)")) // not the templates
                names.push_back(object->GetSceneObject().Name());
        }
        return names;
    };
    const auto region = post->GetComponent<ThreatTestPost>();
    region->OnSpawned("stormy");
    RunFrames(2);
    EXPECT_THAT(standing(), testing::ElementsAre("Storm(Clone)"));

    // Back in the pool, then out again for a calm region whose threat does not change meanwhile.
    region->OnDespawned();
    post->SetActive(false);
    post->SetActive(true);
    // No report for the calm region follows, so the spawner has to look up its threat when the
    // post is taken; waiting for a change would leave Storm standing.
    region->OnSpawned("calm");
    RunFrames(2);
    EXPECT_THAT(standing(), testing::ElementsAre("Calm(Clone)"));

    // 95 lies in Storm's range, so a spawner still listening for its former region would swap the
    // object here.
    Bus().Fire(MapRegionThreatDidUpdateSignal{"stormy", RegionThreatInfo(95, 100)});
    RunFrames(1);
    EXPECT_THAT(standing(), testing::ElementsAre("Calm(Clone)")) << "the region it stood in before is no longer its";
}

TEST_F(RegionThreatTest, PlayerProgressAtItsTargetAsksTheServerOncePerRegion)
{
    // The request names the home region, so the real regions are loaded first instead of using a
    // made-up ID.
    WaitForRegions();
    SetReactiveMap(true);
    ClientMapObjectDetailsProto progress{.Id = HomeRegion()};
    // 5 of 5 reaches the target. The three signals below arrive within one frame and must collapse
    // into one request.
    progress.SetGameRegion({.PlayerProgressRegionalThreat = 5, .PlayerTargetRegionalThreat = 5});
    for (int i = 0; i < 3; ++i)
        threat->OnSignalFired(MapRegionDetailsDidUpdateSignal{RegionDetails(progress)});
    RunFrames(1);
    Settle();
    EXPECT_EQ(GetServer().Count(Method::UPDATE_REGIONAL_THREAT), 1);
    // The server's own progress for the player falls short, so it refuses. The refusal must not
    // put the region back in the queue, which the further frames check.
    EXPECT_EQ(TakeErrors("Failed updating regional threat: ERROR_INSUFFICIENT_PLAYER_PROGRESS"), 1);
    RunFrames(2);
    EXPECT_EQ(GetServer().Count(Method::UPDATE_REGIONAL_THREAT), 1) << "the queue was emptied";
}

TEST_F(RegionThreatTest, PlayerProgressWithoutATargetAsksTheServerNothing)
{
    WaitForRegions();
    SetReactiveMap(true);
    ClientMapObjectDetailsProto progress{.Id = HomeRegion()};
    // Progress and target both stay at zero, where a bare comparison of the two would count as
    // reached.
    progress.SetGameRegion({});
    for (int i = 0; i < 3; ++i) {
        threat->OnSignalFired(MapRegionDetailsDidUpdateSignal{RegionDetails(progress)});
        // Frames run after each signal, so every one gets its own chance to send a request.
        RunFrames(2);
    }
    Settle();
    EXPECT_EQ(GetServer().Count(Method::UPDATE_REGIONAL_THREAT), 0) << "0 of 0 is not a target reached";
}

/// Keeps the last fog and ambient light given to each scope.
class LightingRecorder final : public ILightingManager {
public:
    const EnvironmentLighting& DefaultEnvironmentLighting() const override { return defaultEnvironment; }
    const FogSettings& DefaultFogSettings() const override { return defaultFog; }
    void SetScope(LightingScope) override {}
    void RevertToPreviousScope() override {}
    // No scope reports settings of its own, which leaves the two defaults as the neutral look.
    bool TryGetSettings(LightingScope, LightingSettings&) const override { return false; }
    void SetEnvironmentLighting(LightingScope scope, const EnvironmentLighting& lighting, bool) override
    {
        environments[scope] = lighting;
    }
    void SetFogSettings(LightingScope scope, const FogSettings& fogSettings, bool) override
    {
        fogs[scope] = fogSettings;
    }

    // The neutral ambient light and fog differ from the danger values the test uses, so a blend
    // toward either end can be told apart.
    EnvironmentLighting defaultEnvironment{.AmbientIntensity = 1};
    FogSettings defaultFog{.Color = Color(0.5F, 0.5F, 0.5F), .Density = 0.5F};
    // A scope gets an entry only when something is set for it, so the keys show which scopes were
    // written.
    std::map<LightingScope, EnvironmentLighting> environments;
    std::map<LightingScope, FogSettings> fogs;
};

class ThreatListenerTest : public RegionThreatTest {
protected:
    // Runs from the base SetUp through the virtual call, so the recorder is bound before the map
    // starts.
    void BindMore() override { GetContainer().BindInstance<ILightingManager>(Ref(&lighting)); }

    void SetUp() override
    {
        Engine::RegisterType<ThreatTestPost>();
        Engine::RegisterType<ThreatTestListener>();
        RegionThreatTest::SetUp();
        SetReactiveMap(true);
    }

    void ThreatHere(int32_t value)
    {
        // Bypasses the manager: the listeners hear exactly this value as the current region's
        // threat, whatever the manager has stored.
        Bus().Fire(CurrentRegionThreatDidUpdateSignal{"a", RegionThreatInfo(value, 100)});
    }

    LightingRecorder lighting;
};

TEST_F(ThreatListenerTest, OnlyTheLastThreatOfABurstArrivesOneDelayAfterIt)
{
    const auto object =
        GetContainer().Instantiate(Content::Parse<SceneObject>(R"({"ThreatTestListener": {"m_delayTimeSeconds": 1}})"));
    const auto listener = object->GetComponent<ThreatTestListener>();
    RunFrames(1);
    EXPECT_EQ(listener->heard.size(), 1u) << "its start takes the region's threat at once";
    // Dropped so that the checks below see only threats that went through the wait.
    listener->heard.clear();

    ThreatHere(20);
    // With a wait of 1 second, 20 arrives at 0 and 80 at 0.6. At 1.2 the first wait would have
    // ended had it not been restarted; at 1.7 the second one has, and only 0.8 is heard.
    RunSeconds(0.6);
    ThreatHere(80);
    RunSeconds(0.6);
    EXPECT_TRUE(listener->heard.empty()) << "the second threat began the wait again";
    RunSeconds(0.5);
    EXPECT_THAT(listener->heard, testing::ElementsAre(0.8F));

    ThreatHere(30);
    // Deactivating drops the pending 30. The 40 that follows is delivered at once as 0.4, since an
    // inactive object cannot wait.
    object->SetActive(false);
    ThreatHere(40);
    EXPECT_THAT(listener->heard, testing::ElementsAre(0.8F, 0.4F)) << "no wait runs on an inactive object";
    object->SetActive(true);
    // Longer than the wait, so a 30 that had survived the deactivation would show up here.
    RunSeconds(1.5);
    EXPECT_THAT(listener->heard, testing::ElementsAre(0.8F, 0.4F)) << "the wait of the earlier threat is gone";
}

TEST_F(ThreatListenerTest, AnAnimatorHearsTheAvatarEnterItsOwnRegionOrAnyForTheCurrentOne)
{
    struct Case {
        const char* scope;
        bool hasPost;
        const char* entered;
        bool isTriggered;
    };
    // The current scope reacts to whichever region is entered. The explicit scope compares with
    // the region of its post, so on a's post only "a" triggers, and without a post nothing does.
    const Case cases[] = {
        {"CurrentRegion", false, "a", true},  {"CurrentRegion", false, "b", true},
        {"ExplicitRegion", true, "a", true},  {"ExplicitRegion", true, "b", false},
        {"ExplicitRegion", false, "", false}, {"ExplicitRegion", false, "a", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scope << (c.hasPost ? " on a's post" : "") << ", entering '" << c.entered
                                        << "'");
        // The doubled braces are literal braces to fmt. The animator path "." names the object
        // itself, on which the Animator sits.
        const auto object = GetContainer().Instantiate(Content::Parse<SceneObject>(fmt::format(
            R"({{"Animator": {{}}, "MapRegionThreatAnimationController": {{"m_regionThreatScope": "{}",
                "m_animator": "."}}, "children": {{{}}}}})",
            c.scope, c.hasPost ? R"("Post": {"ThreatTestPost": {}})" : "")));
        // The post gets its region before the first frame, so the controller finds it there when
        // it starts.
        if (c.hasPost)
            object->GetComponentInChildren<ThreatTestPost>()->OnSpawned("a");
        RunFrames(1);
        const auto animator = object->GetComponent<Engine::Animator>();
        // Clears whatever the start may have triggered, so the flag read below comes from this
        // signal alone.
        animator->ResetTrigger("OnRegionEntered");
        Bus().Fire(PlayerAvatarDidEnterRegionSignal{c.entered});
        EXPECT_EQ(animator->GetBool("OnRegionEntered"), c.isTriggered);
        TakeErrors("Failed to get region details"); // the manager asks for the progress in these made-up regions
        // Destroyed within the loop so that this case's controller does not hear the next case's
        // signal.
        Destroy(object);
        RunFrames(1);
    }
}

TEST_F(ThreatListenerTest, TheFogOfTheMapAndOfItsFightsFollowTheThreatAndTheAmbientLightOnlyTheMaps)
{
    GetContainer().Instantiate(Content::Parse<SceneObject>(R"({
        "MapRegionThreatFogController": {"m_dangerValue": {"Color": "#ff0000", "Density": 1}},
        "MapRegionThreatEnvironmentLightController": {"m_dangerValue": {"AmbientIntensity": 3}}})"));
    RunSeconds(0.5);
    // 100 normalizes to 1, where the danger values stand unmixed: red fog of density 1 and an
    // ambient intensity of 3.
    ThreatHere(100);
    RunSeconds(0.5);
    // Presence is asserted before reading, because operator[] would itself create a missing scope
    // and spoil the size checks.
    ASSERT_TRUE(lighting.fogs.contains(LightingScope::Map));
    EXPECT_FLOAT_EQ(lighting.fogs[LightingScope::Map].Density, 1);
    EXPECT_EQ(lighting.fogs[LightingScope::Map].Color, Color(1, 0, 0));
    ASSERT_TRUE(lighting.fogs.contains(LightingScope::Combat)) << "a fight on the map keeps the map's fog";
    EXPECT_FLOAT_EQ(lighting.fogs[LightingScope::Combat].Density, 1);
    EXPECT_EQ(lighting.fogs.size(), 2u);
    ASSERT_EQ(lighting.environments.size(), 1u);
    EXPECT_FLOAT_EQ(lighting.environments[LightingScope::Map].AmbientIntensity, 3);

    // 50 normalizes to 0.5, the neutral point, so fog and light must return to the defaults. The
    // scopes checked here are the two written above.
    ThreatHere(50);
    RunSeconds(0.5);
    for (const LightingScope scope : {LightingScope::Map, LightingScope::Combat}) {
        EXPECT_EQ(lighting.fogs[scope].Color, lighting.defaultFog.Color) << "neutral at half";
        EXPECT_FLOAT_EQ(lighting.fogs[scope].Density, lighting.defaultFog.Density);
    }
    EXPECT_FLOAT_EQ(lighting.environments[LightingScope::Map].AmbientIntensity, 1);
}

/// Stands in for the map's enemies, which the sandbox's server does not put on the map for this test.
class HeldEnemy final : public IMapCharacter {
public:
    explicit HeldEnemy(std::shared_ptr<IMapCharacterData> data)
        : m_data(std::move(data))
    {
    }
    std::shared_ptr<IMapCharacterData> CharacterData() const override { return m_data; }
    void SetSelectableColliderActive(bool isActive) override { isSelectable = isActive; }
    void Despawn(bool) override { isDespawned = true; }
    void SetDefeated() override { isDefeated = true; }
    // The callback is kept, not called, so the test decides when the animation ends.
    void PlayDefeatDespawnAnimation(Callback<void()> onFinished) override { finish = std::move(onFinished); }

    bool isSelectable = true;
    bool isDespawned = false;
    bool isDefeated = false;
    // Empty until the defeat animation has been requested, which lets a test check that it was.
    Callback<void()> finish;

private:
    std::shared_ptr<IMapCharacterData> m_data;
};

class EnemySpawner final : public IMapRegionCharacterManager {
public:
    // Hands out the one enemy whichever data is asked for, so a test must set it before the fight
    // is joined.
    Ref<IMapCharacter> TryGetCharacter(const IMapCharacterData&) const override { return enemy; }
    bool RemoveCharacter(IMapCharacter&) override { return true; }

    Ref<IMapCharacter> enemy;
};

class StandardFight final : public ICombatContext {
public:
    explicit StandardFight(std::shared_ptr<const IMapCharacterData> enemy)
        : m_enemy(std::move(enemy))
    {
    }
    // A standard fight, not a raid, whose enemy data ties it to a region. The other answers are
    // plain defaults.
    Protos::CombatV2::CombatV2Proto_CombatType CombatType() const override
    {
        return Protos::CombatV2::CombatV2Proto_CombatType::COMBAT_TYPE_STANDARD;
    }
    Protos::Common::Character PlayerCharacter() const override { return {}; }
    Protos::Common::Character EnemyCharacter() const override { return {}; }
    std::shared_ptr<const IMapCharacterData> EnemyMapCharacterData() const override { return m_enemy; }
    std::optional<int64_t> RaidID() const override { return std::nullopt; }
    bool IsRaid() const override { return false; }
    Protos::Tutorial::Tutorial Tutorial() const override { return {}; }
    bool IsRemoteCombat() const override { return false; }
    bool IsRaidInTheSameRegion() const override { return false; }
    Protos::CombatV2::JoinNpcCombatV2Proto GetJoinCombatProto() const override { return {}; }
    Protos::CombatV2::GetCombatRewardsV2Proto GetCombatRewardsProto(const std::string&) const override { return {}; }

private:
    std::shared_ptr<const IMapCharacterData> m_enemy;
};

class VictoryFeedbackTest : public RegionThreatTest {
protected:
    // The spawner is bound while still empty; SetUp fills in the enemy later, and a test may
    // replace it.
    void BindMore() override { GetContainer().BindInstance<IMapRegionCharacterManager>(spawner); }

    void SetUp() override
    {
        RegionThreatTest::SetUp();
        SetReactiveMap(true);
        // Gives the region a threat before the fight, so there is an older value to hold when the
        // lower one arrives.
        Report("a", 70);
        spawner.enemy = &enemy;
    }

    void WinTheFight()
    {
        // The order mirrors a real win: the finish freezes the region's threat, and only then does
        // the report of 40 come in, to be held back.
        Bus().Fire(CombatDidJoinSignal{nullptr, &fight});
        Bus().Fire(CombatDidFinishSignal{Protos::CombatV2::CombatV2Proto_CombatResult::COMBAT_RESULT_WIN, &fight});
        Report("a", 40); // what the server sends after the win
    }

    // Declared before the enemy and the fight because members are initialized in this order and
    // both take this pointer. Sharing it makes the fight's enemy and the one on the map belong to
    // the same region, "a".
    std::shared_ptr<MapCharacterData> data =
        std::make_shared<MapCharacterData>(Corvane::SharedProtos::Map::CharacterMapObjectProto{}, "a");
    HeldEnemy enemy{data};
    EnemySpawner spawner;
    StandardFight fight{data};
};

TEST_F(VictoryFeedbackTest, AWonFightHoldsTheNewThreatUntilTheDefeatHasLanded)
{
    WinTheFight();
    EXPECT_FALSE(enemy.isSelectable);
    EXPECT_TRUE(enemy.isDefeated);
    EXPECT_TRUE(threat->IsRegionThreatFrozen("a"));
    // The return from combat to the map requests the defeat animation, but the threat stays frozen
    // until that animation reports its end.
    Bus().Fire(GameStateDidChangeSignal{GameState::Map, GameState::Combat});
    ASSERT_TRUE(enemy.finish);
    EXPECT_TRUE(threat->IsRegionThreatFrozen("a")) << "until the trail lands";
    enemy.finish();
    EXPECT_FALSE(threat->IsRegionThreatFrozen("a"));
    RegionThreatInfo info;
    ASSERT_TRUE(threat->TryGetThreatInfo("a", info));
    EXPECT_EQ(info.Threat, 40);
}

TEST_F(VictoryFeedbackTest, AHeldEnemyDestroyedBeforeItsDefeatLetsTheThreatShow)
{
    WinTheFight();
    // Leaving the fight without the change back to the map plays no defeat. The enemy is despawned
    // and the freeze lifted with it, since no callback would come to lift it.
    Bus().Fire(CombatDidLeaveSignal{});
    EXPECT_TRUE(enemy.isDespawned);
    EXPECT_FALSE(threat->IsRegionThreatFrozen("a"));
    RegionThreatInfo info;
    ASSERT_TRUE(threat->TryGetThreatInfo("a", info));
    EXPECT_EQ(info.Threat, 40);
}

TEST_F(VictoryFeedbackTest, AHeldEnemyDestroyedBeforeItsAnimationRunsLetsTheThreatShow)
{
    // Owned by the test, unlike the fixture's enemy, so it can be destroyed midway. It replaces
    // the spawner's enemy before the fight starts.
    auto doomed = std::make_unique<HeldEnemy>(data);
    spawner.enemy = doomed.get();
    WinTheFight();
    ASSERT_TRUE(threat->IsRegionThreatFrozen("a"));
    doomed.reset(); // the map let go of it while the fight's results were shown
    // With the enemy gone there is no animation whose end could thaw the region, so the state
    // change itself must do it and let the held 40 through.
    Bus().Fire(GameStateDidChangeSignal{GameState::Map, GameState::Combat});
    EXPECT_FALSE(threat->IsRegionThreatFrozen("a"));
    RegionThreatInfo info;
    ASSERT_TRUE(threat->TryGetThreatInfo("a", info));
    EXPECT_EQ(info.Threat, 40);
}

} // namespace
} // namespace Tavro
