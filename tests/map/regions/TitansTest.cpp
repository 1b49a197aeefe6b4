/*
 * Runs the titans against a server clock set by hand and checks what they announce, how a tap
 * names a titan and which regions are registered as holding one. Regions are built as map objects
 * whose path node tells when the titan stops there. A region goes over the bus to MapVivurManager,
 * and FrameAt then sets the time and runs one update, in which states change and models are asked
 * for. The register of regions and the tap handler are driven by direct calls and need no frames.
 */
#include "ar/api/CombinerSignals.h"
#include "engine/content/Content.h"
#include "engine/scene/SceneObject.h"
#include "map/regions/titans/MapVivurManager.h"
#include "protocol/path/Path.h"
#include "protocol/vivur/Vivur.h"
#include "tests/map/FlatMap.h"
#include "tests/map/regions/Cells.h"
#include "tests/map/regions/ServerClock.h"
#include "tests/support/SignalTest.h"

namespace Tavro {
namespace {

using Corvane::SharedProtos::Map::ClientGameRegionMapObjectProto;
using Corvane::SharedProtos::Map::ClientMapObjectProto;
using Corvane::SharedProtos::Map::VivurMapObjectProto;

// The times in these tests are counted from this moment, in seconds or minutes.
const DateTime NOON = DateTime(2026, 6, 1, 12);
constexpr int64_t TITAN = 400;

/// Each titan's walking model is a bare walking object, so that it can be placed and engaged.
class BareModels final : public MapPatrolCharacterObjectFactory {
public:
    // Nothing is awaited here, so the model is there within the same frame that asks for it. The
    // first test relies on this when it looks for the model right after the frame that made the
    // titan active.
    Task<Ref<MapPatrolCharacterObject>> Create(Protos::Common::Character, int64_t id) override
    {
        const auto object = SceneObject::Create("Titan")->AddComponent<MapPatrolCharacterObject>();
        // The object is given its id before it is handed over, so the caller never sees one
        // without it.
        object->Initialize(id);
        co_return object;
    }
};

/// The titans' two state signals in the order they came.
struct TitanSignals final : ISignalListener<VivurStateDidChangeSignal>,
                            ISignalListener<VivurInteractabilityDidChangeSignal> {
    void OnSignalFired(const VivurStateDidChangeSignal& signal) override
    {
        heard.push_back(signal.IsActive ? "active" : "inactive");
    }
    void OnSignalFired(const VivurInteractabilityDidChangeSignal& signal) override
    {
        heard.push_back(signal.IsInteractable ? "engageable" : "not engageable");
    }

    // Both kinds of signal go into one list, since two separate lists could not show which of them
    // came first.
    std::vector<std::string> heard;
};

/// A region of the route of a titan that walks from a minute past noon until one, with its stop there from `start`
/// to `end` seconds past noon.
std::shared_ptr<const ClientMapObjectProto> Stop(const std::string& region, int32_t index, double start, double end)
{
    // The path's own start and end are fixed and only the stop's window varies, so a stop can be
    // open while the path is not running. A stop from 60 to 4000 outlasts the path, which ends at
    // 3600.
    Protos::Vivur::ClientVivurInfoProto info{.VivurId = TITAN,
                                             .VivurStartMs = NOON.AddMinutes(1).ToUnixMilliseconds(),
                                             .VivurEndMs = NOON.AddHours(1).ToUnixMilliseconds()};
    // The stop closes and ends at the same moment, so there is no spell in which it is closed but
    // not yet over.
    info.PathNode = Protos::Path::PathNodeProto{.PathNodeIndex = index,
                                                .StartTimeMs = NOON.AddSeconds(start).ToUnixMilliseconds(),
                                                .ClosingTimeMs = NOON.AddSeconds(end).ToUnixMilliseconds(),
                                                .EndTimeMs = NOON.AddSeconds(end).ToUnixMilliseconds(),
                                                .AllowInteraction = true};
    auto proto = std::make_shared<ClientMapObjectProto>(ClientMapObjectProto{.Id = region});
    proto->SetGameRegion(ClientGameRegionMapObjectProto{.Vivur = VivurMapObjectProto{.VivurInfo = info}});
    return proto;
}

class TitansTest : public SignalTest {
protected:
    void SetUp() override
    {
        Container& container = GetContainer();
        container.BindInstance(GetContainer().Create<FlatMap>()).WithInterfaces();
        container.BindInstance(GetContainer().Create<Cells>()).WithInterfaces();
        container.Bind<BareModels>().As<MapPatrolCharacterObjectFactory>();
        container.Bind<MapVivurCharacterDataFactoryImpl>().As<MapVivurCharacterDataFactory>();
        // The test keeps the very object it binds, so a location added later changes what the
        // register reads.
        container.BindInstance(locations);
        Declare<MapRegionDidUpdateSignal, MapRegionWillUpdateSignal, CombatDidFinishSignal,
                VivurCombatPlayersDidWinSignal, VivurCombatPlayersDidLoseSignal, WorldOffsetDidUpdateSignal,
                VivurStateDidChangeSignal, VivurInteractabilityDidChangeSignal, VivurWillDespawnSignal,
                VivurDidSelectSignal>();
        StartContainer();
        // The listener is made before the manager, so it is there for the manager's first signal.
        signals = GetContainer().Create<TitanSignals>();
        titans = CreateComponent<MapVivurManager>();
        registry = GetContainer().Create<MapRegionVivurManager>();
    }

    /// One frame of the titans at that many seconds past noon.
    void FrameAt(double seconds)
    {
        // The time has to be set before the update, which judges the path and the stop by the
        // server's clock.
        ServerTime::SetUTCNow(NOON.AddSeconds(seconds));
        titans->UpdatePatrols();
    }

    // Set when the fixture is built, which is before SetUp, and reset when the fixture is
    // destroyed, so a failed test does not leave its time behind.
    ServerClock clock{NOON};

    Ref<VivurLocations> locations =
        Content::Parse<VivurLocations>(R"({"$type": "VivurLocations", "m_VivurRegionIDs": []})");
    Ref<TitanSignals> signals;
    Ref<MapVivurManager> titans;
    Ref<MapRegionVivurManager> registry;
};

TEST_F(TitansTest, ATitanSaysItIsActiveBeforeItCanBeEngagedAndOnlyOnChanges)
{
    // Its stop stays open beyond the end of its path.
    Bus().Fire(MapRegionDidUpdateSignal{MapRegionUpdateType::Added, Stop("A", 0, 60, 4000)});
    FrameAt(30);
    EXPECT_TRUE(signals->heard.empty()) << "before its path starts";

    // Its stop is open from its first active frame, but it is engageable only once its model stands somewhere.
    FrameAt(90);
    EXPECT_EQ(signals->heard, std::vector<std::string>{"active"});
    ASSERT_NE(titans->TryGetPatrol(TITAN)->MapPatrolCharacterObject(), nullptr) << "its model came with the change";
    // Two further frames add a single "engageable" and no second "active": a state that merely
    // holds is not announced again.
    FrameAt(91);
    FrameAt(92);
    EXPECT_EQ(signals->heard, (std::vector<std::string>{"active", "engageable"}));

    FrameAt(3600); // the last moment of its path, before it counts as expired
    // The stop itself is open until 4000, so it is the end of the path at 3600 that ends both
    // states.
    EXPECT_EQ(signals->heard, (std::vector<std::string>{"active", "engageable", "inactive", "not engageable"}))
        << "within one frame the state comes first";
}

TEST_F(TitansTest, ATapOnATitanNamesItOnlyWhenItsObjectKnowsTheTitan)
{
    const std::vector<VivurDidSelectSignal>& selected = Record<VivurDidSelectSignal>();
    // Builds the object from the content, gives its walking object the titan's id if it has one,
    // and taps it at a fixed point. The id is set before the tap because the handler takes it from
    // there.
    const auto tapped = [](std::string_view content) {
        const auto handler = GetContainer().Instantiate(Content::Parse<VivurSelectionHandler>(content));
        if (const auto object = handler->GetComponent<MapPatrolCharacterObject>())
            object->Initialize(TITAN);
        handler->OnSelected({1, 0, 1});
    };
    tapped(R"({"VivurSelectionHandler": {}, "MapPatrolCharacterObject": {}})");
    EXPECT_TRUE(selected.empty()) << "no titan set on the handler";
    // The "." refers to the object itself, so the handler now finds the walking object beside it.
    // The first content had the same component but no reference to it.
    tapped(R"({"VivurSelectionHandler": {"m_vivur": "."}, "MapPatrolCharacterObject": {}})");
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected.front().VivurId, TITAN);
}

TEST_F(TitansTest, OnlyAListedRegionThatIsAddedHoldsATitan)
{
    // Calls the register directly and not over the bus. The stop's times are the same for each
    // region, as only the kind of update and the region's id matter here.
    const auto update = [this](MapRegionUpdateType type, const std::string& region) {
        registry->OnSignalFired(MapRegionWillUpdateSignal{type, Stop(region, 0, 0, 60)});
    };
    // The list is still empty at this point. A region added now must not be registered, so an
    // empty list does not mean that each region qualifies.
    update(MapRegionUpdateType::Added, "A");
    EXPECT_FALSE(locations->IsVivurLocation("A"));
    EXPECT_FALSE(registry->RegionContainsVivur("A")) << "an empty list holds no titan's region";

    locations->AddLocation("A");
    locations->AddLocation("B");
    update(MapRegionUpdateType::Updated, "B");
    EXPECT_FALSE(registry->RegionContainsVivur("B")) << "only an added region is registered";
    // B is listed and added, while C is added but not listed, so only B meets both conditions.
    update(MapRegionUpdateType::Added, "B");
    update(MapRegionUpdateType::Added, "C");
    EXPECT_TRUE(registry->RegionContainsVivur("B"));
    EXPECT_FALSE(registry->RegionContainsVivur("C")) << "not on the list";
    // B stays on the list of locations, so it is the removal alone that takes it out of the
    // register.
    update(MapRegionUpdateType::Removed, "B");
    EXPECT_FALSE(registry->RegionContainsVivur("B"));
}

} // namespace
} // namespace Tavro
