/*
 * Checks the AR components and the networking shim against simulated platforms, editor substitutes
 * and a mock backend, so no device or server is needed. Components are built from JSON and driven
 * by frames, while sessions, spawners and serializers are plain objects called directly. Expected
 * errors and warnings are counted by their text, so the wording of a log message is part of what
 * these tests hold fixed.
 */
#include "ar/beacons/ARBeaconController.h"
#include "ar/editor/EditorARMocks.h"
#include "ar/proximity/ARProximityController.h"
#include "ar/sdk/ARLog.h"
#include "ar/session/TavroARCapabilityHelper.h"
#include "ar/shim/MockMirelle.h"
#include "ar/shim/ServerAuthoritativeSpawner.h"
#include "ar/shim/ShimProtoSerializers.h"
#include "ar/shim/Vector3ProtoSerializer.h"
#include "ar/vivur/CombinerSceneCamera.h"
#include "engine/base/Encoding.h"
#include "engine/content/Content.h"
#include "engine/ports/Ports.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "protocol/platform/ShimClientActions.h"
#include "sandbox/device/ar/SimulatedARPlatform.h"
#include "tests/support/ContainerTest.h"

namespace Tavro {
namespace {

using namespace Veltrix::Ormek;

class ARComponentsTest : public ContainerTest {
protected:
    // Builds an object from JSON and returns one of its components. A caller may drop the result,
    // as the object lives on in the scene; the capability test does so and still sees the helper
    // work.
    template <class T>
    static Ref<T> Make(const std::string& json)
    {
        return Instantiate(Content::Parse<SceneObject>(json))->GetComponent<T>();
    }
};

// Gives the log a caller with a known signature. The test below expects this name and parameter
// type in the message, so changing either here breaks it.
void ReportLostTracking(int frames)
{
    Veltrix::Ormek::ARLog::ErrorFormat("Tracking lost for {} frames", frames);
    Veltrix::Ormek::ARLog::Error("Relocalising");
}

TEST_F(ARComponentsTest, SdkErrorsNameTheFunctionThatReportedThem)
{
    ReportLostTracking(12);
    EXPECT_EQ(TakeErrors("ReportLostTracking(int)#: Tracking lost for 12 frames"), 1) << LogText();
    EXPECT_EQ(TakeErrors("ReportLostTracking(int)#: Relocalising"), 1) << LogText();
    // This call comes from the body that the TEST_F macro generates, whose full signature belongs
    // to GoogleTest. The test therefore looks for the parts of the line and not for its exact
    // text.
    Veltrix::Ormek::ARLog::Error("Plain");
    const std::string line = LogText();
    EXPECT_TRUE(line.find("#") != std::string::npos
                && line.find("SdkErrorsNameTheFunctionThatReportedThem") != std::string::npos
                && line.find("#: Plain") != std::string::npos)
        << line;
    EXPECT_EQ(TakeErrors("#: Plain"), 1);
}

TEST_F(ARComponentsTest, CapabilityCheckReadiesACapablePhoneAndAsksForAnUpdateWhenNeeded)
{
    const auto platform = std::make_shared<Sandbox::SimulatedARPlatform>();
    // The platform has to be in place before the helper is made, because the helper runs its check
    // by itself in the first frames.
    Ports::Provide<IOrmekPlatform>(platform);
    platform->SetCapability(ARHardwareCapability::Capable, ARSoftwareSupport::SupportedNeedsUpdate);
    Make<TavroARCapabilityHelper>(R"({"TavroARCapabilityHelper": {}})");
    RunFrames(2);
    EXPECT_EQ(TakeLog(LogLevel::Info, "out of date or not installed"), 1);
    EXPECT_EQ(platform->InstallRequests(), 1);
    EXPECT_FALSE(TavroARCapabilityHelper::ARReady());

    // Calling the handler directly stands for a later answer from the platform. Readiness is
    // static and stays set once reached, so the check that it is still false has to come before
    // this call.
    TavroARCapabilityHelper::OnCapabilityChecked(ARHardwareCapability::Capable, ARSoftwareSupport::Supported);
    EXPECT_TRUE(TavroARCapabilityHelper::ARReady());
    TavroARCapabilityHelper::OnCapabilityChecked(ARHardwareCapability::NotCapable, ARSoftwareSupport::Supported);
    EXPECT_TRUE(TavroARCapabilityHelper::ARReady()) << "never cleared";
    EXPECT_EQ(TakeLog(LogLevel::Info, "Device not capable of world tracking!"), 1);
    // The value 3 is none that the handler accepts, and it must throw instead of taking the phone
    // for capable or not.
    EXPECT_THROW(TavroARCapabilityHelper::OnCapabilityChecked(static_cast<ARHardwareCapability>(3),
                                                              ARSoftwareSupport::Supported),
                 OutOfRangeError);
}

TEST_F(ARComponentsTest, EditorSubstitutesRunWithOneFloorAndHostAtOnce)
{
    using namespace AR::EditorMocks;
    EditorARSession session;
    EXPECT_EQ(session.State(), ARSessionState::Running);
    const auto first = session.CurrentFrame();
    const auto second = session.CurrentFrame();
    // Each call makes a new frame, but the anchors in it are the same objects, so code may compare
    // anchors from one frame to the next.
    EXPECT_NE(first, second);
    ASSERT_EQ(first->Anchors().size(), 1u);
    EXPECT_EQ(first->Anchors(), second->Anchors());
    EXPECT_EQ(first->Anchors()[0]->Type(), AnchorType::Plane);
    // The floor is hit even though the requested type is None, so the substitute does not filter
    // by type.
    const HitTestResults hits = first->HitTest(1, 1, {}, ARHitTestResultType::None);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0]->Type(), ARHitTestResultType::ExistingPlaneUsingExtent);

    // A listener added long after the start still hears that the session runs and that this phone hosts.
    EditorARNetworking networking(&session);
    RunFrames(3);
    int runs = 0;
    const Object listener;
    // The callback runs inside AddRan itself: the count is read with no frame in between.
    session.AddRan({&listener, [&] { ++runs; }});
    EXPECT_EQ(runs, 1);
    session.Run(IARWorldTrackingConfiguration{}, ARSessionRunOptions{});
    EXPECT_EQ(runs, 2) << "a later run is heard as well";
    std::vector<ConnectedArgs> connected;
    networking.Networking()->AddConnected({&listener, [&](const ConnectedArgs& args) { connected.push_back(args); }});
    // These frames would bring out a second call if the news were repeated.
    RunFrames();
    ASSERT_EQ(connected.size(), 1u) << "told once, at once";
    EXPECT_TRUE(connected[0].IsHost());
    EXPECT_EQ(connected[0].Self, networking.Networking()->Self());
    EXPECT_EQ(networking.Networking()->StageIdentifier(), session.StageIdentifier());
    EXPECT_TRUE(networking.Networking()->OtherPeers().empty());
    Guid other;
    other.bytes[15] = 2;
    const auto one = std::make_shared<EditorPeer>(Guid{});
    const auto two = std::make_shared<EditorPeer>(other);
    const EditorOrmekReadOnlyCollection<PeerPtr> peers({one, two});
    EXPECT_EQ(peers.Count(), 2u);
    // The collection hands out the same peer objects in the order given.
    EXPECT_EQ(PeerList(peers.begin(), peers.end()), (PeerList{one, two}));
}

TEST_F(ARComponentsTest, OccupiedHandlerMeasuresAlongTheFloorAndTellsOnlyChanges)
{
    const auto camera = Make<CombinerSceneCamera>(R"({"Camera": {}, "CombinerSceneCamera": {}})");
    // The camera is bound before the station is made, so that it is there when the station's
    // dependencies are filled in.
    GetContainer().BindInstance(camera);
    const auto station = Make<ARProximityOccupiedHandler>(R"({"position": [0, 0, 5],
        "ARProximityOccupiedHandler": {"m_occupiedDistance": 1.5}})");
    std::vector<bool> changes;
    station->OnOccupiedStateChanged() += Unowned([&](bool isOccupied) { changes.push_back(isOccupied); });
    RunFrames();
    EXPECT_TRUE(changes.empty()) << "no controller, no updates";

    // The controller drives the handlers, so the station made before it gets its first update from
    // here on.
    Make<ARProximityController>(R"({"ARProximityController": {}})");
    // Along the floor this is 5 - 3.5 = 1.5 from the station, exactly the radius, and these
    // numbers are exact in floating point. With the height of 3 counted it would be about 3.35 and
    // not occupy.
    camera->GetTransform().SetPosition({0, 3, 3.5f});
    RunFrames(3);
    // The floor distance is now the root of 1 + 16, about 4.12, which frees the station. Several
    // frames ran at each place, yet each state was told once.
    camera->GetTransform().SetPosition({1, 1.4f, 1});
    RunFrames(2);
    EXPECT_THAT(changes, testing::ElementsAre(true, false)) << "height ignored, exactly on the radius occupies";
}

TEST_F(ARComponentsTest, BeaconFacesAlongTheFloorAndLeavesWhenAsked)
{
    const auto beacon = Make<ARBeaconController>(R"({"ARBeaconController": {"m_animator": "Model"}, "children": {
        "Model": {"Animator": {"graph": {"parameters": {"Activate": "Trigger", "Deactivate": "Trigger"}, "states": [{"name": "Idle"}]}},
                  "ARBeaconAnimationEventListener": {}}}})");
    int activated = 0;
    int deactivated = 0;
    beacon->OnActivated() += Unowned([&] { ++activated; });
    beacon->OnDeactivated() += Unowned([&] { ++deactivated; });
    // The beacon goes to the second point and faces away from the first, with the height
    // difference dropped. With it, the direction (3, -1.3, 0) would have an x of about 0.92 and
    // fail the check below.
    beacon->Activate({0, 1.5f, 0}, {3, 0.2f, 0});
    EXPECT_EQ(beacon->GetTransform().Position(), (Vector3{3, 0.2f, 0}));
    EXPECT_NEAR(beacon->GetTransform().Forward().x, 1, 1e-5);

    const auto listener = beacon->GetComponentInChildren<ARBeaconAnimationEventListener>();
    // The graph has a single state and no transitions, so the test calls the animation's events by
    // hand. The beacon raises its own events from these.
    listener->OnActivate();
    beacon->Deactivate(false);
    listener->OnDeactivate();
    RunFrames();
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(deactivated, 1);
    EXPECT_TRUE(beacon) << "kept";
    // The flag is acted on when the closing animation reports its end, and the reference turns
    // empty once the object is destroyed.
    beacon->Deactivate(true);
    listener->OnDeactivate();
    RunFrames();
    EXPECT_FALSE(beacon);
}

TEST_F(ARComponentsTest, TheShimsVectorTravelsAsThePlainBytesOfItsEncoding)
{
    using namespace Veltrix::Ormek::Serialization;
    using Veltrix::Ormek::Networking::Mirelle::Vector3ProtoSerializer;
    namespace Shim = Com::Veltrixproject::Mirelle::Shim;
    const Shim::Vector3Proto vector{.X = 1, .Y = -2.5f, .Z = 3};
    Bytes payload;
    {
        BinarySerializer writer(payload);
        Vector3ProtoSerializer::Instance->Serialize(writer, vector);
        // A message of another type is refused before a byte is written, as the comparison of the
        // payload below shows.
        EXPECT_THROW(Vector3ProtoSerializer::Instance->Serialize(writer, Shim::ClientDespawnObjectProto{}),
                     InvalidCastError);
    }
    EXPECT_EQ(payload, vector.ToBytes()) << "no Base64 text";
    using Veltrix::Ormek::Networking::Mirelle::ServerProtoEncoder;
    // Three bytes are 24 bits, or four groups of six: 2, 9, 24 and 1, which Base64 writes as C, J,
    // Y and B.
    EXPECT_EQ(ServerProtoEncoder::ProtoToServerBytes(Bytes{0x08, 0x96, 0x01}), ToBytes("CJYB"))
        << "as the shim's messages travel";
    EXPECT_EQ(ServerProtoEncoder::ServerBytesToProto(ToBytes("CJYB")), (Bytes{0x08, 0x96, 0x01}));
    BinaryDeserializer reader(payload);
    Protocol::AnyMessage read = Vector3ProtoSerializer::Instance->Deserialize(reader);
    EXPECT_EQ(read.As<Shim::Vector3Proto>(), vector);
    // The payload carries no length of its own, so the reader takes everything that is left and
    // nothing may follow the vector in the same buffer.
    EXPECT_TRUE(reader.Rest().empty()) << "the whole payload is taken";
    // The tag 0x0d announces a four-byte value, but a single byte follows.
    const Bytes broken{0x0d, 0x00};
    BinaryDeserializer brokenReader(broken);
    EXPECT_THROW(Vector3ProtoSerializer::Instance->Deserialize(brokenReader), FormatError);

    // What every item serializer of one class checks before its own steps run.
    Bytes other;
    BinarySerializer writer(other);
    EXPECT_THROW(Vector3ProtoSerializer::Instance->Serialize(nullptr, &vector), ArgumentError);
    EXPECT_THROW(Vector3ProtoSerializer::Instance->Serialize(&writer, nullptr), ArgumentError);
    EXPECT_THROW(Vector3ProtoSerializer::Instance->DeserializeItem(nullptr), ArgumentError);
    // An empty optional from DoDeserialize means that no item was read, and the base class turns
    // it into an exception so that callers do not get an empty message.
    struct ReadsNothing final : BaseItemSerializer<Shim::Vector3Proto> {
        void DoSerialize(BinarySerializer&, const Shim::Vector3Proto&) const override {}
        std::optional<Shim::Vector3Proto> DoDeserialize(BinaryDeserializer&) const override { return {}; }
    };
    const Bytes anything{0};
    BinaryDeserializer anyReader(anything);
    EXPECT_THROW(ReadsNothing().Deserialize(anyReader), InvalidOperationError);
}

// The spawner listens to two channels: key-value updates that create and remove objects, and data
// messages that move them. The steps below build on each other, as the same key and id are used
// again after each failure.
TEST_F(ARComponentsTest, KeyValueSpawnerMirrorsTheBackendsObjects)
{
    using namespace Veltrix::Ormek::Networking::Mirelle;
    namespace Shim = Com::Veltrixproject::Mirelle::Shim;
    AR::EditorMocks::EditorMultipeerNetworking networking({});
    KVServerAuthoritativeSpawner spawner(&networking);
    const auto manifest = std::make_shared<AddressablePrefabManifest>();
    EXPECT_TRUE(manifest->RegisterPrefab("cube", SceneObject::CreateTemplate("Cube")));
    EXPECT_FALSE(manifest->RegisterPrefab("cube", SceneObject::CreateTemplate("Other")));
    EXPECT_EQ(TakeLog(LogLevel::Warning, "PrefabManifest already contains key: cube"), 1);
    const auto set = [&](const std::string& key, const Bytes& value) {
        networking.PersistentKeyValueUpdated({.Key = key, .Value = std::make_shared<const Bytes>(value)});
    };
    // Builds the value the backend would store, a Base64 spawn message placed at (1, 0, 2).
    const auto spawn = [](const std::string& id, const std::string& prefab) {
        Shim::ClientSpawnObjectProto message{.ObjectId = id, .PrefabId = prefab};
        message.TransformData = Shim::TransformDataProto{};
        message.TransformData->Position = Shim::Vector3Proto{.X = 1, .Y = 0, .Z = 2};
        return ToBytes(Encoding::ToBase64(message.ToBytes()));
    };

    set("!ARObject-1", spawn("one", "cube"));
    EXPECT_EQ(TakeErrors("Got a spawn message, but have not loaded a manifest"), 1);
    // The spawn that came before the manifest is not kept, so the key has to be set again to take
    // effect.
    spawner.LoadPrefabManifest(manifest);
    // This move arrives before its object exists. The spawner holds it and applies it at the
    // spawn, so the object stands at (5, 0, 5) and not at the (1, 0, 2) of its spawn message.
    Shim::ClientUpdateObjectPositionProto early{.ObjectId = "one"};
    early.TransformData = Shim::TransformDataProto{};
    early.TransformData->Position = Shim::Vector3Proto{.X = 5, .Y = 0, .Z = 5};
    networking.DataReceivedFromArm(
        {.Tag = MirelleServerTags::UpdateObjectPositionServerTag,
         .Data = std::make_shared<const Bytes>(ToBytes(Encoding::ToBase64(early.ToBytes())))});
    set("!ARObject-1", spawn("one", "cube"));
    ASSERT_TRUE(spawner.Find("one"));
    EXPECT_EQ(spawner.Find("one")->GetTransform().Position(), (Vector3{5, 0, 5})) << "the move that came first";
    set("!ARObject-1", spawn("one", "cube"));
    EXPECT_EQ(TakeErrors("Object of id one has already been spawned"), 1);
    set("!ARObject-2", spawn("two", "sphere"));
    EXPECT_EQ(TakeErrors("Manifest does not contain prefab with ID: sphere"), 1);
    set("Score", spawn("three", "cube"));
    EXPECT_FALSE(spawner.Find("three")) << "not an object's key";

    // Taken before the removal, as this reference shows whether the object itself is destroyed.
    // The removing value is a single zero byte and names no id, so the spawner has to know which
    // object the key "!ARObject-1" made.
    const Ref<SceneObject> one = spawner.Find("one");
    set("!ARObject-1", Bytes{0});
    RunFrames();
    EXPECT_FALSE(one);
    EXPECT_THROW(set("!ARObject-3", ToBytes("not Base64!")), FormatError);
}

TEST_F(ARComponentsTest, TheMockBackendSpawnsMovesAndRemovesObjectsOnItsNetworkings)
{
    using namespace Veltrix::Ormek::Networking::Mirelle;
    MockMultipeerNetworking networking({});
    KVServerAuthoritativeSpawner spawner(&networking);
    const auto manifest = std::make_shared<AddressablePrefabManifest>();
    manifest->RegisterPrefab("cube", SceneObject::CreateTemplate("Cube"));
    spawner.LoadPrefabManifest(manifest);
    const auto backend = Make<AR::EditorMocks::EditorMockMirelle>(R"({"EditorMockMirelle": {}})");
    AR::EditorMocks::EditorMultipeerNetworking real({});
    // Just mock sessions can be registered. The refusal is logged and adds no router, which leaves
    // a count of 1 after the next call.
    backend->RegisterNetworking(&real);
    EXPECT_EQ(TakeErrors("Cannot register networking sessions that are not mock sessions"), 1);
    backend->RegisterNetworking(&networking);
    EXPECT_EQ(backend->Mock().RouterCount(), 1u);

    // Messages from the mock backend arrive within the call, so the results are checked without
    // running frames.
    backend->InvokeSpawnObject("cube", "one", {1, 0, 2}, {0, 90, 0});
    ASSERT_TRUE(spawner.Find("one"));
    EXPECT_EQ(spawner.Find("one")->GetTransform().Position(), (Vector3{1, 0, 2}));
    backend->InvokeUpdateObjectPos("one", {3, 0, 4}, {});
    EXPECT_EQ(spawner.Find("one")->GetTransform().Position(), (Vector3{3, 0, 4}));
    backend->InvokeDespawnObject("one");
    EXPECT_FALSE(spawner.Find("one"));
    // The removal has to forget the id as well, or this would count as a second spawn of an
    // existing object.
    backend->InvokeSpawnObject("cube", "one", {0, 0, 1}, {});
    EXPECT_TRUE(spawner.Find("one")) << "a removed id spawns again";

    std::vector<uint32_t> statuses;
    networking.SessionStatusReceivedFromArm += Unowned([&](uint32_t status) { statuses.push_back(status); });
    backend->InvokeStartSessionMessage();
    EXPECT_EQ(statuses, std::vector<uint32_t>{0});
    networking.SendDataToArm(7, ToBytes("hi"));
    EXPECT_EQ(TakeLog(LogLevel::Info, "with tag 7 and 2 bytes"), 1);

    // After this the backend still accepts the call to remove the object, but the message no
    // longer reaches the spawner.
    backend->UnregisterNetworking(&networking);
    backend->InvokeDespawnObject("one");
    EXPECT_TRUE(spawner.Find("one")) << "an unregistered networking hears nothing";
    spawner.Dispose();
}

} // namespace
} // namespace Tavro
