/*
 * Scrolls, taps and feeds new data to a list, a grid, a carousel, a scrollable and a sort
 * dropdown, using small classes over int that are built from JSON. The items start at 10, so an
 * item can't be mistaken for its index when a check mixes the two. Taps go through the input feed
 * and reach a cell by its place on the screen. What the views report passes through m_hear into
 * m_heard, which a test compares as one ordered list near its end.
 */
#include "sandbox/content/DefaultViews.h"
#include "tests/engine/ui/UiTest.h"
#include "ui/dropdowns/SortDropdownViewBase.h"
#include "ui/lists/AnimatedDriftelCell.h"
#include "ui/lists/UIGridScrollViewBase.h"
#include "ui/lists/UIScrollView.h"
#include "ui/lists/UIScrollable.h"

#include <numeric>

namespace Tavro {

namespace {

using testing::ElementsAre;

class NumberCell : public ScrollerCellViewBase<int> {
public:
    static void Describe(TypeBuilder<NumberCell>& type) { type.NoMembers(); }
    // Keeps the last value told. The grid test reads it together with Hidden() to tell cells in
    // use from spare ones.
    void OnVisibilityChanged(bool visible) override { isVisible = visible; }

    bool isVisible = false;
};

class NumberList : public UIScrollViewBase<int> {
public:
    static void Describe(TypeBuilder<NumberList>& type) { type.Field<&NumberList::cell>(); }
    // The data is ignored: one template serves each item, so a recycled cell can take any other
    // item.
    Ref<Cell> GetPrefabForData(const int&) override { return cell; }

    Ref<NumberCell> cell;
};

class NumberRow : public ScrollerMultiCellViewBase<int, NumberCell> {
public:
    static void Describe(TypeBuilder<NumberRow>& type) { type.NoMembers(); }
};

class NumberGrid : public UIGridScrollViewBase<int, NumberRow> {
public:
    static void Describe(TypeBuilder<NumberGrid>& type) { type.NoMembers(); }
};

class NumberCard : public AnimatedDriftelCell<int, StandardScrollViewContext> {
public:
    static void Describe(TypeBuilder<NumberCard>& type) { type.NoMembers(); }
    // The selection is read from the shared context at the moment the content is filled, so the
    // flag is as fresh as the last UpdateContent. The carousel therefore has to refill its cards
    // when the selection moves.
    void UpdateContent(const int&) override { isSelected = m_context->SelectedIndex == Index; }

    bool isSelected = false;
};

class NumberCarousel : public UIScrollView<int> {
public:
    static void Describe(TypeBuilder<NumberCarousel>& type) { type.NoMembers(); }
};

// The order matters to the dropdown test, which casts to int: Unsorted is 0, Rising 1 and Falling
// 2.
enum class NumberOrder { Unsorted, Rising, Falling };
struct NumberOrderMetadata : SortModeMetadataBase<NumberOrder> {};

class NumberSorter : public SortDropdownViewBase<NumberOrder, NumberOrderMetadata> {
public:
    static void Describe(TypeBuilder<NumberSorter>& type) { type.NoMembers(); }
};

class ScrollViewTest : public UiTest {
protected:
    ScrollViewTest()
    {
        Sandbox::DefaultViews::Install();
        Content::AddFile("Cell.json", R"({"NumberCell": {"m_button": "."}, "Tavro.UIButton": {"m_textView": null}})");
    }

    // Item is index plus 10: From10(3) gives 10, 11, 12.
    static std::vector<int> From10(size_t count)
    {
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), 10);
        return numbers;
    }

    /// The items of the active cells that pass the test.
    std::vector<int> Cells(bool (*test)(const NumberCell&)) const
    {
        std::vector<int> items;
        for (const auto& cell : m_root->GetComponentsInChildren<NumberCell>()) {
            if (test(*cell))
                items.push_back(cell->Data());
        }
        // Recycling can leave the cells in another order than their items, so the result is sorted
        // before it is compared.
        std::ranges::sort(items);
        return items;
    }

    std::vector<int> Selected() const
    {
        return Cells([](const NumberCell& cell) { return cell.IsSelected(); });
    }

    /// From the top left.
    void TapAt(float x, float y)
    {
        // The input feed counts y from the bottom of a screen 960 high: y = 50 from the top
        // becomes 910.
        InputFeed::Tap({x, 960 - y});
        PlayInput();
    }

    std::vector<int> m_heard;
    const Callback<void(const int&)> m_hear = Unowned([this](int item) { m_heard.push_back(item); });
};

TEST_F(ScrollViewTest, AListKeepsOneSelectionAcrossRecyclingAndNewData)
{
    Show(R"("List": {"RecyclingList": {}, "NumberList": {"m_cellSize": 100, "cell": "@builtin/Cell"}})");
    NumberList& list = Get<NumberList>("List");
    list.OnCellTapped += m_hear;
    // Item 12, the third row, refuses selection but can still be tapped.
    list.IsDataSelectablePredicate = [](int item) { return item != 12; };
    list.SetData(From10(1000));

    // Rows are 100 high, so these taps fall on items 10, 11 and 11 again. The second tap on 11
    // leaves it selected, and 10 has lost its selection to it.
    TapAt(200, 50);
    TapAt(200, 150);
    TapAt(200, 150);
    EXPECT_THAT(Selected(), ElementsAre(11));
    // Far from the top no active cell holds 11. A cell that kept its selected look after being
    // recycled would show up here.
    Get<RecyclingList>("List").JumpTo(500);
    EXPECT_THAT(Selected(), ElementsAre());
    // With the single item 10 there is nothing to return for the selection, yet it isn't
    // forgotten: five items bring 11 back, and it is selected again.
    list.SetData(From10(1));
    EXPECT_EQ(list.TryGetSelectedData(), std::nullopt);
    list.SetData(From10(5));
    EXPECT_THAT(Selected(), ElementsAre(11));
    EXPECT_EQ(list.TryGetSelectedData(), 11);

    // A tap on the item that can't be selected clears the selection, and is still reported as a
    // tap.
    TapAt(200, 250);
    EXPECT_THAT(Selected(), ElementsAre());
    EXPECT_EQ(list.TryGetSelectedData(), std::nullopt);
    EXPECT_THAT(m_heard, ElementsAre(10, 11, 11, 12));
}

TEST_F(ScrollViewTest, AGridHidesSpareCellsAndReportsTapsOnInnerOnes)
{
    // A row holds two cells, so five items need three rows, and the last has a spare cell beside
    // 14.
    Show(R"("List": {"RecyclingList": {}, "NumberGrid": {"m_cellSize": 100, "m_rowViewPrefab": {
        "NumberRow": {"m_cellViews": ["A", "B"]}, "ListLayout": {"axis": "Horizontal", "expand": true},
        "children": {"A": {"from": "@builtin/Cell"}, "B": {"from": "@builtin/Cell"}}}}})");
    NumberGrid& grid = Get<NumberGrid>("List");
    grid.OnCellTapped += m_hear;
    grid.SetData(From10(5));
    RunFrames();
    EXPECT_THAT(Cells([](const NumberCell& cell) { return cell.isVisible && !cell.Hidden(); }),
                ElementsAre(10, 11, 12, 13, 14));
    // The second row's right cell has index 1 * 2 + 1 = 3, which is item 13. The third row's left
    // cell is item 14, and its right one is the spare, whose tap must report nothing.
    TapAt(400, 150);
    TapAt(100, 250);
    TapAt(400, 250);
    EXPECT_THAT(m_heard, ElementsAre(13, 14));
}

TEST_F(ScrollViewTest, ACarouselSelectsByTapAndPosesItsCardsFromTheirAnimator)
{
    // The Scroll state carries a card from x = -250 to x = 250 as its position goes from 0 to 1.
    // The animation thus decides where a card can be hit.
    Show(
        R"("List": {"DriftelScroller": {"m_scrollDirection": "Horizontal"}, "NumberCarousel": {"m_scroller": ".", "m_prefab": {
        "NumberCard": {}, "Tavro.UIButton": {"m_textView": null}, "RectTransform": {"size": [90, 90]},
        "Animator": {"graph": {"states": [{"name": "Scroll", "curves": [{"field": "position", "keys": [[0, [-250, 0, 0]], [1, [250, 0, 0]]]}]}]}}}}})");
    NumberCarousel& carousel = Get<NumberCarousel>("List");
    // Indices arrive here, not items, so m_heard will hold 2 where the selected item is 12.
    carousel.OnSelectionChanged += Unowned([this](int index) { m_hear(index); });
    carousel.UpdateData(From10(4));
    // Four items allow the indices 0 to 3. Selecting -1 or 4 changes nothing and reports nothing.
    // SelectedItem() then gives 0, which can't be a real item as they start at 10.
    carousel.SelectCell(-1);
    carousel.SelectCell(4);
    EXPECT_EQ(carousel.SelectedItem(), 0);
    RunFrames();

    // Cards lie 100 apart around the middle at x = 270, so 200 to the right is index 2. The half
    // second lets that card travel to the middle.
    TapAt(270 + 200, 480);
    RunSeconds(0.5);
    EXPECT_THAT(m_heard, ElementsAre(2));
    EXPECT_EQ(carousel.SelectedItem(), 12);
    EXPECT_TRUE(Pointers::HitAt({270, 480})->GetComponent<NumberCard>()->isSelected);

    // Switching the list off and on must not lose the poses: index 1 has to be found 100 left of
    // the middle again.
    At("List").SetActive(false);
    At("List").SetActive(true);
    RunFrames();
    EXPECT_EQ(Pointers::HitAt({170, 480})->GetComponent<NumberCard>()->Index, 1);
}

TEST_F(ScrollViewTest, AScrollableWaitsOutItsDelaysAndEasesToTheDestination)
{
    Show(
        R"("Scroll": {"ScrollRect": {}, "children": {"Content": {"RectTransform": {"anchor": "Top", "size": [0, 4000]}}}})");
    ScrollRect& rect = Get<ScrollRect>("Scroll");
    UIScrollable scrollable(rect);
    scrollable.To(1000).Scroll(false);
    // 0.75 equals 1 - 1000 / 4000, where 4000 is the height of the content. The normalized y runs
    // from 1 at the top to 0 at the bottom.
    EXPECT_NEAR(rect.NormalizedPosition().y, 0.75f, 1e-4f);

    // The two delays add up to 0.4 s. At 0.35 s the position must still be 0.75, which it would
    // not be if the second delay replaced the first. At 0.75 s the easing has ended.
    const Task<> scroll =
        scrollable.To(Vector2{}).Delay(Duration::FromSeconds(0.2)).Delay(Duration::FromSeconds(0.2)).Scroll();
    RunSeconds(0.35);
    EXPECT_NEAR(rect.NormalizedPosition().y, 0.75f, 1e-4f);
    RunSeconds(0.4);
    EXPECT_TRUE(scroll.HasSucceeded());
    EXPECT_NEAR(rect.NormalizedPosition().y, 0, 0.01f);
}

TEST_F(ScrollViewTest, ASortDropdownTurnsPicksIntoModesWhileEnabled)
{
    Show(R"("Sort": {"NumberSorter": {"m_sortModes": [{"SortMode": "Falling", "DisplayNameID": "down"},
                                                      {"SortMode": "Rising", "DisplayNameID": "up"}]}})");
    NumberSorter& sorter = Get<NumberSorter>("Sort");
    const auto dropdown = sorter.GetComponentInChildren<UIDropdownView>();
    sorter.OnSortModeChanged += Unowned([this](NumberOrder order) { m_hear(static_cast<int>(order)); });
    EXPECT_EQ(dropdown->SelectedValue(), "down");
    // Picks follow the order of m_sortModes, not of the enum: 0 is Falling (2) and 1 is Rising
    // (1). Index 2 lies beyond the two modes and gives Unsorted (0).
    for (const int index : {0, 1, 2})
        dropdown->DidSelect(index);
    // Picks made while the sorter is disabled are not passed on, so m_heard stays at three
    // entries.
    sorter.SetEnabled(false);
    dropdown->DidSelect(1);
    EXPECT_THAT(m_heard, ElementsAre(2, 1, 0));
}

} // namespace

} // namespace Tavro
