/*
 * Checks how combat effects are found and spawned, from small JSON assets added to the content
 * under test paths. The container tests share one archive that maps the name Impact to a prefab:
 * particle triggers spawn it on a collision, and lookups are compared against it. Spawn points of
 * a robot model and the lists behind the id fields are checked apart from that archive. Files must
 * be added before anything loads them, and the bindings made before the container starts.
 */
#include "assets/archives/CombatArchives.h"
#include "combat/effects/CombatEffectTriggers.h"
#include "core/api/effects/EffectAnimationEvent.h"
#include "core/effects/EffectController.h"
#include "core/effects/EffectFactory.h"
#include "core/effects/PrefabFactory.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/tarrow/editor/Attributes.h"
#include "foundation/tarrow/effects/Effect.h"
#include "tests/support/ContainerTest.h"

namespace Tavro {
namespace {

// An impact that lives until it is stopped, and the archive that names it.
constexpr std::string_view IMPACT = R"({"Effect": {"m_destructionEvent": "AdHoc"}})";
constexpr std::string_view ARCHIVE =
    R"({"$type": "CombatEffectPrefabAssetArchive", "m_assets": [{"ID": "Impact", "Prefab": "@Impact"}]})";

// A bolt whose three sparks fly straight ahead into a wall; it spawns the impact at most once, or at most five times.
constexpr std::string_view BOLT = R"({
  "children": {
    "Bolt": {"ParticleSystem": {"burst": 3, "rate": 0, "spread": 0, "velocity": [0, 0, 10], "lifetime": 2,
                                "playOnEnable": true, "collidesWith": ["Default"]},
             "CombatEffectParticleTrigger": {"m_effectID": "Impact"}},
    "Wide": {"ParticleSystem": {"burst": 3, "rate": 0, "spread": 0, "velocity": [0, 0, 10], "lifetime": 2,
                                "playOnEnable": true, "collidesWith": ["Default"]},
             "CombatEffectParticleTrigger": {"m_effectID": "Impact", "m_maxTriggeredEffectCount": 5}},
    "Wall": {"position": [0, 0, 5], "BoxCollider": {"size": [4, 4, 0.5]}}
  }
})";

// Puts the assets, factories and archive in place, then starts the container, so a test only has
// to instantiate its objects.
class CombatEffectsTest : public Di::ContainerTest {
protected:
    CombatEffectsTest()
    {
        Content::AddFile("test/effects/Impact.json", IMPACT);
        Content::AddFile("test/effects/Archive.json", ARCHIVE);
        Content::AddFile("test/effects/Bolt.json", BOLT);
        GetContainer().Bind<PrefabFactory>();
        GetContainer().Bind<EffectFactory>();
        GetContainer()
            .BindInstance(Content::Load<CombatEffectPrefabAssetArchive>("test/effects/Archive"))
            .WithInterfaces();
        StartContainer();
    }

    // Counts the live effects in the scene. One already marked for destruction can still be found
    // there, so it is left out. The impacts must not end by themselves for this to equal the
    // number spawned, hence their AdHoc destruction event.
    static int Impacts()
    {
        int count = 0;
        for (const Ref<Tarrow::Effect>& effect : Scenes::FindComponents<Tarrow::Effect>())
            count += effect->GetSceneObject().IsBeingDestroyed() ? 0 : 1;
        return count;
    }
};

TEST_F(CombatEffectsTest, ABurstThatMeetsTheOtherSideSpawnsAsManyImpactsAsItsMaximumAllows)
{
    const Ref<SceneObject> bolts = GetContainer().Instantiate(Content::Load<SceneObject>("test/effects/Bolt"));
    // Long enough for the hit: the wall's near face is at 5 - 0.25 = 4.75, which sparks at speed
    // 10 reach after about 0.48 seconds, well within their lifetime of 2.
    RunFrames(40);
    const auto once = bolts->GetTransform().Find("Bolt")->GetComponent<CombatEffectParticleTrigger>();
    const auto wide = bolts->GetTransform().Find("Wide")->GetComponent<CombatEffectParticleTrigger>();
    // Bolt sets no maximum, so this also pins the default of 1. Wide allows 5 but has only three
    // sparks, so it stops at 3.
    EXPECT_EQ(once->TriggeredEffectCount(), 1) << "three sparks meet the wall, and the first of them counts";
    EXPECT_EQ(wide->TriggeredEffectCount(), 3);
    // One from Bolt and three from Wide, so the counters agree with what was really spawned.
    EXPECT_EQ(Impacts(), 4);
}

// Hand is listed twice with the same place, Head twice with different ones, so one model covers
// both kinds of duplicate.
TEST_F(CombatEffectsTest, ADuplicateSpawnPointKeepsTheFirstAndNamesBothOnlyWhenTheyDiffer)
{
    const Ref<SceneObject> model = GetContainer().Instantiate(Content::Parse(R"({
      "name": "Robot",
      "EffectController": {"m_spawnLocations": [
        {"ID": "Hand", "Location": {"Reference": "Left"}}, {"ID": "Hand", "Location": {"Reference": "Left"}},
        {"ID": "Head", "Location": {"Reference": "Top"}}, {"ID": "Head", "Location": {"Reference": "Left"}}
      ]},
      "children": {"Left": {"position": [-1, 0, 0]}, "Top": {"position": [0, 2, 0]}}
    })"));
    // The name ends in (Clone) because the model is an instantiated copy.
    EXPECT_EQ(
        TakeErrors("Encountered duplicate spawn location Hand on Robot(Clone). Ensure each location has a unique ID."),
        1);
    EXPECT_EQ(TakeErrors("Existing value: Top, and new value: Left"), 1);
    // Works only after the line about Head has been taken from the log: whatever is left with
    // these words would have come from Hand.
    EXPECT_EQ(LogText().find("Existing value"), std::string::npos) << "a repeat of the same place names nothing";
    const auto controller = model->GetComponent<EffectController>();
    // Top's position, the first one listed. Had the later entry won, this would be Left's (-1, 0,
    // 0).
    EXPECT_EQ(controller->GetSpawnLocation("Head").GetSpawnPosition(), Vector3(0, 2, 0));
}

// Tells apart three outcomes of a lookup: no result at all, the default asset, and a result that
// holds no prefab because the entry was bound without one.
TEST_F(CombatEffectsTest, ANameWithoutABindingTakesTheDefaultAndABoundEmptyOneDoesNot)
{
    Content::AddFile("test/effects/WithDefault.json", R"({"$type": "CombatEffectPrefabAssetArchive",
        "m_defaultAsset": "@Impact", "m_assets": [{"ID": "Nothing"}]})");
    const auto plain = Content::Load<CombatEffectPrefabAssetArchive>("test/effects/Archive");
    const auto defaulted = Content::Load<CombatEffectPrefabAssetArchive>("test/effects/WithDefault");

    EXPECT_FALSE(plain->TryGet("Unknown"));
    ASSERT_TRUE(defaulted->TryGet("Unknown"));
    EXPECT_EQ(defaulted->TryGet("Unknown")->Get(), plain->TryGet("Impact")->Get());
    // value() throws on an empty optional, so this passes only if the name was found and its
    // prefab is null.
    EXPECT_FALSE(defaulted->TryGet("Nothing").value());
}

// Authoring tools offer the ids of a spawn point, an animation event and an impact from the lists that content defines.
TEST(CombatEffectIdsTest, TheIdFieldsTakeTheValuesOfTheirAuthoredEnumerations)
{
    // Pairs each field's attribute with the enumeration type it must name; the lookup is optional,
    // so a field that lost its attribute fails the assertion in the loop before it is
    // dereferenced.
    const std::tuple<std::optional<EnumAssetAttribute>, const Type*> fields[] = {
        {EffectSpawnLocationBinding::Attributes().Find<EnumAssetAttribute>("ID"), &TypeOf<EffectSpawnpointEnum>()},
        {EffectAnimationEvent::Attributes().Find<EnumAssetAttribute>("m_eventID"), &TypeOf<EffectAnimationEventEnum>()},
        {CombatEffectTriggerBase::Attributes().Find<EnumAssetAttribute>("m_effectID"), &TypeOf<CombatEffectTypeEnum>()},
    };
    for (const auto& [attribute, enumeration] : fields) {
        ASSERT_TRUE(attribute) << enumeration->Name();
        EXPECT_EQ(attribute->AssetType, enumeration);
    }

    const auto kinds = Content::Parse<EnumAsset>(
        R"({"$type": "CombatEffectTypeEnum", "m_name": "Impacts", "m_values": ["Impact", "Spark"]})");
    // Parsed through the base type, yet the object has the type named in the JSON. Types are
    // compared by address, as in the loop above.
    EXPECT_EQ(&TypeOf(*kinds), &TypeOf<CombatEffectTypeEnum>());
    EXPECT_EQ(kinds->Values(), (std::vector<std::string>{"Impact", "Spark"}));
    for (const Type* type : {&TypeOf<EffectSpawnpointEnum>(), &TypeOf<EffectAnimationEventEnum>()})
        EXPECT_TRUE(type->IsA(TypeOf<EnumAsset>())) << type->Name();
}

} // namespace
} // namespace Tavro
