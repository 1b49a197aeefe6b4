/*
 * Drives the ping manager, the pingable manager and a flat map in a test container and watches
 * pings as time is stepped by hand. A test adds pings through the manager, runs frames or seconds,
 * and reads back either the list of live pings or the counter of a spawned hidden object. Count
 * limit, lifetime and radii come from the JSON settings, until an update of the server settings
 * replaces the end radius of a manual ping. The equality test stands apart and compares plain ping
 * values without a container.
 */
#include "engine/content/Content.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "map/pings/MapPingManager.h"
#include "map/pings/MapPingables.h"
#include "map/settings/GlobalMapSettings.h"
#include "map/settings/MapSettings.h"
#include "tests/map/FlatMap.h"
#include "tests/support/ContainerTest.h"

namespace Tavro {
namespace {

/// A map object that hides until it is found, and counts how often it is shown.
class HiddenThing final : public Component, public IHiddenMapObject {
public:
    static void Describe(TypeBuilder<HiddenThing>& type) { type.NoMembers(); }
    bool IsInitialized() const override { return true; }
    void SetVisible(bool isVisible) override { shown += isVisible ? 1 : 0; }

    // Rises only on calls that show the object, so a second reveal by the same ping would read as
    // 2 and a call that hides it leaves no trace.
    int shown = 0;
};

/// Five pings at most; a manual one grows linearly from 0.5 to 25 m in 2 s, an automatic one is 5 m at once.
constexpr std::string_view SETTINGS = R"({"$type": "MapSettings", "m_maxActivePingCount": 3, "m_pingLifetimeSeconds": 2,
    "m_startPingRadius": 0.5, "m_endPingRadius": 25, "m_endAutoPingRadius": 5, "m_pingEase": {"m_type": "LinearIn"}})";

class MapPingTest : public Di::ContainerTest {
protected:
    // The settings, server values and map are bound before the container starts, and the manager
    // is resolved only after that, so a test can add pings straight away.
    void SetUp() override
    {
        Container& container = GetContainer();
        container.BindInstance(Content::Parse<MapSettings>(SETTINGS));
        container.BindInstance(server).WithInterfaces();
        container.BindInstance(map).WithInterfaces();
        container.Bind<MapPingManager>().WithInterfaces().Eager();
        container.Bind<MapPingableManager>().WithInterfaces().Eager();
        StartContainer();
        pings = Resolve<MapPingManager>();
    }

    // The position is set before the pingable is attached and told that it spawned. The one frame
    // at the end lets the new object settle before a test sends its first ping.
    Ref<HiddenThing> Spawn(Vector3 position)
    {
        const Ref<SceneObject> object = SceneObject::Create("Thing");
        object->GetTransform().SetPosition(position);
        const Ref<HiddenThing> thing = object->AddComponent<HiddenThing>();
        GetContainer().AddComponent<HiddenMapPingable>(*object)->OnSpawned("region");
        RunFrames(1);
        return thing;
    }

    Ref<GlobalMapSettings> server = GetContainer().Create<GlobalMapSettings>();
    Ref<FlatMap> map = GetContainer().Create<FlatMap>();
    Ref<MapPingManager> pings;
};

// Origins a millionth of a metre apart count as equal, while a centimetre, another type or one
// millisecond in the start time makes a different ping. Radius is no part of the identity: the
// first row has 7 against 1 and is still the same ping.
TEST(PingInfoTest, IsOnePingByKindStartAndOriginUpToARounding)
{
    const DateTime start = DateTime::FromUnixMilliseconds(1000);
    const PingInfo ping{.Type = PingType::Response, .StartTime = start, .Origin = {10, 0, -4}, .Radius = 1};
    const struct {
        PingInfo other;
        bool isSame;
    } cases[] = {
        {{.Type = PingType::Response, .StartTime = start, .Origin = {10.000001f, 0, -4}, .Radius = 7}, true},
        {{.Type = PingType::Response, .StartTime = start, .Origin = {10, 0, -3.999999f}}, true},
        {{.Type = PingType::Response, .StartTime = start, .Origin = {10.01f, 0, -4}}, false},
        {{.Type = PingType::Call, .StartTime = start, .Origin = {10, 0, -4}}, false},
        {{.Type = PingType::Response,
          .StartTime = start + Engine::Duration::FromMilliseconds(1),
          .Origin = {10, 0, -4}},
         false},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(ping == row.other, row.isSame) << row.other.Origin.x << " " << row.other.Origin.z;
        // Equal pings must hash alike or a hashed container would miss them. Unequal rows are not
        // checked, because two different pings may share a hash.
        if (row.isSame)
            EXPECT_EQ(PingInfoHash()(ping), PingInfoHash()(row.other));
    }
}

// Pings keep the order in which they were added, so index 0 is the manual one and index 1 the
// automatic one.
TEST_F(MapPingTest, AManualPingGrowsOverItsLifetimeAndAnAutomaticOneIsWholeAtOnce)
{
    pings->AddPing(PingType::Response, {}, PingActivationType::Manual);
    pings->AddPing(PingType::Response, {}, PingActivationType::Auto);
    RunFrames(1);
    ASSERT_EQ(pings->Pings().size(), 2u);
    EXPECT_FLOAT_EQ(pings->Pings()[1].Radius, 5);
    EXPECT_EQ(pings->Pings()[1].ElapsedPercent, 1);
    RunFrames(1);
    ASSERT_EQ(pings->Pings().size(), 1u) << "an automatic ping lives one update";

    // Two frames have gone by already, so this brings the manual ping to 1 s of its 2 s: half its
    // life, and a radius of 0.5 + 24.5 / 2 = 12.75 m.
    RunSeconds(1 - 2 * Time::DeltaTime());
    EXPECT_NEAR(pings->Pings()[0].ElapsedPercent, 0.5f, 0.01f);
    EXPECT_NEAR(pings->Pings()[0].Radius, 0.5f + 24.5f / 2, 0.2f);
    // The ping is now about 2.1 s old, past its lifetime of 2 s.
    RunSeconds(1.1);
    EXPECT_TRUE(pings->Pings().empty());

    // With 100 m from the server in place of the 25 m of the settings, the radius at half life is
    // 0.5 + 99.5 / 2 = 50.25 m. It grows by nearly 50 m a second, so the tolerance is wider than
    // above.
    Protos::Settings::MapGlobalSettingsProto fromServer;
    fromServer.ClientInteractionDistancePingMeters = 100;
    server->Update(fromServer);
    pings->AddPing(PingType::Response, {}, PingActivationType::Manual);
    RunSeconds(1);
    EXPECT_NEAR(pings->Pings()[0].Radius, 0.5f + 99.5f / 2, 1) << "the server's distance is the end";
}

TEST_F(MapPingTest, PingsBeyondTheMostAreDropped)
{
    // The origins lie a metre apart, which keeps the five pings unequal, so the 3 that remain come
    // from the limit. No frame is run, so the limit has to hold as soon as pings are added.
    for (int i = 0; i < 5; ++i)
        pings->AddPing(PingType::Response, {float(i), 0, 0}, PingActivationType::Manual);
    EXPECT_EQ(pings->Pings().size(), 3u);
}

// A manual ping ends at 25 m, so it passes the object at 3 m after about 0.2 s and does not get to
// the one at 50 m. Each wait of 2.5 s outlasts the 2 s lifetime, so one ping is gone before the
// next is added.
TEST_F(MapPingTest, AHiddenObjectIsToldOnceByEachResponsePingThatReachesIt)
{
    const Ref<HiddenThing> near = Spawn({3, 0, 0});
    const Ref<HiddenThing> far = Spawn({50, 0, 0});

    pings->AddPing(PingType::Call, {}, PingActivationType::Manual);
    RunSeconds(2.5);
    EXPECT_EQ(near->shown, 0) << "only responses reveal";

    pings->AddPing(PingType::Response, {}, PingActivationType::Manual);
    RunSeconds(2.5);
    EXPECT_EQ(near->shown, 1) << "once, however long the ping covers it";
    EXPECT_EQ(far->shown, 0);

    // Only the pingable is told of the despawn; the object itself stays, so its counter can still
    // be read afterwards.
    near->GetComponent<HiddenMapPingable>()->OnDespawned();
    pings->AddPing(PingType::Response, {}, PingActivationType::Manual);
    RunSeconds(2.5);
    EXPECT_EQ(near->shown, 1) << "a despawned object hears no more pings";
    EXPECT_EQ(Resolve<MapPingableManager>()->PingableCount(), 1u);
}

} // namespace
} // namespace Tavro
