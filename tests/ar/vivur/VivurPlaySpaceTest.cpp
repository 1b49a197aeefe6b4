/*
 * Checks what the fight does to the space around the player: the play area, its outline, the
 * ground height and the vivur's shield. The tests send log entries or signals over the bus and
 * then look at managers and scene components. Checks that depend on the camera or on passing time
 * run frames first. Scene objects are instantiated through the container from small JSON snippets,
 * in which fields name child objects.
 */
#include "ar/api/vivur/VivurCombatCombinerShieldDidUpdateSignal.h"
#include "ar/vivur/CombinerSceneCamera.h"
#include "ar/vivur/enemy/CombinerShieldController.h"
#include "ar/vivur/space/GroundPlaneManager.h"
#include "ar/vivur/space/PlayerBoundsManager.h"
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "tests/ar/vivur/VivurFightTest.h"

namespace Tavro {
namespace {

using namespace Protos::Vivur;

class VivurPlaySpaceTest : public VivurFightTest {
protected:
    VivurPlaySpaceTest()
    {
        Declare<GroundPlaneDidUpdateSignal, PlayerBoundsDidUpdateSignal, PlayerBoundsStateDidChangeSignal,
                VivurCombatVivurDidHackSignal>();
        // The camera is made and bound by hand before the container starts, which lets a test move
        // the same camera that the container hands out.
        m_camera = GetContainer().AddComponent<CombinerSceneCamera>(*SceneObject::Create("Camera"));
        GetContainer().BindInstance(m_camera).AsOwnClass();
        GetContainer().Bind<PlayerBoundsManager>().WithInterfaces().AsOwnClass();
        GetContainer().Bind<GroundPlaneManager>().WithInterfaces().AsOwnClass();
        StartContainer();
    }

    // The area arrives inside an attack-out-of-bounds entry and has no height, just a range in x
    // and z. A box from (-2, -3) to (4, 5) is 6 wide and 8 deep.
    static VivurCombatLogEntry OutOfBounds(float minX, float minZ, float maxX, float maxZ)
    {
        VivurCombatLogEntry entry;
        entry.Action.Type = VivurCombatAction::VIVUR_COMBAT_ACTION_ATTACK_OUT_OF_BOUNDS;
        VivurCombatGroundBoundsProto bounds{.MinX = minX, .MinZ = minZ, .MaxX = maxX, .MaxZ = maxZ};
        entry.Action.OutOfBoundsInfo = VivurCombatOutOfBoundsInfo{.Damage = 5, .Bounds = ToBounds(&bounds)};
        return entry;
    }

    Ref<CombinerSceneCamera> m_camera;
};

TEST_F(VivurPlaySpaceTest, TheLastDifferentBoxWinsAndOnlyTheFloorDecidesWhetherThePlayerIsIn)
{
    auto& updates = Record<PlayerBoundsDidUpdateSignal>();
    auto& states = Record<PlayerBoundsStateDidChangeSignal>();
    // The repeated first box must cause no update, while the third differs and replaces it, so two
    // updates come from three entries.
    const std::vector<VivurCombatLogEntry> log{OutOfBounds(-4, -4, 4, 4), OutOfBounds(-4, -4, 4, 4),
                                               OutOfBounds(-2, -3, 4, 5)};
    Bus().Fire(VivurCombatSessionDidLogSignal{log});
    ASSERT_EQ(updates.size(), 2u) << "the same box twice is one update";
    EXPECT_EQ(updates[1].Bounds.size, Vector3(6, 0, 8));

    struct Case {
        Vector3 camera;
        PlayerBoundsState state;
    };
    // The last box covers x from -2 to 4 and z from -3 to 5, edges included: (4, 5) is in and x =
    // 4.01 is out. Heights of 12 and -3 change nothing, because y is ignored.
    const Case cases[] = {
        {{4, 1.4f, 5}, PlayerBoundsState::InBounds}, // on the corner
        {{0, 12, 0}, PlayerBoundsState::InBounds},   // up the stairs
        {{4.01f, 1.4f, 0}, PlayerBoundsState::OutOfBounds},
        {{-2, -3, -3}, PlayerBoundsState::InBounds},
    };
    const Ref<PlayerBoundsManager> bounds = Resolve<PlayerBoundsManager>();
    for (const Case& c : cases) {
        m_camera->GetTransform().SetPosition(c.camera);
        // The state follows the camera when a frame runs, so moving the camera alone would leave
        // the previous state in place.
        RunFrames(1);
        EXPECT_EQ(bounds->State(), c.state) << c.camera.x << ", " << c.camera.y << ", " << c.camera.z;
    }
    // The rows read in, in, out, in. The second brings no change, which leaves three signals.
    EXPECT_EQ(states.size(), 3u) << "from none, and at each change";
}

TEST_F(VivurPlaySpaceTest, TheOutlineSpansTheAreaBothWays)
{
    // The sprite field holds the name of a child, so the child has to be part of the same snippet.
    const Ref<SceneObject> outline = GetContainer().Instantiate(Content::Parse(R"({
      "PlayspaceBounds": {"m_boundingBoxSprite": "Sprite"},
      "children": {"Sprite": {"MeshRenderer": {}}}
    })"));
    RunFrames(1);
    const Ref<Engine::MeshRenderer> sprite =
        outline->GetTransform().Find("Sprite")->GetComponent<Engine::MeshRenderer>();
    EXPECT_FALSE(sprite->IsEnabled()) << "hidden until the server says where the area is";

    const std::vector<VivurCombatLogEntry> log{OutOfBounds(-2, -3, 4, 5)};
    Bus().Fire(VivurCombatSessionDidLogSignal{log});
    EXPECT_TRUE(sprite->IsEnabled());
    // The sprite lies flat: its x scale takes the width, 4 - (-2) = 6, and its z scale the depth,
    // 5 - (-3) = 8.
    EXPECT_EQ(sprite->GetTransform().LocalScale().x, 6);
    EXPECT_EQ(sprite->GetTransform().LocalScale().z, 8) << "a depth of zero would leave only a line";
}

TEST_F(VivurPlaySpaceTest, AnchorsStandOnTheTurretsHeight)
{
    const Ref<SceneObject> prop = GetContainer().Instantiate(Content::Parse(R"({
      "position": [1, 0.5, 2], "GroundPlaneAnchor": {"m_positionOffset": [1, 0.5, 2]}
    })"));
    const Ref<GroundPlaneManager> ground = Resolve<GroundPlaneManager>();
    // The ground takes its height from the turret, and the anchor adds its own offset to that:
    // -1.2 + 0.5 = -0.7. The turret's x of 3 is not used, so the prop stays at 1.
    Bus().Fire(VivurCombatDidPlaceTurretSignal{{3, -1.2f, 4}, Quaternion::Identity()});
    EXPECT_FLOAT_EQ(ground->GroundPoint().y, -1.2f);
    EXPECT_NEAR(prop->GetTransform().Position().y, -0.7f, 1e-5);
    EXPECT_EQ(prop->GetTransform().Position().x, 1);
}

TEST_F(VivurPlaySpaceTest, TheVivursShieldFollowsItsActionsTheServerAndHacks)
{
    const Ref<SceneObject> vivur = GetContainer().Instantiate(Content::Parse(R"({
      "CombinerShieldController": {"m_shieldEffectAnimator": "Effect"}, "children": {"Effect": {"Animator": {}}}
    })"));
    const Ref<CombinerShieldController> shield = vivur->GetComponent<CombinerShieldController>();
    const Ref<Engine::Animator> effect = vivur->GetTransform().Find("Effect")->GetComponent<Engine::Animator>();
    // Equals the server time set by the base fixture, which makes the shield times below past or
    // future relative to it.
    const DateTime now = DateTime::FromUnixMilliseconds(NOW_MS);

    // An action already over when it is replayed lowers it.
    const auto over =
        VivurCombatPlayerAction::Shield(-1, now - Duration::FromSeconds(10), now - Duration::FromSeconds(5), {});
    // Raised first, so that the lowering is a visible change and not just the initial state.
    shield->ActivateShield(Duration::FromSeconds(30));
    Bus().Fire(VivurCombatCharacterActivateShieldSignal{over});
    EXPECT_FALSE(shield->IsShieldActive());

    // One in progress raises it; raising it again leaves the effect alone; a hack drops it while time remains.
    const auto running =
        VivurCombatPlayerAction::Shield(-1, now - Duration::FromSeconds(1), now + Duration::FromSeconds(5), {});
    // Started one second ago and ending in five, so time is left and the shield goes up.
    Bus().Fire(VivurCombatCharacterActivateShieldSignal{running});
    EXPECT_TRUE(shield->IsShieldActive());
    EXPECT_TRUE(effect->GetBool("Active"));
    // A second raise has to be harmless, because more than one source can report the same shield
    // as up.
    shield->SetActive(true);
    EXPECT_TRUE(shield->IsShieldActive());
    Bus().Fire(VivurCombatVivurDidHackSignal{});
    EXPECT_FALSE(shield->IsShieldActive());
    EXPECT_FALSE(effect->GetBool("Active"));

    // The server reports no time left: down.
    shield->ActivateShield(Duration::FromSeconds(30));
    // A default update signal stands for a report with no time left. It overrides the 30 seconds
    // just granted locally.
    Bus().Fire(VivurCombatCombinerShieldDidUpdateSignal{});
    EXPECT_FALSE(shield->IsShieldActive());

    // By itself it drops when its time is up.
    shield->ActivateShield(Duration::FromSeconds(1));
    // A little longer than the one second granted, so the drop does not depend on the exact length
    // of a frame.
    RunSeconds(1.1);
    EXPECT_FALSE(shield->IsShieldActive());
}

} // namespace
} // namespace Tavro
