#include "map/regions/geodes/MapTinkrel.h"
#include "core/api/rpc/ServerTime.h"
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "map/avatar/PlayerAvatarInfo.h"
#include "map/regions/geodes/MapRegionGeodesManager.h"
#include "map/regions/geodes/MapTinkrelFactory.h"
#include "robots/models/CharacterModel.h"
#include "robots/selection/SelectableObject.h"
#include "tests/map/regions/CompanionVisuals.h"
#include "tests/support/ContainerTest.h"
#include "tests/support/IdleGeodes.h"

namespace Tavro {
namespace {

/// A companion that a tap meets, with the triggers of its geode.
constexpr std::string_view COMPANION = R"({
    "CharacterModel": {"m_animator": "Rig", "m_selectable": ".", "m_bones": []},
    "SelectableObject": {"m_selectableType": "Tinkrel"},
    "children": {"Rig": {"Animator": {"graph": {"parameters": {"ShouldSpawn": "Trigger", "IsFollower": "Bool"},
                                               "states": [{"name": "Idle"}]}},
                         "children": {"Body": {"MeshRenderer": {"primitive": "Cube"}}}}}})";

/// Every companion's model at once.
struct Models final : MapTinkrelFactory {
    static void Describe(TypeBuilder<Models>& type) { type.Inject(&Models::m_container); }
    Task<Ref<CharacterModel>> Create(Protos::Tinkrel::Tinkrel, Ref<Transform> parent) override
    {
        // The coroutine never waits, so the model is ready as soon as it is asked for and the
        // single frame in SetUp is enough.
        co_return m_container->Instantiate(Content::Load<CharacterModel>("Companion"), parent);
    }
    Ref<Container> m_container;
};

/// The avatar stands east of the geode.
struct Avatar final : IPlayerAvatarInfo {
    static void Describe(TypeBuilder<Avatar>& type) { type.NoMembers(); }
    const std::optional<std::string>& CurrentRegionID() const override { return region; }
    // Ten units along the x axis, which is why the facing check compares with Vector3::Right().
    Vector3 AvatarPosition() const override { return {10, 0, 0}; }
    Quaternion AvatarRotation() const override { return Quaternion::Identity(); }
    std::optional<std::string> region;
};

class MapTinkrelTest : public Di::ContainerTest {
protected:
    void SetUp() override
    {
        // Both files have to be registered before anything loads them. Visuals is loaded later in
        // SetUp, and Companion when the factory is asked for a model.
        Content::AddFile("Visuals.json", COMPANION_VISUALS);
        Content::AddFile("Companion.json", COMPANION);
        GetContainer().Bind<Models>().As<MapTinkrelFactory>();
        GetContainer().Bind<Avatar>().As<IPlayerAvatarInfo>();
        GetContainer().Bind<IdleGeodes>().As<IMapRegionGeodesManager>();
        StartContainer();
        // Fixes server time at the moment the spawn windows are counted from, so whether a geode
        // is expired does not depend on when the test runs.
        ServerTime::SetUTCNow(NOW);
        visuals = GetContainer().Instantiate(Content::Load<MapTinkrel>("Visuals"));
        visuals->InitializeAsync(Protos::Tinkrel::Tinkrel(1000));
        RunFrames(1);
    }

    /// A geode that has spawned, for an hour, or one that has expired.
    void SetSpawn(bool isValid)
    {
        MapGeodeData geode;
        geode.SpawnStartTime = NOW.AddMinutes(-90);
        // Both windows open 90 minutes ago. A valid one closes in 60 minutes, a length of 150 in
        // all; an expired one closed 30 minutes ago.
        geode.SpawnEndTime = NOW.AddMinutes(isValid ? 60 : -30);
        visuals->Initialize(geode);
    }

    bool SpawnTriggered() const
    {
        // ShouldSpawn is declared as a trigger and read back as a bool. The test's graph has a
        // single state and no transition that could use the trigger up, so it can still be seen
        // after being set.
        return visuals->CharacterModel()->Animator()->GetBool(Engine::AnimatorName("ShouldSpawn"));
    }

    static inline const DateTime NOW = DateTime::FromUnixSeconds(1'800'000'000);
    Ref<MapTinkrel> visuals;
};

TEST_F(MapTinkrelTest, TheCompanionLoadsUnselectableAndIsSelectedOnlyOnceRevealed)
{
    // Stops the test here if no model arrived, as everything below goes through it.
    ASSERT_TRUE(visuals->CharacterModel());
    const Ref<SelectableObject> selectable = visuals->CharacterModel()->GetComponent<SelectableObject>();
    EXPECT_FALSE(selectable->IsSelectable()) << "the model's own tap target stands for the geode, unselectable";
    // The companion's JSON gives no scale, so the doubling comes from the visuals that take the
    // model in.
    EXPECT_EQ(visuals->CharacterModel()->GetTransform().LocalScale(), Vector3(2, 2, 2));

    // The geode's data is given before the reveal, because the reveal decides from the window
    // whether to set the spawn trigger.
    SetSpawn(true);
    visuals->SetRevealedModelActive(true);
    EXPECT_TRUE(selectable->IsSelectable());
    EXPECT_TRUE(SpawnTriggered());
    // The dot product of two unit vectors is 1 when they point the same way, so this compares
    // directions with a little room for rounding.
    EXPECT_NEAR(Dot(visuals->GetTransform().Forward(), Vector3::Right()), 1, 1e-4) << "it faces the avatar";

    // Hiding takes the selectability back, so it follows the revealed state both ways.
    visuals->SetRevealedModelActive(false);
    EXPECT_FALSE(selectable->IsSelectable());
}

TEST_F(MapTinkrelTest, AnExpiredGeodesCompanionDoesNotSpawn)
{
    SetSpawn(false);
    visuals->SetRevealedModelActive(true);
    EXPECT_FALSE(SpawnTriggered());
}

} // namespace
} // namespace Tavro
