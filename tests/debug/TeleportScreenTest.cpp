/*
 * Drives the teleport screen with taps and drags and checks that the scroller's position, the
 * selected index and the stored place name agree. The fixture binds a store and four places, then
 * starts the container. Open presents the screen and keeps its scroller, so a test calls it before
 * using m_scroller or ExpectOnTheMark. The tests choose a place, let the list settle, call
 * Teleport and then read the stored name.
 */
#include "debug/location/DebugTeleportManager.h"
#include "debug/location/TeleportViewController.h"
#include "engine/input/Input.h"
#include "signals/DebugSignals.h"
#include "tests/ui/StageTest.h"
#include "ui/kit/driftel/DriftelScroller.h"

namespace Tavro {
namespace {

/// The teleporter's screen on its authored template, over the places that the game's content lists.
class TeleportScreenTest : public StageTest {
protected:
    TeleportScreenTest()
    {
        Container& container = GetContainer();
        // The store already exists here, because member initializers run before the constructor's
        // body.
        container.BindInstance(m_store);
        container
            .BindInstance(Content::Parse<DebugTeleportLocations>(R"({"$type": "DebugTeleportLocations",
            "m_defaultLocation": {"Name": "Home", "Latitude": 1, "Longitude": 1},
            "m_locations": [{"Name": "Home", "Latitude": 1, "Longitude": 1}, {"Name": "Pier", "Latitude": 2, "Longitude": 2},
                            {"Name": "Park", "Latitude": 3, "Longitude": 3}, {"Name": "Hill", "Latitude": 4, "Longitude": 4}]
        })"))
            .Queued();
        container.Bind<DebugTeleportManager>().InterfacesOnly().Eager();
        Bus().AddSignalDeclaration(SignalType::Of<DebugTeleportLocationDidChangeSignal>());
        StartContainer();
    }

    Ref<TeleportViewController> Open()
    {
        const auto screen = Window().Present<TeleportViewController>();
        // Waits out the fade, so that positions and taps are measured on a screen at rest.
        RunSeconds(FADE_SECONDS);
        m_scroller = screen->GetComponentInChildren<Nerin::DriftelScroller>();
        return screen;
    }

    Ref<SceneObject> CellOf(const TeleportViewController& screen, int index) const
    {
        for (const auto& cell : screen.GetComponentsInChildren<TeleportLocationCell>())
            if (cell->Index == index && cell->GetSceneObject().IsActiveInHierarchy())
                return cell->GetSceneObject();
        return {};
    }

    /// The cell stands where its place on the list's track puts it: the chosen one on the mark in the middle.
    void ExpectOnTheMark(const TeleportViewController& screen, int index) const
    {
        const Ref<SceneObject> cell = CellOf(screen, index);
        ASSERT_TRUE(cell);
        // Compares screen heights within one unit, which leaves room for rounding in the layout.
        EXPECT_NEAR(RectTransform::Of(*cell).ScreenRect().Center().y,
                    RectTransform::Of(m_scroller->GetSceneObject()).ScreenRect().Center().y, 1);
    }

    std::string Stored() const { return Resolve<IDebugTeleportManager>()->SelectedLocation().first; }

    Ref<DebugTeleportLocationDataStore> m_store = CreateComponent<DebugTeleportLocationDataStore>();
    Ref<Nerin::DriftelScroller> m_scroller;
};

TEST_F(TeleportScreenTest, ATapScrollsToThePlaceWithTheSnapAndTeleportsThere)
{
    const auto screen = Open();
    EXPECT_EQ(screen->SelectedLocationIndex(), 0) << "the stored place";
    ExpectOnTheMark(*screen, 0);

    Tap(*CellOf(*screen, 2));
    EXPECT_EQ(screen->SelectedLocationIndex(), 2);
    // Half the snap time must find the list strictly between 0 and 2; the full duration that
    // follows takes it past the end of the snap, so the position is then exactly 2.
    RunSeconds(m_scroller->SnapDuration() / 2);
    EXPECT_GT(m_scroller->Position(), 0) << m_scroller->SnapDuration();
    EXPECT_LT(m_scroller->Position(), 2) << "on its way, not there at once";
    RunSeconds(m_scroller->SnapDuration());
    EXPECT_FLOAT_EQ(m_scroller->Position(), 2);
    ExpectOnTheMark(*screen, 2);

    screen->Teleport();
    EXPECT_EQ(Stored(), "Park");
}

TEST_F(TeleportScreenTest, AListDraggedAndLetGoSelectsThePlaceItSettlesOn)
{
    const auto screen = Open();
    // Starts from the last place, index 3, so that the drag has places to move back through.
    Tap(*CellOf(*screen, 3));
    RunSeconds(m_scroller->SnapDuration());
    ASSERT_EQ(screen->SelectedLocationIndex(), 3);

    // Pulled down by about two cells, slowly enough not to fling.
    const Vector2 centre = RectTransform::Of(m_scroller->GetSceneObject()).ScreenRect().Center();
    InputFeed::TouchDown(centre);
    // Ten moves of 12 units, one a frame, end 120 below the centre, where the finger is also
    // lifted.
    for (int step = 1; step <= 10; ++step) {
        RunFrames();
        InputFeed::TouchMove(centre + Vector2{0, -12.0f * float(step)});
    }
    // The finger rests for three frames before it lifts, so the last movement is no longer recent
    // at the release.
    RunFrames(3);
    InputFeed::TouchUp(centre + Vector2{0, -120});
    RunSeconds(3);
    // The cast drops the fraction, so a list resting at 1.4 would give 1 and fail the next
    // comparison.
    const int settled = static_cast<int>(m_scroller->Position());
    EXPECT_FLOAT_EQ(m_scroller->Position(), float(settled)) << "snapped to a place";
    EXPECT_LT(settled, 3);
    EXPECT_EQ(screen->SelectedLocationIndex(), settled);
    ExpectOnTheMark(*screen, settled);

    screen->Teleport();
    // The outer parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_EQ(Stored(), (std::array{"Home", "Pier", "Park", "Hill"}[size_t(settled)]));
}

TEST_F(TeleportScreenTest, AStoredPlaceThatIsGoneShowsNoChoiceAndTeleportsNowhere)
{
    // Replaced before the screen opens, so the screen starts from a name that is not among the
    // four places.
    m_store->SetData(std::make_shared<DebugTeleportData>("Gone"));
    const auto screen = Open();
    EXPECT_EQ(screen->SelectedLocationIndex(), -1);
    screen->Teleport();
    // Read from the store itself: with no choice, index -1, Teleport must leave the old name in
    // place.
    EXPECT_EQ(m_store->Data()->SelectedLocationName, "Gone");
}

} // namespace
} // namespace Tavro
