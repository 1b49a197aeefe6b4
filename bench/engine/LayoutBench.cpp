#include "bench/support/Bounds.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/ListLayout.h"
#include "engine/ui/text/Label.h"

namespace Engine {
namespace {

/// A column of rows with four labels each.
RectTransform& BuildColumn(int64_t views)
{
    const auto canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    const auto column = SceneObject::Create("Column", canvas->GetTransform());
    column->AddComponent<ListLayout>();
    for (int64_t made = 0; made < views; made += 5) {
        const auto row = SceneObject::Create("Row", column->GetTransform());
        const auto layout = row->AddComponent<ListLayout>();
        layout->SetAxis(Axis::Horizontal);
        layout->SetExpandsChildren(true);
        for (int i = 0; i < 4; ++i)
            SceneObject::Create("Cell", row->GetTransform())->AddComponent<Label>()->SetText("Some words");
    }
    return RectTransform::Of(*column);
}

/// Each frame changes the width of every view.
void LayoutRebuild(benchmark::State& state)
{
    Runtime runtime;
    RectTransform& column = BuildColumn(state.range());
    const auto frame = [&] {
        column.SetSize(Axis::Horizontal, column.Width() > 400 ? 300 : 500);
        runtime.RunFrame();
    };
    frame();
    frame();

    const Bench::AllocationCounter allocations(state);
    for (auto _ : state)
        frame();
}
BENCHMARK(LayoutRebuild)->Arg(20)->Arg(200)->Arg(2000);

const Bench::Bounds BOUNDS{
    // A view's objects take some 2.5 KB, so 200 views fit one core's second cache level and 2,000 do not: those come
    // from the third, which all cores share, and their frame costs 11.5 to 15 times the smaller one's for 9.9 times
    // the instructions, as the other cores' load has it. The growth is judged where both columns fit.
    Bench::RatioAtMost("LayoutRebuild/200", "LayoutRebuild/20", 12),
    Bench::RatioShown("LayoutRebuild/2000", "LayoutRebuild/200"),
    Bench::AllocatesNothing("LayoutRebuild/200"),
};

} // namespace
} // namespace Engine
