/*
 * Checks three parts that turn a region's threat or badge into something to show: the target
 * values of a light, the objects spawned for bands of threat, and a table of badge assets. The
 * light controller and the spawner are called directly with chosen threats while their objects are
 * switched off. The spawner's test also lets time pass, because an object whose band is left stays
 * for its despawn time.
 */
#include "engine/content/Content.h"
#include "engine/graphics/Light.h"
#include "engine/scene/SceneObject.h"
#include "map/regions/info/RegionBadges.h"
#include "map/regions/threat/MapRegionThreatObjectSpawner.h"
#include "map/regions/threat/MapRegionThreatStateListeners.h"
#include "tests/support/EngineTest.h"

namespace Tavro {
namespace {

class ThreatListenersTest : public EngineTest {};

TEST_F(ThreatListenersTest, AStateIsNeutralAtHalfAndItsExtremesAtTheEnds)
{
    const Ref<SceneObject> lamp = SceneObject::Create("Lamp");
    lamp->SetActive(false); // nothing of it runs; only its targets are read
    const auto light = lamp->AddComponent<Engine::Light>();
    light->color = Color(0.5F, 0.5F, 0.5F);
    light->intensity = 1;
    const auto controller = lamp->AddComponent<MapRegionThreatLightController>();
    // Switching on once lets the controller start up with the light as set above, so the light's
    // values have to come first. The neutral target read below, 1, is the light's intensity.
    lamp->SetActive(true);
    lamp->SetActive(false);

    const auto at = [&](float threat) { return controller->TargetFor(threat); };
    EXPECT_FLOAT_EQ(at(0.5F).Intensity, 1) << "neutral";
    EXPECT_FLOAT_EQ(at(1).Intensity, 0) << "the danger extreme, all zero as authored here";
    // 0.75 is midway between neutral at 0.5 and the extreme at 1, so the intensity is midway
    // between 1 and 0.
    EXPECT_FLOAT_EQ(at(0.75F).Intensity, 0.5F) << "the default curve is half way at the middle of its half";
    EXPECT_FLOAT_EQ(at(0).Intensity, 0) << "the peaceful extreme";
    EXPECT_FLOAT_EQ(at(0.25F).Intensity, 0.5F);
}

TEST_F(ThreatListenersTest, EachBandKeepsOneObjectWhileTheThreatLiesInIt)
{
    // The first two bands share the end 0.5, and the third names no prefab. The templates are
    // inactive children, so they are among the objects counted below.
    const Ref<SceneObject> spawnerObject = Instantiate(Content::Parse<SceneObject>(R"({
        "MapRegionThreatObjectSpawner": {"m_threatObjectInfo": [
            {"Prefab": "Calm", "ActiveThreatRange": {"m_minValue": 0, "m_maxValue": 0.5}},
            {"Prefab": "Storm", "ActiveThreatRange": {"m_minValue": 0.5, "m_maxValue": 1}},
            {"ActiveThreatRange": {"m_minValue": 0, "m_maxValue": 1}}]},
        "children": {"Calm": {"active": false, "MapRegionThreatObject": {"m_despawnTimeSeconds": 1}},
                     "Storm": {"active": false, "MapRegionThreatObject": {"m_despawnTimeSeconds": 1}}}})"));
    const auto spawner = spawnerObject->GetComponent<MapRegionThreatObjectSpawner>();
    spawnerObject->SetActive(false);
    spawner->UpdateSpawnedObjects(0.5F);
    EXPECT_EQ(spawner->ActiveObjectCount(), 2u)
        << "both ends of a band are in it; a band without a template is skipped";
    spawner->UpdateSpawnedObjects(0.9F);
    // 0.9 lies only in the upper band, so the calm object stops counting as active at once, though
    // it still exists.
    EXPECT_EQ(spawner->ActiveObjectCount(), 1u);
    spawner->UpdateSpawnedObjects(0.2F);
    spawner->UpdateSpawnedObjects(0.9F);
    RunFrames(1);
    // Besides the two templates: the first storm and both calms still fade while the new storm stands.
    EXPECT_EQ(spawnerObject->GetComponentsInChildren<MapRegionThreatObject>(true).size(), 6u);
    RunSeconds(1.5);
    // Each despawn takes 1 second, so after 1.5 the three fading objects are gone and the two
    // templates and the standing storm remain.
    EXPECT_EQ(spawnerObject->GetComponentsInChildren<MapRegionThreatObject>(true).size(), 3u);
}

TEST_F(ThreatListenersTest, ABadgeTakesTheAssetOfItsCategoryAndLaterEntriesWin)
{
    // Both lists hold a key twice. "Base" is mapped to Base and then to Quorite, and Quorite is
    // given red and then green, so the look-up has to end at green.
    const auto badges = Content::Parse<RegionBadges>(R"({"$type": "RegionBadges",
        "m_categoryMappings": [{"BadgeName": "Base", "Category": "Base"}, {"BadgeName": "Base", "Category": "Quorite"}],
        "m_badgeAssets": [{"Category": "Quorite", "Color": "#ff0000"}, {"Category": "Quorite", "Color": "#00ff00"}]})");
    // Called by hand, as the object is parsed and not made by a container, and before the first
    // look-up.
    badges->Construct();
    RegionBadges::BadgeAsset asset;
    EXPECT_EQ(badges->GetBadgeCategory("Base"), RegionBadgeCategory::Quorite);
    ASSERT_TRUE(badges->TryGetBadgeAsset("Base", asset));
    EXPECT_EQ(asset.Color, Color(0, 1, 0));
    EXPECT_FALSE(badges->TryGetBadgeAsset("Unknown", asset));
    // The variable still held green from the look-up before, so a failed one has to overwrite what
    // the caller passed in.
    EXPECT_EQ(asset.Color, Color::Clear());
}

} // namespace
} // namespace Tavro
