/*
 * Checks how the intro sequence turns a floor hit into a placement: the hit's distance from the
 * camera is held between 2 m and 20 m while its height is kept. The sequence is built from inline
 * content, given a camera, fed a table of hits and then activated, after which new hits must no
 * longer move it.
 */
#include "ar/intro/IntroSequenceController.h"
#include "engine/content/Content.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/ContainerTest.h"

namespace Tavro {
namespace {

class ARIntroTest : public ContainerTest {};

TEST_F(ARIntroTest, PlacementStaysWithinReachOfTheCameraAtTheHitsHeight)
{
    const Ref<SceneObject> cameraObject = SceneObject::Create("Camera");
    const Ref<Camera> camera = cameraObject->AddComponent<Camera>();
    // The camera's height counts towards the distance, so even a hit straight below it is 1.5 m
    // away.
    camera->GetTransform().SetPosition({0, 1.5f, 0});
    const auto sequence = Instantiate(Content::Parse<SceneObject>(R"({"IntroSequenceController": {
        "m_beaconGroup": "Beacons", "m_placementIndicator": "Indicator"}, "TimelinePlayer": {},
        "children": {"Beacons": {"children": {"Leader": {"MeshRenderer": {"primitive": "Cube"}}}},
                     "Indicator": {"PlacementIndicatorController": {}, "children": {"Ring": {"MeshRenderer": {}}}}}})"))
                              ->GetComponent<IntroSequenceController>();
    sequence->Initialize(camera, {});
    const auto leader = sequence->GetComponentInChildren<Renderer>(true);
    EXPECT_FALSE(leader->IsEnabled()) << "hidden until the player enters";

    struct Case {
        Vector3 hit;
        Vector3 spot;
    };
    // The horizontal offset is scaled by limit over ray length, and y is left alone. For the first
    // row the ray is sqrt(2500 + 2.25), about 50.02 m, so z becomes about 19.99. For the second it
    // is sqrt(2.5), about 1.58 m, so x grows from 0.5 to about 0.63. The third is about 4.18 m
    // long and passes unchanged.
    const Case cases[] = {
        {{0, 0, 50}, {0, 0, 20 * 50 / std::sqrt(50 * 50 + 1.5f * 1.5f)}}, // pulled in to 20 m along the ray
        {{0.5f, 0, 0}, {2 * 0.5f / std::sqrt(0.25f + 2.25f), 0, 0}},      // pushed out to 2 m
        {{0, 0.3f, 4}, {0, 0.3f, 4}},                                     // within reach, on a table
    };
    for (const Case& row : cases) {
        sequence->SetPlacementPosition(row.hit);
        ASSERT_TRUE(sequence->SelectedPlacement());
        EXPECT_NEAR(sequence->SelectedPlacement()->x, row.spot.x, 1e-3) << row.hit.z;
        EXPECT_FLOAT_EQ(sequence->SelectedPlacement()->y, row.spot.y) << "the hit's height";
        EXPECT_NEAR(sequence->SelectedPlacement()->z, row.spot.z, 1e-3) << row.hit.z;
    }

    sequence->Activate();
    EXPECT_TRUE(leader->IsEnabled());
    // This hit is about 3.35 m away and within reach, so only the running sequence can explain why
    // z keeps the 4 of the table's last row.
    sequence->SetPlacementPosition({0, 0, 3});
    EXPECT_NEAR(sequence->SelectedPlacement()->z, 4, 1e-4) << "a playing sequence stays put";
}

} // namespace
} // namespace Tavro
