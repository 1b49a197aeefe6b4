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
BENCHMARK(LayoutRebuild)->Arg(200)->Arg(2000);

const Bench::Bounds BOUNDS{
    Bench::RatioAtMost("LayoutRebuild/2000", "LayoutRebuild/200", 12),
    Bench::AllocatesNothing("LayoutRebuild/200"),
};

} // namespace
} // namespace Engine
