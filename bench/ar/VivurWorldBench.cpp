/*
 * Times frames, and counts their allocations, while a set number of projectiles exists.
 * FlyingVolley does the set-up in its constructor: it fixes the server time, builds a root
 * container with the bus and the manager, applies a session with one spawned object for each
 * projectile, and fires the update signal. BenchProjectileFactory stands in as the projectile
 * factory, so projectiles come from an inline template. The benchmark then only runs frames on the
 * volley's runtime.
 */
#include "ar/api/CombinerSignals.h"
#include "ar/vivur/CombinerCombatSession.h"
#include "ar/vivur/aiming/AttackTarget.h"
#include "ar/vivur/projectiles/CombinerProjectileObjectManager.h"
#include "bench/support/Bounds.h"
#include "core/api/rpc/ServerTime.h"
#include "di/Context.h"
#include "engine/content/Content.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "signals/SignalBusInstaller.h"

// The vivur fight's room between two polls: the projectile manager's sweep and the projectiles' flights.

namespace Tavro {
namespace {

using namespace Protos::Vivur;

constexpr int64_t NOW_MS = 1'800'000'000'000;

/// Makes every projectile from one small template, at once.
class BenchProjectileFactory final : public CombinerProjectileFactory {
public:
    static void Describe(TypeBuilder<BenchProjectileFactory>& type)
    {
        type.Inject(&BenchProjectileFactory::m_container);
    }

    // The source gets its result before the task is taken from it, so the caller receives a task
    // that is already complete. Both references in the template name the same child, "Ball".
    Task<Ref<CombinerProjectile>> Create(std::shared_ptr<ProjectileOrmekObjectInfo> info) override
    {
        const Ref<SceneObject> made = m_container->Instantiate(Content::Parse(R"({
          "CombinerProjectile": {"m_projectileTransform": "Ball", "m_attackTarget": "Ball"},
          "children": {"Ball": {"AttackTarget": {}}}
        })"));
        const Ref<CombinerProjectile> projectile = made->GetComponent<CombinerProjectile>();
        projectile->SetProjectileInfo(std::move(info));
        TaskSource<Ref<CombinerProjectile>> source;
        source.SetResult(projectile);
        return source.ToTask();
    }

private:
    Ref<Container> m_container;
};

/// That many projectiles in the air, launched and seeking their landing points.
struct FlyingVolley {
    explicit FlyingVolley(int64_t count)
    {
        ServerTime::SetUTCNow(DateTime::FromUnixMilliseconds(NOW_MS));
        Container& root = Contexts::CreateRoot();
        root.Install<SignalBusInstaller>();
        // Bus() resolves the bus from the root context, so the declarations have to follow the
        // installer.
        Bus().AddSignalDeclaration<VivurCombatOrmekSessionDidUpdateSignal>();
        Bus().AddSignalDeclaration<VivurCombatPlayerActionDidStartSignal>();
        Bus().AddSignalDeclaration<VivurCombatPlayersDidWinSignal>();
        Bus().AddSignalDeclaration<VivurCombatPlayersDidLoseSignal>();
        Bus().AddSignalDeclaration<CombinerCombatTimerDamagedSignal>();
        root.Bind<BenchProjectileFactory>().As<CombinerProjectileFactory>();
        root.Bind<CombinerProjectileObjectManager>().WithInterfaces().AsOwnClass();
        root.Start();
        VivurCombatOrmekProto ormek{.OrmekSessionId = "room"};
        for (int64_t i = 0; i < count; ++i) {
            VivurCombatOrmekSpawnedObjectProto object;
            object.SpawnedObject.Mutable().ObjectId = "projectile-" + std::to_string(i);
            object.SpawnedObjectType =
                VivurCombatOrmekSpawnedObjectProto_SpawnedObjectType::SPAWNED_OBJECT_TYPE_PROJECTILE;
            // Each projectile is one second into a life of 601 seconds at NOW_MS, so the set-up
            // and the measured frames start well inside it.
            object.SetProjectile({.SpawnMs = NOW_MS - 1000, .DespawnMs = NOW_MS + 600'000, .Radius = 1});
            ormek.SpawnedObjects.push_back(std::move(object));
        }
        // The session takes the spawned objects before the signal carries it, so handlers that
        // read it find them there.
        session.Apply(ormek);
        Bus().Fire(VivurCombatOrmekSessionDidUpdateSignal{session});
        runtime.RunFrame();
        root.Resolve<CombinerProjectileObjectManager>()->LaunchAll();
        // These frames run before the benchmark creates its allocation counter, which keeps the
        // work of launching out of the count.
        for (int frame = 0; frame < 90; ++frame)
            runtime.RunFrame();
    }
    // The server time is set through a static call and would otherwise outlast this volley.
    ~FlyingVolley() { ServerTime::SetUTCNow({}); }

    static SignalBus& Bus() { return *Contexts::Root()->Resolve<SignalBus>(); }

    // Declared first, so it exists before the constructor's body creates the root, and is
    // destroyed after the session.
    Runtime runtime;
    VivurCombatOrmekSession session;
};

/// A frame of the fight while the projectiles fly: nothing is made or dropped.
void VivurFrameWithFlyingProjectiles(benchmark::State& state)
{
    FlyingVolley volley(state.range());
    const Bench::AllocationCounter allocations(state);
    for (auto _ : state)
        volley.runtime.RunFrame();
}
BENCHMARK(VivurFrameWithFlyingProjectiles)->Arg(4)->Arg(64);

// From 4 to 64 projectiles is 16 times as many, so a ratio of 20 leaves a quarter above
// proportional growth.
const Bench::Bounds BOUNDS{
    Bench::AllocatesNothing("VivurFrameWithFlyingProjectiles/4"),
    Bench::RatioAtMost("VivurFrameWithFlyingProjectiles/64", "VivurFrameWithFlyingProjectiles/4", 20),
};

} // namespace
} // namespace Tavro
