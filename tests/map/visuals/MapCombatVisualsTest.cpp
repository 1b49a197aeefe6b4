/*
 * Combat signals are fired at the map's combat handler, and the shader globals it writes are read
 * back while time is run forward. SetUp declares the signals before the container starts, and adds
 * the handler only then.
 */
#include "engine/graphics/Material.h"
#include "engine/scene/SceneObject.h"
#include "map/visuals/MapCombatVisualsHandler.h"
#include "signals/SignalBus.h"
#include "tests/support/SignalTest.h"

namespace Tavro {
namespace {

class MapCombatVisualsTest : public SignalTest {
protected:
    void SetUp() override
    {
        Declare<CombatPositionDidUpdateSignal, GameStateDidChangeSignal>();
        StartContainer();
        GetContainer().AddComponent<MapCombatVisualsHandler>(*SceneObject::Create("Visuals"));
        RunFrames(1);
    }

    static float Global(std::string_view name) { return ShaderProperties::Global().GetFloat(name); }
};

TEST_F(MapCombatVisualsTest, ACombatEasesTheBuildingsInAndItsEndEasesThemOutFromTheFullScalar)
{
    EXPECT_EQ(Global("InCombat"), 0);
    // InCombat switches at once; only the building scalar is eased.
    Bus().Fire(CombatPositionDidUpdateSignal{{3, 0, 4}});
    EXPECT_EQ(Global("InCombat"), 1);
    EXPECT_EQ(ShaderProperties::Global().GetVector("CombatPosition"), Vector4(3, 0, 4, 0));
    EXPECT_EQ(ShaderProperties::Global().GetVector("MinMaxCombatRadius"), Vector4(5, 15, 0, 0));
    RunSeconds(1);
    EXPECT_GT(Global("BuildingHeightScalar"), 0);
    EXPECT_LT(Global("BuildingHeightScalar"), 15);

    // A combined state is no end of the combat.
    Bus().Fire(GameStateDidChangeSignal{GameState::Map, GameState::Combat | GameState::Raid});
    EXPECT_EQ(Global("InCombat"), 1);

    // After one second the ease-in is still under way, yet the ease-out starts from 15 and not
    // from the value reached so far.
    Bus().Fire(GameStateDidChangeSignal{GameState::Map, GameState::Combat});
    EXPECT_FLOAT_EQ(Global("BuildingHeightScalar"), 15) << "the ease-out starts at the full scalar";
    RunSeconds(1);
    EXPECT_EQ(Global("InCombat"), 1) << "until the ease-out ends";
    // 2.1 seconds after the end in total, which is past the ease-out.
    RunSeconds(1.1);
    EXPECT_EQ(Global("BuildingHeightScalar"), 0);
    EXPECT_EQ(Global("InCombat"), 0);
}

TEST_F(MapCombatVisualsTest, ANewCombatDuringTheEaseOutKeepsItsOwnLook)
{
    Bus().Fire(CombatPositionDidUpdateSignal{{1, 0, 1}});
    RunSeconds(2.1);
    Bus().Fire(GameStateDidChangeSignal{GameState::Map, GameState::Combat});
    RunSeconds(0.5);
    Bus().Fire(CombatPositionDidUpdateSignal{{9, 0, 9}});
    // The old ease-out, 0.5 seconds in when the new combat starts, would have ended within this
    // time. If it were still running it would reset InCombat and the scalar.
    RunSeconds(2.5);
    EXPECT_EQ(Global("InCombat"), 1);
    EXPECT_FLOAT_EQ(Global("BuildingHeightScalar"), 15);
}

} // namespace
} // namespace Tavro
