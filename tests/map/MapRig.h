/*
 * Builds a small map scene in which tests can move the phone, the avatar and the camera with round
 * numbers. SetUp provides the ports, options and fake services, and registers the rig's JSON as
 * content; StartRig then starts the container and instantiates that rig from it. The gap between
 * the two calls is where a test adds its own bindings. The fakes are shared between the container
 * and the test, so changing a field such as the phone's place is seen by the rig at its next
 * query.
 */
#pragma once

#include "core/api/location/ILocationProvider.h"
#include "core/api/scenes/ISceneStateManager.h"
#include "core/location/CompassHandler.h"
#include "core/location/DeviceLocationTransform.h"
#include "core/options/GameOptions.h"
#include "engine/content/Content.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Screen.h"
#include "engine/ports/Folders.h"
#include "engine/ports/Location.h"
#include "engine/ports/Ports.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "map/api/space/MapInjectID.h"
#include "map/avatar/MapAvatarController.h"
#include "map/avatar/PlayerAvatarInfo.h"
#include "map/camera/MapCameraController.h"
#include "map/camera/MapCameraInputHandler.h"
#include "map/settings/MapSettings.h"
#include "signals/MapSignals.h"
#include "signals/SceneSignals.h"
#include "tests/map/FlatMap.h"
#include "tests/support/SignalTest.h"

namespace Tavro {

/// The map scene's avatar and camera rig, as content authors them, on flat ground where a degree is a world unit:
/// what followers and the map's interactions stand on. The phone stands at the origin and the compass points north.
class MapRigTest : public SignalTest {
protected:
    // Answers for whichever scene is asked about with the one state below and ignores requests to
    // change it. A test that wants another state writes the field, which by itself fires no
    // signal.
    struct ActiveScenes final : ISceneStateManager {
        SceneState CurrentSceneState() const override { return state; }
        SceneState GetSceneState(SceneID) const override { return state; }
        void SetSceneState(SceneID, SceneState) override {}
        bool ShouldShowIntro(SceneID, bool&) const override { return false; }
        bool ShouldShowIntro(SceneID) const override { return false; }
        void TryStartIntro() override {}
        void SetIsUsingAlternateIntro(SceneID, bool) override {}

        SceneState state = SceneState::Active;
    };

    // One object serves as compass and as location service. It reports no fix, so the only
    // position in the rig comes from Phone.
    struct NorthCompass final : ICompass, ILocationService {
        void SetEnabled(bool) override {}
        void SetCompensatesOrientation(bool) override {}
        float TrueHeading() const override { return 0; }
        void Start() override {}
        void Stop() override {}
        std::optional<LocationFix> LastFix() const override { return std::nullopt; }
    };

    struct Phone final : ILocationProvider {
        std::optional<LatLng> Location() const override { return at; }
        DateTime LocationTimestamp() const override { return {}; }

        // Latitude first, then longitude. On FlatMap they become z and x: {3, 4} is the world
        // position (4, 0, 3).
        LatLng at{0, 0};
    };

    /// The avatar's roaming area is 20 wide (a radius of 10), its avoid area 4; the camera's avoid area 2, around the
    /// camera. Its enemies stand on the default layer, as its own volumes do, so that it tracks no building.
    static constexpr std::string_view RIG = R"({"children": {
        "Avatar": {
            "MapAvatarController": {"m_nearbyNocturisTracker": "Near", "m_followerRangeCollider": "Range",
                "m_followerAvoidCollider": "Avoid", "m_avatarTransform": "Model", "m_headTransform": "Model/Head",
                "m_fieldOfViewTransform": "Cone"},
            "children": {"Model": {"children": {"Head": {}}}, "Cone": {},
                "Near": {"BoxCollider": {"isTrigger": true, "size": [40, 4, 40], "meets": ["Default"]},
                         "MapRangedTransformTracker": {"m_collider": "."}},
                "Range": {"BoxCollider": {"isTrigger": true, "size": [20, 4, 20]}},
                "Avoid": {"BoxCollider": {"isTrigger": true, "size": [4, 4, 4]}}}},
        "Camera": {"Camera": {}, "CameraBlender": {"blends": [{"from": "FollowCam", "to": "PanCam", "seconds": 0.5},
                                                              {"from": "PanCam", "to": "FollowCam", "seconds": 0.5}]},
            "children": {"FollowerAvoid": {"BoxCollider": {"isTrigger": true, "size": [2, 2, 2]}}}},
        "Rig": {
            "MapCameraController": {"m_cameraBrain": "Camera", "m_followVirtualCamera": "FollowCam",
                "m_playerFollowTransform": "PlayerFollow", "m_panVirtualCamera": "PanCam",
                "m_panFollowTransform": "PanFollow", "m_zoomOffsetTransform": "ZoomCart", "m_zoomCart": "ZoomCart",
                "m_followerAvoidCollider": "Camera/FollowerAvoid"},
            "MapCameraInputHandler": {"m_defaultState": "FollowRotation"}},
        "PlayerFollow": {}, "PanFollow": {},
        "ZoomCart": {"CameraPathCart": {"path": [[0, 0, 0], [0, 100, -100]], "pathPosition": 0.1}},
        "FollowCam": {"VirtualCamera": {"follow": "PlayerFollow", "lookAt": "PlayerFollow"}},
        "PanCam": {"VirtualCamera": {"follow": "PanFollow", "lookAt": "PanFollow"}}}})";

    /// Binds what the rig needs; a test binds its own services after this and before StartRig.
    void SetUp() override
    {
        // The ports are provided before StartRig creates the components that work with the compass
        // and the location. The same NorthCompass goes in under both interfaces.
        Ports::Provide<HostFolders>(std::make_shared<HostFolders>(HostFolders{Folder(), Folder(), {}}));
        Ports::Provide<ICompass>(compass);
        Ports::Provide<ILocationService>(compass);
        Screen::SetSize(400, 800);
        // The signals are declared here, ahead of the container's start, so that they are known by
        // the time the rig's components come to life.
        Declare<SceneStateDidChangeSignal, BeaconDidSpawnSignal, GlobalMapSettingsDidUpdateSignal,
                MapCameraStateDidChangeSignal, MapCameraTacticalStateDidChangeSignal, MapViewStateDidChangeSignal,
                DidCloseMapRegionDetailsUISignal, WorldOffsetDidUpdateSignal>();
        // Stored with its extension but loaded by StartRig as plain "Rig". The JSON ties
        // components together by object names and paths such as "Model/Head" and
        // "Camera/FollowerAvoid", so renaming a child means changing each path through it, and the
        // Find calls in StartRig too.
        Content::AddFile("Rig.json", RIG);
        Container& container = GetContainer();
        options = SceneObject::Create("Options")->AddComponent<GameOptions>();
        // Fixed values make movement predictable. With a snap distance of 200, for instance, a
        // phone 20 units away is walked to, while one 500 units away is jumped to.
        options->CurrentOptions().AvatarMaxPositionSensitivity = 1;
        options->CurrentOptions().AvatarPositionSnapDistance = 200;
        options->CurrentOptions().AvatarAnimationRampUpDistance = 5;
        options->CurrentOptions().MaxFollowerRotateDegreesPerSecond = 360;
        options->CurrentOptions().FollowerSpeedRampUpDistance = 2;
        container.BindInstance(options);
        container.BindInstance(map).WithInterfaces();
        container.BindInstance(phone).WithInterfaces();
        container.BindInstance(scenes).WithInterfaces();
        // Bound under its interfaces and its own class, so that either kind of request gets the
        // very object the test holds in info.
        container.BindInstance(info).WithInterfaces().AsOwnClass();
        container.BindInstance(Content::Parse<MapSettings>(R"({"$type": "MapSettings", "m_mapAreaRadius": 500})"));
        container.Bind<CompassHandler>().WithInterfaces();
        container.Bind<MapCameraStateController>().InterfacesOnly().Eager();
        m_cameraTarget = SceneObject::Create("CameraTarget");
        // Bound under an id because a bare Transform would say nothing about which one is meant.
        // It points into the object that m_cameraTarget holds.
        container.BindInstance(Ref<Transform>(&m_cameraTarget->GetTransform()))
            .WithId(std::string(MapInjectIds::CameraTargetTransform));
        // The rig's own components, as the map scene's installer binds them.
        container.Bind<Camera>().From([](Container&) { return Scenes::FindComponent<Camera>(true); });
        // The factories search the scene when the type is asked for, not now, while there is no
        // rig to find. Asking for one of these types before StartRig has instantiated the rig
        // would therefore come up empty.
        container.Bind<MapCameraController>().From(
            [](Container&) { return Scenes::FindComponent<MapCameraController>(true); });
        container.Bind<MapCameraInputHandler>().From(
            [](Container&) { return Scenes::FindComponent<MapCameraInputHandler>(true); });
        container.Bind<MapAvatarController>().From(
            [](Container&) { return Scenes::FindComponent<MapAvatarController>(true); });
    }

    // The order matters: the container starts with all the test's bindings in place, the device's
    // transform is bound next, and only then is the rig instantiated, whose components may ask for
    // any of them. Bindings made after this call come too late for the rig's injection.
    void StartRig()
    {
        StartContainer();
        Container& container = GetContainer();
        // The component is created through the container, so that it gets its own dependencies,
        // and is then bound as an instance for the rig.
        container.BindInstance(container.AddComponent<DeviceLocationTransform>(*SceneObject::Create("Device")));
        rig = container.Instantiate(Content::Load<SceneObject>("Rig"));
        avatar = rig->GetTransform().Find("Avatar")->GetSceneObject().GetComponent<MapAvatarController>();
        // The root loaded from "Rig" has a child that is also called Rig; the child carries the
        // camera controller, not the root.
        cameraController = rig->GetTransform().Find("Rig")->GetSceneObject().GetComponent<MapCameraController>();
        // Two frames, because the phone's place reaches the map only after a frame's updates and
        // is acted upon in the following one.
        RunFrames(2);
    }

    /// An object of the map at a place on the ground.
    static Ref<SceneObject> Marker(std::string name, Vector3 position)
    {
        // On FlatMap x is longitude and z latitude, so a marker at (3, 0, 4) stands where a phone
        // at latitude 4 and longitude 3 would be.
        const Ref<SceneObject> marker = SceneObject::Create(std::move(name));
        marker->GetTransform().SetPosition(position);
        return marker;
    }

    // These fakes are built with the fixture, before SetUp, which the base class's container makes
    // possible. A derived test can thus change them first and call this SetUp afterwards.
    std::shared_ptr<NorthCompass> compass = std::make_shared<NorthCompass>();
    Ref<FlatMap> map = GetContainer().Create<FlatMap>();
    Ref<Phone> phone = GetContainer().Create<Phone>();
    Ref<ActiveScenes> scenes = GetContainer().Create<ActiveScenes>();
    Ref<PlayerAvatarInfo> info = GetContainer().Create<PlayerAvatarInfo>();
    // Null until SetUp has run; the rig, the avatar and the camera controller below stay null
    // until StartRig has.
    Ref<GameOptions> options;
    Ref<SceneObject> rig;
    Ref<MapAvatarController> avatar;
    Ref<MapCameraController> cameraController;

private:
    Ref<SceneObject> m_cameraTarget;
};

} // namespace Tavro
