/*
 * Checks how a far region is viewed beside the player's own map. One fixture runs a
 * RemoteRegionManager over a small region template: a view is started, refused a rival, stopped
 * and started again, while two togglers and the recorded toggle signals show what the manager
 * announced. The other builds a far container under the player's one, lets the installer set it up
 * and fires signals on both sides. A listener in each container writes down what reaches it, so
 * the two lists show which signals crossed.
 */
#include "di/Context.h"
#include "engine/content/Content.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "map/api/regions/MapRegionUpdateType.h"
#include "map/api/regions/RegionState.h"
#include "map/regions/remote/RemoteRegionInstaller.h"
#include "map/regions/remote/RemoteRegionManager.h"
#include "map/regions/remote/RemoteRegionViewController.h"
#include "protocol/map/MapObjectDetails.h"
#include "signals/MapSignals.h"
#include "tests/support/SignalTest.h"

namespace Tavro {
namespace {

using Corvane::SharedProtos::Map::ClientMapObjectDetailsProto;

// A far region that only tells which region its container was given.
constexpr std::string_view REGION = R"({"ObjectContext": {}, "children": {"Inside": {}}})";

class RemoteRegionTest : public SignalTest {
protected:
    void SetUp() override
    {
        Content::AddFile("tests/FarRegion.json", REGION);
        parent = SceneObject::Create("Far");
        parent->GetTransform().SetPosition({0, 0, -500});
        Container& container = GetContainer();
        // Declared by hand, as this fixture runs no installer that would do it.
        DeclareSignals<RemoteRegionViewDidToggleSignal>(container);
        container.Bind<RemoteRegionManager>().WithInterfaces().AsOwnClass();
        // The template and the parent's transform are bound for the factory alone, so nothing else
        // that asks the container for such a type is handed these two.
        container.BindInstance(Content::Load<SceneObject>("tests/FarRegion")).OnlyFor<RemoteRegionFactory>();
        container.BindInstance(Ref(&parent->GetTransform())).OnlyFor<RemoteRegionFactory>();
        container.Bind<RemoteRegionFactory>();
        // Recording begins before the container starts, so the list holds the toggles from the
        // very first one.
        toggles = &Record<RemoteRegionViewDidToggleSignal>();
        StartContainer();
        manager = Resolve<RemoteRegionManager>();
        // The first toggler keeps its default and is switched off during a remote view. The second
        // turns the default round and is switched on only during one. Together they show both
        // directions of each change.
        hidden = Toggler(R"({"RemoteRegionViewObjectToggler": {}})");
        shown = Toggler(R"({"RemoteRegionViewObjectToggler": {"m_hideInRemoteView": false}})");
        // The new togglers get a frame before a test reads whether their objects are active.
        RunFrames(1);
    }

    static Ref<RemoteRegionViewObjectToggler> Toggler(std::string_view content)
    {
        return GetContainer()
            .Instantiate(Content::Parse<SceneObject>(content))
            ->GetComponent<RemoteRegionViewObjectToggler>();
    }

    static RegionDetails Details(const std::string& regionID)
    {
        // The title only repeats the id, as the tests here tell regions apart by id.
        return RegionDetails(ClientMapObjectDetailsProto{.Id = regionID, .Title = regionID});
    }

    /// The region its own container was given, or empty.
    std::string RegionInside(const std::string& regionID) const
    {
        // Goes from the region's object to the context on it and asks that context's own
        // container, not the test's, so the answer proves what was passed into the region. A
        // missing object or context gives a text that matches no id used here.
        const Ref<SceneObject> object = manager->RemoteRegionObject(regionID);
        const Ref<Container> container = object ? Di::Contexts::Of(*object) : nullptr;
        return container ? container->Resolve<RegionDetails>().RegionID : "";
    }

    Ref<SceneObject> parent;
    Ref<RemoteRegionManager> manager;
    Ref<RemoteRegionViewObjectToggler> hidden;
    Ref<RemoteRegionViewObjectToggler> shown;
    // Points at the list that Record keeps filling, so it is read at the end of a test without
    // being fetched again.
    std::vector<RemoteRegionViewDidToggleSignal>* toggles = nullptr;
};

TEST_F(RemoteRegionTest, OneRegionIsViewedAtATimeAndIsBuiltAnewEachTime)
{
    EXPECT_TRUE(hidden->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(shown->GetSceneObject().IsActiveSelf());

    manager->StartRemoteView(Details("far"));
    ASSERT_TRUE(manager->IsViewingRemoteRegion());
    // Kept beyond the stop on purpose: the handle tests false once its object is destroyed, which
    // is how the removal is seen further down.
    const Ref<SceneObject> first = manager->RemoteRegionObject("far");
    ASSERT_TRUE(first);
    EXPECT_EQ(RegionInside("far"), "far");
    EXPECT_EQ(&first->GetTransform().Parent().Get()->GetSceneObject(), parent.Get());
    // The world position equals the parent's, so the region's root lies at the parent's origin
    // with no offset of its own.
    EXPECT_EQ(first->GetTransform().Position(), Vector3(0, 0, -500));
    EXPECT_FALSE(hidden->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(shown->GetSceneObject().IsActiveSelf());

    // A second region waits until the first is closed.
    manager->StartRemoteView(Details("other"));
    // The refused start is logged once and leaves the first view as it was: "far" is still the
    // current region and no object was built for "other".
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Failed to start remote region view: already viewing region `far`"), 1);
    EXPECT_EQ(manager->CurrentViewedRegion()->RegionID, "far");
    EXPECT_FALSE(manager->RemoteRegionObject("other"));

    manager->StopRemoteView();
    manager->StopRemoteView(); // nothing is viewed any more
    // The object is gone only after a frame, so one has to pass before the old handle is tested.
    RunFrames(1);
    EXPECT_FALSE(first);
    EXPECT_FALSE(manager->IsViewingRemoteRegion());
    EXPECT_TRUE(hidden->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(shown->GetSceneObject().IsActiveSelf());

    manager->StartRemoteView(Details("far"));
    EXPECT_TRUE(manager->RemoteRegionObject("far"));
    EXPECT_EQ(RegionInside("far"), "far");
    // Five calls were made but three signals came: the start of "other" was refused and the second
    // stop found nothing to stop. The start, stop and start that took effect give true, false,
    // true.
    ASSERT_EQ(toggles->size(), 3U);
    EXPECT_TRUE((*toggles)[0].IsActive);
    EXPECT_FALSE((*toggles)[1].IsActive);
    EXPECT_TRUE((*toggles)[2].IsActive);
}

/// Writes down, by name, each of the region and player signals it hears.
struct RegionEar final : ISignalListener<MapRegionStateDidChangeSignal>,
                         ISignalListener<MapRegionBlockedStatusDidChangeSignal>,
                         ISignalListener<MapRegionWillUpdateSignal>,
                         ISignalListener<PlayerAvatarDidEnterRegionSignal>,
                         ISignalListener<DidSelectBuddyBotSignal>,
                         ISignalListener<PatrolDidSelectSignal> {
    void OnSignalFired(const MapRegionStateDidChangeSignal&) override { heard.emplace_back("state"); }
    void OnSignalFired(const MapRegionBlockedStatusDidChangeSignal&) override { heard.emplace_back("blocked"); }
    void OnSignalFired(const MapRegionWillUpdateSignal&) override { heard.emplace_back("update"); }
    void OnSignalFired(const PlayerAvatarDidEnterRegionSignal&) override { heard.emplace_back("enter"); }
    void OnSignalFired(const DidSelectBuddyBotSignal&) override { heard.emplace_back("buddy"); }
    void OnSignalFired(const PatrolDidSelectSignal&) override { heard.emplace_back("patrol"); }

    // Kept in order of arrival and with repeats, so comparing the whole list also rules out a
    // signal that is heard twice.
    std::vector<std::string> heard;
};

class RemoteRegionSignalsTest : public SignalTest {};

TEST_F(RemoteRegionSignalsTest, AFarRegionAndThePlayersMapDoNotHearEachOther)
{
    // Declared in the player's container alone; what the far container carries is then up to the
    // installer, which is what this test is about.
    DeclareSignals<MapRegionStateDidChangeSignal, MapRegionBlockedStatusDidChangeSignal, MapRegionWillUpdateSignal,
                   PlayerAvatarDidEnterRegionSignal, DidSelectBuddyBotSignal, PatrolDidSelectSignal>(GetContainer());
    const Ref<SceneObject> root = SceneObject::Create("FarRegion");
    Container far(&GetContainer());
    // The installer is called directly and before anything is made in or resolved from the far
    // container, so the listener and the bus below get its bindings.
    root->AddComponent<RemoteRegionInstaller>()->InstallBindings(far);
    // Both listeners are of one type and differ only in the container that made them, so a
    // difference between their lists comes from the containers.
    const auto main = GetContainer().Make<RegionEar>();
    const auto inside = far.Make<RegionEar>();
    const Ref<SignalBus> farBus = far.Resolve<SignalBus>();

    // The far region's own states, blocks and updates stay inside it.
    farBus->Fire(MapRegionStateDidChangeSignal{.RegionID = "far", .CurrentState = RegionState::Revealed});
    farBus->Fire(MapRegionBlockedStatusDidChangeSignal{.RegionID = "far", .IsBlockedByCharacter = true});
    farBus->Fire(MapRegionWillUpdateSignal{.UpdateType = MapRegionUpdateType::Added});
    // The player's avatar, buddy and patrol are the player's map's alone.
    Bus().Fire(PlayerAvatarDidEnterRegionSignal{.RegionID = "home"});
    Bus().Fire(DidSelectBuddyBotSignal{});
    Bus().Fire(PatrolDidSelectSignal{.PatrolId = 7});
    // The same type as the first signal on the far bus. Its place at the end of the player's list
    // shows that it is this one, since the far region's was fired before the others.
    Bus().Fire(MapRegionStateDidChangeSignal{.RegionID = "home"});

    // Three signals were fired on the far bus and four on the player's. Had one of them crossed,
    // its name would stand in both lists.
    EXPECT_EQ(inside->heard, (std::vector<std::string>{"state", "blocked", "update"}));
    EXPECT_EQ(main->heard, (std::vector<std::string>{"enter", "buddy", "patrol", "state"}));
}

} // namespace
} // namespace Tavro
