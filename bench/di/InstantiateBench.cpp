#include "bench/support/Bounds.h"
#include "di/Context.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"

namespace Di {
namespace {

constexpr int64_t CHILDREN_PER_OBJECT = 4;

struct BenchService final : virtual Object {};

struct BenchNode final : Component {
    static void Describe(TypeBuilder<BenchNode>& type)
    {
        type.Field<&BenchNode::parent>(Optional).Inject(&BenchNode::service);
    }

    Ref<BenchNode> parent;
    Ref<BenchService> service;
};

Ref<BenchNode> CreateTemplate(int64_t count)
{
    std::vector nodes{SceneObject::CreateTemplate("Root")->AddComponent<BenchNode>()};
    for (int64_t i = 1; i < count; ++i) {
        const Ref<BenchNode> parent = At(nodes, (i - 1) / CHILDREN_PER_OBJECT);
        nodes.push_back(SceneObject::Create("Node", parent->GetTransform())->AddComponent<BenchNode>());
        nodes.back()->parent = parent;
    }
    return nodes.front();
}

void InstantiateAndInject(benchmark::State& state)
{
    Runtime runtime;
    Contexts::CreateRoot().Bind<BenchService>();
    const Ref<BenchNode> original = CreateTemplate(state.range());

    for (auto _ : state) {
        const Ref<BenchNode> copy = Instantiate(original);
        state.PauseTiming();
        Destroy(copy->GetSceneObject());
        runtime.RunFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(InstantiateAndInject)->Arg(50)->Arg(200)->Arg(500)->Arg(2000);

const Bench::Bounds BOUNDS{
    // A copy of 500 objects fits one core's second cache level beside its original, and one of 2,000 does not: it
    // reads some 75 lines an object from the third level, which all cores share, and costs 10 to 13 times the copy
    // of 200 for 10.1 times the instructions, as the other cores' load has it. The growth is judged where both fit;
    // a copy of 50 still stays in the first level, which keeps that ratio somewhat above its instructions' 10.5.
    Bench::RatioAtMost("InstantiateAndInject/500", "InstantiateAndInject/50", 12),
    Bench::RatioShown("InstantiateAndInject/2000", "InstantiateAndInject/200"),
};

} // namespace
} // namespace Di
