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
BENCHMARK(InstantiateAndInject)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Arg(500)->Arg(2000);

const Bench::Bounds BOUNDS{
    // A copy allocates some 1 KB an object and reads an original of the same size. One of 50 objects still finds
    // much of itself in one core's first cache level, and one of 2,000 reads from the third, which all cores share:
    // the first costs less a copied object than the sizes between and the second more, though the instructions an
    // object fall by a tenth from 50 to 500. Copies of 100 to 400 objects sit in the second level with their
    // originals and cost the same an object, so the growth is judged there: four times the objects may take a fifth
    // over four times the time, as ten times may take twelve.
    Bench::RatioAtMost("InstantiateAndInject/400", "InstantiateAndInject/100", 4.8),
    Bench::RatioShown("InstantiateAndInject/500", "InstantiateAndInject/50"),
    Bench::RatioShown("InstantiateAndInject/2000", "InstantiateAndInject/200"),
};

} // namespace
} // namespace Di
