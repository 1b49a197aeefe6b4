/*
 * Times whole frames of two list implementations scrolled by a simulated finger, and of fifty
 * views under one long animation. Both lists go through the same Fling template, which parses a
 * scene from JSON, fills it with consecutive integers before timing starts, then feeds touches and
 * runs one frame per iteration. The bounds at the end turn the timings into requirements: the
 * lists are compared at 100 and 10000 items, and the animation is held to no allocations.
 */
#include "bench/support/Bounds.h"
#include "engine/content/Content.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/RecyclingList.h"
#include "ui/kit/driftel/DriftelScrollRect.h"
#include "ui/kit/driftel/DriftelScroller.h"
#include "ui/kit/layout/UILayout.h"
#include "ui/lists/UIScrollViewBase.h"

#include <numeric>

namespace Tavro {

namespace {

// The JSON scenes below repeat this 80 as literals, so a change here has to be made there too.
constexpr float ROW_HEIGHT = 80;

class BenchRow final : public ScrollerCellViewBase<int> {
public:
    static void Describe(TypeBuilder<BenchRow>& type) { type.NoMembers(); }
    void Configure(const int& item) override { GetComponent<Label>()->SetText(std::to_string(item)); }
};

class BenchList final : public UIScrollViewBase<int> {
public:
    static void Describe(TypeBuilder<BenchList>& type) { type.Field<&BenchList::m_row>("row"); }
    void Fill(std::vector<int> items) { SetData(std::move(items)); }

private:
    Ref<Cell> GetPrefabForData(const int&) override { return m_row; }

    Ref<BenchRow> m_row;
};

class BenchDriftelRow final : public Nerin::DriftelScrollRectCell<int> {
public:
    static void Describe(TypeBuilder<BenchDriftelRow>& type) { type.NoMembers(); }
    void UpdateContent(const int& item) override { GetComponent<Label>()->SetText(std::to_string(item)); }
};

class BenchDriftelList final : public Nerin::DriftelScrollRect<int> {
public:
    static void Describe(TypeBuilder<BenchDriftelList>& type) { type.Field<&BenchDriftelList::m_row>("row"); }
    void Fill(std::vector<int> items) { UpdateContents(std::move(items)); }

private:
    Ref<SceneObject> CellPrefab() const override { return m_row; }
    float CellSize() const override { return ROW_HEIGHT; }

    Ref<SceneObject> m_row;
};

// This overload and the next let Fling read either list. Its caller only tests the result against
// zero, so the two need not share a unit.
float ScrollPosition(const BenchList& list)
{
    return list.GetComponent<RecyclingList>()->ScrollPosition();
}

float ScrollPosition(const BenchDriftelList& list)
{
    return list.GetComponent<Nerin::DriftelScroller>()->Position();
}

/// A finger flings the list down and up in turn, within its first hundred rows.
template <class List>
void Fling(benchmark::State& state, std::string_view content)
{
    constexpr int DRAG_FRAMES = 8;
    constexpr int FLING_FRAMES = 60;

    Runtime runtime;
    const Ref<List> list = Instantiate(Content::Parse<List>(content));
    std::vector<int> items(static_cast<size_t>(state.range()));
    std::iota(items.begin(), items.end(), 0);
    list->Fill(std::move(items));

    int64_t frame = 0;
    float farthest = 0;
    for (auto _ : state) {
        // Each fling takes 60 frames: touch down at step 0, moves at 1 to 7, release at 8, and no
        // input from 9 to 59, which leaves the list to itself. Frames 0 to 59 use sense 1 and y
        // runs from 480 to 880; frames 60 to 119 use -1 and y runs from 480 to 80.
        const int64_t step = frame % FLING_FRAMES;
        const float sense = frame++ / FLING_FRAMES % 2 == 0 ? 1 : -1;
        const Vector2 finger{270, 480 + sense * 50 * static_cast<float>(step)};
        if (step == 0)
            InputFeed::TouchDown(finger);
        else if (step < DRAG_FRAMES)
            InputFeed::TouchMove(finger);
        else if (step == DRAG_FRAMES)
            InputFeed::TouchUp(finger);
        runtime.RunFrame();
        farthest = std::max(farthest, std::abs(ScrollPosition(*list)));
    }
    // A list that ignored the touches would look fast, so it fails instead. Runs of 60 frames or
    // fewer are exempt, as they may be too short to judge.
    if (frame > FLING_FRAMES && farthest == 0)
        state.SkipWithError("The finger never moved the list");
}

void ListFling(benchmark::State& state)
{
    Fling<BenchList>(state, R"({"Canvas": {}, "RecyclingList": {},
        "BenchList": {"m_cellSize": 80, "row": {"BenchRow": {}, "Label": {}}}})");
}
BENCHMARK(ListFling)->Arg(100)->Arg(10000);

void DriftelFling(benchmark::State& state)
{
    Fling<BenchDriftelList>(state, R"({"Canvas": {}, "DriftelScroller": {"m_snap": {"Enable": false}},
        "BenchDriftelList": {"row": {"BenchDriftelRow": {}, "Label": {}, "RectTransform": {"size": [0, 80]}}}})");
}
BENCHMARK(DriftelFling)->Arg(100)->Arg(10000);

/// A frame of fifty views that move, grow and fade.
void LayoutAnimation(benchmark::State& state)
{
    constexpr float ENDLESS = 1e7f;

    Runtime runtime;
    const auto canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < 50; ++i) {
        Nerin::UILayout& layout =
            SceneObject::Create("View", canvas->GetTransform())->AddComponent<Nerin::UIView>()->Layout();
        layout.GetSceneObject().AddComponent<CanvasGroup>();
        // The lambda is a local of this pass, handed over through Unowned, so it has to outlast
        // any use that Animate makes of it.
        const auto action = [&] {
            layout.SetRect({1e6f, 1e6f, 1e7f, 1e7f});
            layout.SetGroupAlpha(0);
        };
        layout.Animate(ENDLESS, 0, Curve::Linear(0, 0, 1, 100), Unowned(action));
    }
    // These frames run before the counter exists, which keeps first-time setup out of the
    // allocation count.
    runtime.RunFrame();
    runtime.RunFrame();

    const Bench::AllocationCounter allocations(state);
    for (auto _ : state)
        runtime.RunFrame();
}
BENCHMARK(LayoutAnimation);

// A ratio of 1.2 means cost must hardly depend on item count: if 100 items take 50 microseconds a
// frame, 10000 may take 60. The strings must match the registered function names and arguments.
const Bench::Bounds BOUNDS{
    Bench::RatioAtMost("ListFling/10000", "ListFling/100", 1.2),
    Bench::RatioAtMost("DriftelFling/10000", "DriftelFling/100", 1.2),
    Bench::AllocatesNothing("LayoutAnimation"),
};

} // namespace

} // namespace Tavro
