/*
 * Checks how the map avatar turns with the compass and follows the phone, on a flat map where a
 * degree is one unit. SetUp binds a steady compass, a movable phone and the options, then
 * instantiates a bare avatar from JSON. The tests change the phone's place or the map's readiness,
 * run frames or seconds, and read the result from the controller and from the shared
 * PlayerAvatarInfo. A second fixture alters the fakes before the common SetUp, so that the avatar
 * starts on a map that is not ready.
 */
#include "core/api/location/ILocationProvider.h"
#include "core/location/CompassHandler.h"
#include "core/location/DeviceLocationTransform.h"
#include "core/options/GameOptions.h"
#include "engine/content/Content.h"
#include "engine/ports/Folders.h"
#include "engine/ports/Location.h"
#include "engine/ports/Ports.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "map/avatar/MapAvatarController.h"
#include "map/avatar/PlayerAvatarInfo.h"
#include "signals/SignalBus.h"
#include "tests/map/FlatMap.h"
#include "tests/support/SignalTest.h"

namespace Tavro {
namespace {

// Compass and location service in one object. It has no fix to give, so that the avatar's place
// depends on Phone alone.
struct SteadyCompass final : ICompass, ILocationService {
    void SetEnabled(bool) override {}
    void SetCompensatesOrientation(bool) override {}
    float TrueHeading() const override { return heading; }
    void Start() override {}
    void Stop() override {}
    std::optional<LocationFix> LastFix() const override { return std::nullopt; }

    float heading = 90; ///< East.
};

/// A phone at a place that the test moves; a degree is a world unit.
struct Phone final : ILocationProvider {
    std::optional<LatLng> Location() const override { return location; }
    DateTime LocationTimestamp() const override { return {}; }

    std::optional<LatLng> location = LatLng{0, 0};
};

// The smallest object the controller can be tested on: each reference names a child of the avatar
// by path. The colliders keep their default size, as no check here depends on their range.
constexpr std::string_view AVATAR = R"({
    "MapAvatarController": {"m_nearbyNocturisTracker": "Near", "m_followerRangeCollider": "Range",
        "m_followerAvoidCollider": "Avoid", "m_avatarTransform": "Model", "m_headTransform": "Model/Head",
        "m_fieldOfViewTransform": "Cone"},
    "children": {"Model": {"children": {"Head": {}}}, "Cone": {},
                 "Near": {"BoxCollider": {"isTrigger": true}, "MapRangedTransformTracker": {"m_collider": "."}},
                 "Range": {"BoxCollider": {"isTrigger": true}}, "Avoid": {"BoxCollider": {"isTrigger": true}}}})";

class MapAvatarTest : public SignalTest {
protected:
    void SetUp() override
    {
        Ports::Provide<HostFolders>(std::make_shared<HostFolders>(HostFolders{Folder(), Folder(), {}}));
        Ports::Provide<ICompass>(compass);
        Ports::Provide<ILocationService>(compass);
        Declare<SceneStateDidChangeSignal, BeaconDidSpawnSignal, GlobalMapSettingsDidUpdateSignal>();
        Content::AddFile("Avatar.json", AVATAR);
        Container& container = GetContainer();
        options = SceneObject::Create("Options")->AddComponent<GameOptions>();
        options->CurrentOptions().AvatarMaxPositionSensitivity = 1;
        // The phone's distance decides the outcome: up to about 1 unit nothing happens, 20 units
        // are walked, and 500 units, being over these 200, are jumped.
        options->CurrentOptions().AvatarPositionSnapDistance = 200;
        options->CurrentOptions().AvatarAnimationRampUpDistance = 5;
        container.BindInstance(options);
        container.BindInstance(map).WithInterfaces();
        container.BindInstance(phone).WithInterfaces();
        container.BindInstance(info).WithInterfaces().AsOwnClass();
        container.Bind<CompassHandler>().WithInterfaces();
        StartContainer();
        // Has to come after the container's start and before the avatar is instantiated, because
        // the avatar takes its bindings at that moment.
        container.BindInstance(container.AddComponent<DeviceLocationTransform>(*SceneObject::Create("Device")));
        // Loading by component type gives the controller on the JSON's root, so Model and Cone are
        // its direct children.
        avatar = container.Instantiate(Content::Load<MapAvatarController>("Avatar"));
        RunFrames(1);
    }

    // Cone and model turn at different times, so each has its own accessor. Both look the child up
    // by its name in the JSON and fail if it is renamed there.
    Vector3 ConeForward() const { return avatar->GetTransform().Find("Cone")->Forward(); }
    Vector3 ModelForward() const { return avatar->GetTransform().Find("Model")->Forward(); }

    // Built before SetUp runs, so that a derived fixture can change the map or the phone and then
    // call the common SetUp.
    std::shared_ptr<SteadyCompass> compass = std::make_shared<SteadyCompass>();
    Ref<FlatMap> map = GetContainer().Create<FlatMap>();
    Ref<Phone> phone = GetContainer().Create<Phone>();
    Ref<PlayerAvatarInfo> info = GetContainer().Create<PlayerAvatarInfo>();
    Ref<GameOptions> options;
    Ref<MapAvatarController> avatar;
};

TEST_F(MapAvatarTest, UnderASteadyCompassTheConeTurnsToItsHeadingAndTheIdleModelFollowsLater)
{
    RunSeconds(2);
    EXPECT_TRUE(Approximately(ConeForward(), Vector3::Forward())) << "no turning before the map is active";

    // Until this signal the compass is ignored, although it has pointed east from the beginning;
    // the two seconds before it show that.
    Bus().Fire(SceneStateDidChangeSignal{SceneID::Map, SceneState::Active, SceneState::Intro});
    RunSeconds(2);
    EXPECT_NEAR(Angle(ConeForward(), Vector3::Right()), 0, 0.5f) << "faces east";
    EXPECT_NEAR(Angle(ModelForward(), Vector3::Forward()), 0, 0.5f) << "an idle model waits 5 s";
    // Together with the earlier 2 s this makes 6 s since the scene became active: the 5 s wait is
    // over and 1 s is left for the turn.
    RunSeconds(4);
    EXPECT_NEAR(Angle(ModelForward(), Vector3::Right()), 0, 0.5f);
    EXPECT_NEAR(Angle(info->AvatarRotation() * Vector3::Forward(), Vector3::Right()), 0, 0.5f);
}

TEST_F(MapAvatarTest, ItWalksToThePhoneUnlessItIsNearOrFarAway)
{
    // 0.5 squared is 0.25, under the limit of 1. The five frames rule out a move that merely
    // starts late.
    phone->location = LatLng{0.5, 0}; // Within 1 unit, squared: no move.
    RunFrames(5);
    EXPECT_EQ(avatar->CurrentState(), MapAvatarControllerState::Idle);
    EXPECT_EQ(avatar->AvatarPosition(), Vector3::Zero());

    phone->location = LatLng{20, 0};
    RunFrames(2); // The phone's place reaches the map after the frame's updates.
    EXPECT_EQ(avatar->CurrentState(), MapAvatarControllerState::Moving);
    RunSeconds(3);
    // A loose bound on a walk of 20 units: it proves real progress without fixing the speed or the
    // moment of arrival.
    EXPECT_GT(avatar->AvatarPosition().z, 15);
    EXPECT_EQ(info->AvatarPosition(), avatar->AvatarPosition());

    phone->location = LatLng{20, 500}; // Beyond the snap distance: there at once.
    // Two frames again: one carries the new place to the map, the next moves the avatar. Walking
    // could not cover 500 units in that time.
    RunFrames(2);
    EXPECT_EQ(avatar->AvatarPosition(), Vector3(500, 0, 20));
    EXPECT_EQ(info->AvatarPosition(), Vector3(500, 0, 20));
    EXPECT_EQ(avatar->CurrentState(), MapAvatarControllerState::Idle);
}

/// The avatar starts before the map has its view, as in a map scene loaded again after a fight.
class MapAvatarBeforeTheMapsViewTest : public MapAvatarTest {
protected:
    void SetUp() override
    {
        // Both changes have to precede the common SetUp, which creates the avatar and already runs
        // a frame.
        map->isInitialized = false;
        phone->location = LatLng{20, 0}; // Within the snap distance of the map's origin.
        MapAvatarTest::SetUp();
    }
};

TEST_F(MapAvatarBeforeTheMapsViewTest, ItStandsWhereThePhoneIsOnceTheMapHasItsViewAndWalksOnlyAfterwards)
{
    // FlatMap converts coordinates even while it is not initialized, so the avatar staying at zero
    // shows that the flag is heeded, not that no position was to be had.
    RunFrames(2);
    EXPECT_EQ(avatar->AvatarPosition(), Vector3::Zero());
    EXPECT_EQ(avatar->CurrentState(), MapAvatarControllerState::Idle) << "the map's origin is not the phone's place";

    map->isInitialized = true;
    RunFrames(2);
    // 20 units would normally be walked, being more than 1 and less than 200. The first placement
    // after the map is ready is a jump all the same, and leaves the avatar idle.
    EXPECT_EQ(avatar->AvatarPosition(), Vector3(0, 0, 20));
    EXPECT_EQ(info->AvatarPosition(), Vector3(0, 0, 20));
    EXPECT_EQ(avatar->CurrentState(), MapAvatarControllerState::Idle);

    // Another 20 units from z 20 to z 40, but this time from a known place, so the avatar walks
    // and is still short of 40 after two frames.
    phone->location = LatLng{40, 0};
    RunFrames(2);
    EXPECT_EQ(avatar->CurrentState(), MapAvatarControllerState::Moving);
    EXPECT_LT(avatar->AvatarPosition().z, 40);
}

} // namespace
} // namespace Tavro
