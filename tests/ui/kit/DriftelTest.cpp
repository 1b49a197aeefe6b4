/*
 * Checks the track, scroller and grid behind the recycling lists with classes over int whose items
 * equal their indices. The track places a few cells by percent, the scroller turns drags, flings
 * and jumps into a position counted in items, and the grid lays out rows of cells on top of both.
 * The scroller tests use ten items, so 0 to 9 is the range that positions are clamped to or
 * wrapped round.
 */
#include "tests/engine/ui/UiTest.h"
#include "ui/kit/driftel/DriftelGridView.h"

#include <numeric>

namespace Nerin {

namespace {

using testing::ElementsAre;

std::vector<int> Numbers(size_t count)
{
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

class KitTrackCell : public DriftelCell<int> {
public:
    static void Describe(TypeBuilder<KitTrackCell>& type) { type.NoMembers(); }
    // Counts fills, so a test can tell a cell that was merely moved from one that was given
    // another item.
    void UpdateContent(const int&) override { ++fills; }
    // Rounds to whole percent so that the track can be compared as text: 0.45 becomes 45.
    void UpdatePosition(float position) override { percent = Math::RoundToInt(position * 100); }

    int fills = 0;
    int percent = 0;
};

class KitTrack : public DriftelScrollView<int> {
public:
    static void Describe(TypeBuilder<KitTrack>& type) { type.Field<&KitTrack::cell>(); }
    Ref<SceneObject> CellPrefab() const override { return cell; }

    using DriftelScrollView::UpdateContents;
    using DriftelScrollView::UpdatePosition;

    Ref<SceneObject> cell;
};

class KitGridCell : public DriftelGridViewCell<int> {
public:
    static void Describe(TypeBuilder<KitGridCell>& type) { type.NoMembers(); }
    void UpdateContent(const int& shown) override { item = shown; }

    // -1 is no item, so a cell that was never filled can't be found by PlaceOf.
    int item = -1;
};

class KitGrid : public DriftelGridView<int> {
public:
    static void Describe(TypeBuilder<KitGrid>& type) { type.Field<&KitGrid::cell>(); }
    void SetupCellTemplate() override { Setup(*cell); }

    using DriftelGridView::JumpTo;

    Ref<KitGridCell> cell;
};

class DriftelTest : public UiTest {
protected:
    /// Of ten items, over 400 pixels.
    DriftelScroller& ShowScroller(std::string_view fields = "")
    {
        // Doubled braces come out as single ones. The fields land inside DriftelScroller, and an
        // empty string leaves its defaults.
        Show(fmt::format(R"("List": {{"RectTransform": {{"size": [400, 400]}}, "DriftelScroller": {{{}}}}})", fields));
        DriftelScroller& scroller = Get<DriftelScroller>("List");
        scroller.SetTotalCount(10);
        scroller.OnSelectionChanged(Unowned([this](int index) { m_selected.push_back(index); }));
        // Drops what was reported during the setup or by an earlier scroller, as some tests call
        // this more than once.
        m_selected.clear();
        return scroller;
    }

    // Four columns fit: 4 * 100 + 3 * 10 = 430 of 440. Their centres lie at -165, -55, 55 and 165
    // from the middle, and rows are 100 apart. Snapping is off so that a position between rows
    // stays put.
    KitGrid& ShowGrid(size_t items)
    {
        Show(R"("List": {"RectTransform": {"size": [440, 400]},
            "DriftelScroller": {"m_snap": {"Enable": false}, "m_scrollbar": "Bar"},
            "KitGrid": {"m_startAxisSpacing": 10, "cell": {"KitGridCell": {}, "RectTransform": {"size": [100, 100]}}}},
            "Bar": {"Scrollbar": {}, "RectTransform": {"anchor": "Right", "size": [10, 0]}})");
        Get<KitGrid>("List").UpdateContents(Numbers(items));
        return Get<KitGrid>("List");
    }

    std::optional<Vector2> PlaceOf(int item) const
    {
        for (const auto& cell : At("List").GetComponentsInChildren<KitGridCell>()) {
            // Relative to the middle of the list, with y pointing up, and rounded so that places
            // compare exactly.
            const Vector2 place = cell->GetTransform().Position().XY() - Middle("List");
            if (cell->item == item)
                return Vector2{Math::Round(place.x), Math::Round(place.y)};
        }
        return std::nullopt;
    }

    /// Each visible cell's index and place on the track.
    std::string Track() const
    {
        std::string track;
        for (const auto& cell : At("List").GetComponentsInChildren<KitTrackCell>())
            track += fmt::format("{}@{} ", cell->Index, cell->percent);
        return track;
    }

    std::vector<int> m_selected;
};

TEST_F(DriftelTest, AFewCellsCoverTheTrackAndAreFilledOnlyWhenTheirItemChanges)
{
    Show(R"("List": {"KitTrack": {"cell": {"KitTrackCell": {}}}})");
    KitTrack& track = Get<KitTrack>("List");
    // The position is set before there are items, and has to be kept until they arrive: item 3
    // then sits at 50.
    track.UpdatePosition(3);
    track.UpdateContents(Numbers(1000));
    EXPECT_EQ(Track(), "1@10 2@30 3@50 4@70 5@90 ");
    // Cells are 20 percent apart, so moving on by 1.25 items shifts them by 25. Item 4 goes from
    // 70 to 45, and item 1 leaves at the low end while 6 enters at the high one.
    track.UpdatePosition(4.25f);
    EXPECT_EQ(Track(), "2@5 3@25 4@45 5@65 6@85 ");

    // Passing true includes inactive cells, so five is the whole pool. The front cell kept its
    // item and was filled once. The back one was refilled when it came round.
    const auto cells = At("List").GetComponentsInChildren<KitTrackCell>(true);
    EXPECT_EQ(cells.size(), 5u);
    EXPECT_EQ(cells.front()->fills, 1);
    EXPECT_EQ(cells.back()->fills, 2);
    track.UpdateContents({});
    EXPECT_EQ(Track(), "");

    Show(R"("List": {"KitTrack": {"m_loop": true, "cell": {"KitTrackCell": {}}}})");
    // Looping repeats three items over five cells: around item 0 in the middle come 1 and 2 on
    // either side.
    Get<KitTrack>("List").UpdateContents(Numbers(3));
    EXPECT_EQ(Track(), "1@10 2@30 0@50 1@70 2@90 ");

    // A template without the cell is told once, and leaves no copy behind however often the list moves.
    Show(R"("List": {"KitTrack": {"cell": {}}})");
    KitTrack& cellless = Get<KitTrack>("List");
    cellless.UpdateContents(Numbers(3));
    cellless.UpdatePosition(1.5f);
    EXPECT_EQ(TakeErrors("DriftelCell<int, Nerin.NullContext> component not found in"), 1);
    EXPECT_EQ(At("List").GetTransform().ChildCount(), 0);
}

TEST_F(DriftelTest, ScrollingToAnItemKeepsToTheRangeOrTakesTheShortWayRound)
{
    // With ten items, going from 1 to 9 is 8 steps forward or 2 back, so an unrestricted scroll
    // ends at -1, which is item 9. Elastic and Clamped hold 12 to 9. At once, -0.75 wraps to 9.25
    // and selects 9, while -0.4 wraps to 9.6, rounds to 10 and selects 0.
    const struct {
        const char* movement;
        float from, to, duration, end;
        int selected;
    } cases[] = {{"Unrestricted", 1, 9, 0.2f, -1, 9},
                 {"Elastic", 3, 12, 0.2f, 9, 9},
                 {"Unrestricted", 0, -0.75f, 0, 9.25f, 9},
                 // At once: a wrapped position near the start names the first item, and a range that does not wrap ends
                 // at its last item as the animated scroll does.
                 {"Unrestricted", 0, -0.4f, 0, 9.6f, 0},
                 {"Elastic", 3, 12, 0, 9, 9},
                 {"Clamped", 3, 12, 0, 9, 9}};
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} to {} in {} s", each.movement, each.to, each.duration));
        DriftelScroller& scroller = ShowScroller(fmt::format(R"("m_scrollMovementType": "{}")", each.movement));
        int completions = 0;
        scroller.SetPosition(each.from);
        scroller.ScrollTo(each.to, each.duration, Unowned([&] { ++completions; }));
        // The selection is reported when the scroll starts, before any time has passed.
        EXPECT_THAT(m_selected, ElementsAre(each.selected));
        RunSeconds(0.3);
        EXPECT_FLOAT_EQ(scroller.Position(), each.end);
        // The completion runs exactly once, also when the duration is 0.
        EXPECT_EQ(completions, 1);
    }

    DriftelScroller& scroller = ShowScroller();
    EXPECT_THROW(scroller.JumpTo(10), OutOfRangeError);
    // A completion may start the next scroll. Clearing the finished one after its callback would
    // lose the second, which has to end at 2.
    scroller.ScrollTo(5, 0.1f, Unowned([&] { scroller.ScrollTo(2, 0.1f); }));
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(scroller.Position(), 2);
}

TEST_F(DriftelTest, ADragStretchesBeyondTheEndAndSpringsBack)
{
    DriftelScroller& scroller = ShowScroller();
    scroller.JumpTo(9);
    Drag(Middle("List"), {0, 40}, 11);
    // Beyond the end the drag is damped, and the position stretches by about a third of an item
    // past 9.
    EXPECT_NEAR(scroller.Position(), 9.3548f, 1e-3f);
    Lift();
    RunSeconds(1);
    EXPECT_EQ(scroller.Position(), 9);
}

TEST_F(DriftelTest, AFlingCoastsAndThenSnapsOrStopsAtAClampedEnd)
{
    DriftelScroller& scroller = ShowScroller();
    Drag(Middle("List"), {0, 40}, 9);
    // A frame of no length comes between the drag and the lift. The fling must still coast and
    // come to rest exactly on an item.
    GetRuntime().RunFrame(0);
    Lift();
    RunSeconds(2);
    EXPECT_FLOAT_EQ(scroller.Position(), 2);
    EXPECT_THAT(m_selected, ElementsAre(2));

    DriftelScroller& clamped = ShowScroller(
        R"("m_scrollMovementType": "Clamped", "m_scrollDirection": "Horizontal", "m_scrollSensitivity": 8)");
    Drag(Middle("List"), {-40, 0}, 9);
    Lift();
    RunSeconds(1);
    // Clamped has no stretch to spring back from: the fling stops exactly on the last item and
    // reports it once.
    EXPECT_EQ(clamped.Position(), 9);
    EXPECT_THAT(m_selected, ElementsAre(9));
}

TEST_F(DriftelTest, AGridAlignsRowsToTheViewportAndFollowsTheFingerAndTheBar)
{
    // 38 items make ten rows, the last with two cells. Item 7 is row 1, column 3, and the handle's
    // size is 400 / (10 * 100) = 0.4.
    KitGrid& grid = ShowGrid(38);
    EXPECT_EQ(PlaceOf(0), (Vector2{-165, 150}));
    EXPECT_EQ(PlaceOf(7), (Vector2{165, 50}));
    EXPECT_FLOAT_EQ(Get<Scrollbar>("Bar").Size(), 0.4f);

    // Item 21 is in row 5, column 1, and the jump brings its row to the middle of the viewport.
    grid.JumpTo(21);
    EXPECT_EQ(PlaceOf(21), (Vector2{-55, 0}));
    Drag(Middle("List"), {0, 20}, 3);
    EXPECT_EQ(PlaceOf(21), (Vector2{-55, 40}));
    Lift();

    Get<Scrollbar>("Bar").SetValue(1);
    EXPECT_EQ(PlaceOf(37), (Vector2{-55, -150}));
    // Item 26 belongs to the third column, at x = 55. The last row has nothing there, so a cell
    // still showing it would be a leftover.
    EXPECT_FALSE(PlaceOf(26) == (Vector2{55, -150})) << "The last row hides its spare cells";
    // Six rows of four are the most the grid may create, counting inactive cells.
    EXPECT_LE(At("List").GetComponentsInChildren<KitGridCell>(true).size(), 24u);
}

TEST_F(DriftelTest, ListsThatAreEmptyOrJustFitStayStill)
{
    // None, less than one row, and 16, whose four rows fill the 400 pixels exactly. Even then
    // there is nothing to scroll, so dragging is off and the bar is hidden. Jumping to 0 must be
    // allowed on an empty grid.
    for (const size_t items : {0u, 3u, 16u}) {
        ShowGrid(items).JumpTo(0);
        RunSeconds(0.5);
        EXPECT_EQ(Get<DriftelScroller>("List").Position(), 0) << items;
        EXPECT_FALSE(Get<DriftelScroller>("List").Draggable());
        EXPECT_FALSE(At("Bar").IsActiveSelf());
        EXPECT_EQ(PlaceOf(0), items ? std::optional(Vector2{-165, 150}) : std::nullopt);
    }

    DriftelScroller& scroller = ShowScroller();
    scroller.SetTotalCount(0);
    // With no items there is nothing under the tap to select, and the position must stay at 0.
    Tap("List");
    RunSeconds(1);
    EXPECT_EQ(scroller.Position(), 0);
    EXPECT_THAT(m_selected, ElementsAre());
}

} // namespace

} // namespace Nerin
