#include "engine/graphics/Light.h"
#include "engine/scene/SceneObject.h"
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
    lamp->SetActive(true);
    lamp->SetActive(false);

    const auto at = [&](float threat) { return controller->TargetFor(threat); };
    EXPECT_FLOAT_EQ(at(0.5F).Intensity, 1) << "neutral";
    EXPECT_FLOAT_EQ(at(1).Intensity, 0) << "the danger extreme, all zero as authored here";
    EXPECT_FLOAT_EQ(at(0.75F).Intensity, 0.5F) << "the default curve is half way at the middle of its half";
    EXPECT_FLOAT_EQ(at(0).Intensity, 0) << "the peaceful extreme";
    EXPECT_FLOAT_EQ(at(0.25F).Intensity, 0.5F);
}

} // namespace
} // namespace Tavro
