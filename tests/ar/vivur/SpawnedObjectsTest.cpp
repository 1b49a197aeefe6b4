/*
 * Follows the fight's spawned objects from a server reply to an instance in the scene and back.
 * Update applies the objects to the session, fires the update signal and runs a frame, in which
 * the managers compare their records with the server's time, ask a factory for instances and drop
 * what is over. The tests move that time with SetServerMs and can hold back a factory's answer, so
 * that records and instances end in different orders. The last tests cover the templates: how a
 * manifest is filled from asset bundles and how a service finds and copies them.
 */
#include "ar/vivur/CombinerCombatSession.h"
#include "ar/vivur/aiming/AttackTarget.h"
#include "ar/vivur/projectiles/CombinerProjectileObjectManager.h"
#include "ar/vivur/projectiles/VivurAmmoPickupObjectManager.h"
#include "ar/vivur/spawned/SpawnableObjectsService.h"
#include "ar/vivur/stations/StationObjectManager.h"
#include "assets/api/contexts/IAssetContext.h"
#include "engine/content/Content.h"
#include "engine/scene/SceneObject.h"
#include "tests/ar/vivur/VivurFightTest.h"
#include "tests/support/OpenBundles.h"

namespace Tavro {
namespace {

using namespace Protos::Vivur;
using ObjectType = VivurCombatOrmekSpawnedObjectProto_SpawnedObjectType;

// A projectile with 25 health on its attack target.
constexpr std::string_view PROJECTILE = R"({
  "CombinerProjectile": {"m_attackTarget": "Target", "m_projectileTransform": "Moving"},
  "children": {"Target": {"AttackTarget": {}}, "Moving": {}}
})";

/// Makes each object from a test template, or nothing for the template "missing"; it counts what it was asked.
template <class Factory, class TObject, class Info>
class TestFactory final : public Factory {
public:
    explicit TestFactory(std::string templatePath)
        : m_templatePath(std::move(templatePath))
    {
        RegisterType<TestFactory>();
    }

    Task<Ref<TObject>> Create(std::shared_ptr<Info> info) override
    {
        // Counted before the branches below, so an ask that yields nothing or is still waiting
        // counts as well.
        ++calls;
        // While a test has set this, no instance is made: the manager gets an unfinished task, and
        // the test completes it later with an object of its own.
        if (pending)
            return pending->ToTask();
        // A missing template gives a finished task that holds null, and not a failed one, so the
        // manager has to check the result.
        if (info->PrefabID() == "missing") {
            LogError("Failed creating: Prefab `missing` not found");
            return Ready(nullptr);
        }
        // Instantiated through the container and not directly, so that the components of the new
        // object get their injected members.
        const Ref<SceneObject> made = m_container->Instantiate(Content::Load<SceneObject>(m_templatePath));
        const Ref<TObject> object = made->GetComponent<TObject>();
        // The info goes in before the task completes, so the manager receives an object that
        // already knows what it stands for.
        Hand(*object, std::move(info));
        return Ready(object);
    }

    // Create instantiates through this member, so the factory has to be made by a container, as
    // the fixture does.
    static void Describe(TypeBuilder<TestFactory>& type) { type.Inject(&TestFactory::m_container); }

    int calls = 0;
    std::optional<TaskSource<Ref<TObject>>> pending;

private:
    static Task<Ref<TObject>> Ready(Ref<TObject> object)
    {
        TaskSource<Ref<TObject>> source;
        source.SetResult(std::move(object));
        return source.ToTask();
    }
    // Both overloads are declared for both factories, though each has an Info that fits just one
    // of them. This compiles because a member of a class template is instantiated only when it is
    // used, and Create picks the overload for its own TObject.
    static void Hand(CombinerProjectile& projectile, std::shared_ptr<Info> info)
    {
        projectile.SetProjectileInfo(std::move(info));
    }
    static void Hand(VivurAmmoPickup& pickup, std::shared_ptr<Info> info) { pickup.SetAmmoInfo(std::move(info)); }

    std::string m_templatePath;
    Ref<Container> m_container;
};

using ProjectileFactory = TestFactory<CombinerProjectileFactory, CombinerProjectile, ProjectileOrmekObjectInfo>;
using PickupFactory = TestFactory<VivurAmmoPickupFactory, VivurAmmoPickup, AmmoPickupOrmekObjectInfo>;

class SpawnedObjectsTest : public VivurFightTest {
protected:
    SpawnedObjectsTest()
    {
        // Files are added with their ".json" ending but loaded without it, as in the factories'
        // template paths below.
        Content::AddFile("test/vivur/Projectile.json", PROJECTILE);
        Content::AddFile("test/vivur/Pickup.json",
                         R"({"VivurAmmoPickup": {}, "children": {"Crate": {"SphereCollider": {"radius": 0.2}}}})");
        // The factories are kept under their concrete type for the counter and the pending task,
        // and bound under the interface that the managers ask for. The bindings have to be in
        // place before the container starts.
        m_projectileFactory = GetContainer().Create<ProjectileFactory>("test/vivur/Projectile");
        m_pickupFactory = GetContainer().Create<PickupFactory>("test/vivur/Pickup");
        GetContainer().BindInstance(Ref<CombinerProjectileFactory>(m_projectileFactory));
        GetContainer().BindInstance(Ref<VivurAmmoPickupFactory>(m_pickupFactory));
        GetContainer().Bind<CombinerProjectileObjectManager>().WithInterfaces().AsOwnClass();
        GetContainer().Bind<VivurAmmoPickupObjectManager>().WithInterfaces().AsOwnClass();
        StartContainer();
        m_projectiles = Resolve<CombinerProjectileObjectManager>();
        m_pickups = Resolve<VivurAmmoPickupObjectManager>();
    }

    // The times are absolute server times. A destroyed time of 0 means that nobody has shot the
    // projectile down, and a despawn time of 0 that it has no landing. The 3000 is what a landing
    // takes off the fight's time.
    static VivurCombatOrmekSpawnedObjectProto Projectile(const std::string& id, int64_t spawnMs, int64_t despawnMs,
                                                         int64_t destroyedMs = 0, const std::string& prefab = "Bolt")
    {
        VivurCombatOrmekSpawnedObjectProto object;
        object.SpawnedObject.Mutable().ObjectId = id;
        object.SpawnedObject.Mutable().PrefabId = prefab;
        object.SpawnedObjectType = ObjectType::SPAWNED_OBJECT_TYPE_PROJECTILE;
        object.SetProjectile({.ParentObjectId = "vivur",
                              .SpawnMs = spawnMs,
                              .DespawnMs = despawnMs,
                              .Radius = 1,
                              .Damage = 10,
                              .DestroyedMs = destroyedMs,
                              .DamageCombatEndTimeAmountMs = 3000});
        return object;
    }

    // A collected time of 0 means that the pickup still lies there. It spawned a second before
    // NOW_MS, so it is active at once.
    static VivurCombatOrmekSpawnedObjectProto Pickup(const std::string& id, int64_t collectedMs = 0)
    {
        VivurCombatOrmekSpawnedObjectProto object;
        object.SpawnedObject.Mutable().ObjectId = id;
        object.SpawnedObject.Mutable().PrefabId = "Ammo";
        object.SpawnedObjectType = ObjectType::SPAWNED_OBJECT_TYPE_AMMO_PICKUP;
        object.SetAmmoPickup({.SpawnMs = NOW_MS - 1000, .AmmoAmount = 3, .CollectedMs = collectedMs});
        return object;
    }

    /// Applies the objects as one poll reply would, then runs the frame that sweeps them.
    void Update(std::vector<VivurCombatOrmekSpawnedObjectProto> objects)
    {
        // The session must hold the new objects before the signal goes out, because the managers
        // read them from the session that it carries. The objects appear or go in the frame that
        // follows.
        m_session.Apply({.OrmekSessionId = "room", .SpawnedObjects = std::move(objects)});
        Bus().Fire(VivurCombatOrmekSessionDidUpdateSignal{m_session});
        RunFrames(1);
    }

    // The handle carries NOW_MS, while the projectiles in the tests that use it spawned a second
    // earlier; the hit finds them all the same, by their id.
    static VivurCombatPlayerAction HitOnProjectile(const std::string& id, int32_t damage)
    {
        VivurCombatTarget target{.Type = VivurCombatTarget::TargetType::Projectile,
                                 .TargetProjectile = OrmekObjectHandle(id, NOW_MS)};
        const DateTime now = DateTime::FromUnixMilliseconds(NOW_MS);
        return VivurCombatPlayerAction::Attack(0, now, now, now, target, damage, false, false, std::nullopt);
    }

    VivurCombatOrmekSession m_session;
    Ref<ProjectileFactory> m_projectileFactory;
    Ref<PickupFactory> m_pickupFactory;
    Ref<CombinerProjectileObjectManager> m_projectiles;
    Ref<VivurAmmoPickupObjectManager> m_pickups;
};

TEST_F(SpawnedObjectsTest, AnObjectHasAnInstanceOnlyWhileActiveAndExpiredOnesGetNoRecord)
{
    // Four windows against NOW_MS: "landed" closed 1 ms ago, "ahead" opens in 1000 ms, "flying" is
    // open, and "no-despawn" has no end. The factory is asked for "flying" alone, hence one call.
    Update({Projectile("landed", NOW_MS - 5000, NOW_MS - 1), Projectile("ahead", NOW_MS + 1000, NOW_MS + 9000),
            Projectile("flying", NOW_MS - 1000, NOW_MS + 9000), Projectile("no-despawn", NOW_MS - 1000, 0)});

    EXPECT_FALSE(m_projectiles->TryGetObjectRecord("landed")) << "past its despawn time it has expired";
    EXPECT_FALSE(m_projectiles->TryGetObjectRecord("ahead")) << "not yet spawned: dropped at the sweep";
    EXPECT_FALSE(m_projectiles->TryGetObjectRecord("no-despawn")) << "a projectile without a landing is never active";
    ASSERT_TRUE(m_projectiles->TryGetObject("flying"));
    EXPECT_EQ(m_projectileFactory->calls, 1);

    // Its spawn time passes: the next session update brings it in.
    SetServerMs(NOW_MS + 1500);
    // The record of "ahead" was dropped at the first sweep, so time alone would not bring it back:
    // it has to come in an update again. At NOW_MS + 1500 its window is open, and the factory is
    // called a second time.
    Update({Projectile("ahead", NOW_MS + 1000, NOW_MS + 9000)});
    EXPECT_TRUE(m_projectiles->TryGetObject("ahead"));
    EXPECT_EQ(m_projectileFactory->calls, 2);
}

TEST_F(SpawnedObjectsTest, AMissingTemplateIsAskedForAgainOnEverySweepAndNeverYieldsAnInstance)
{
    Update({Projectile("bolt", NOW_MS - 1000, NOW_MS + 9000, 0, "missing")});
    // Update has already run one frame, so these two make three sweeps, with one ask and one error
    // each.
    RunFrames(2);
    EXPECT_EQ(TakeLog(LogLevel::Error, "Prefab `missing` not found"), 3);
    EXPECT_EQ(m_projectileFactory->calls, 3);
    EXPECT_FALSE(m_projectiles->TryGetObject("bolt"));
}

TEST_F(SpawnedObjectsTest, AnInstanceThatArrivesAfterItsRecordWasDroppedIsDespawnedAtOnce)
{
    // Set before the update, so that the first ask already gets the task that does not finish.
    m_projectileFactory->pending.emplace();
    Update({Projectile("bolt", NOW_MS - 1000, NOW_MS + 1000)});
    ASSERT_TRUE(m_projectiles->TryGetObjectRecord("bolt")->IsRetrieving());
    // The projectile should have landed at NOW_MS + 1000. The next sweep drops its record although
    // the instance has not arrived yet.
    SetServerMs(NOW_MS + 2000);
    RunFrames(1);
    EXPECT_FALSE(m_projectiles->TryGetObjectRecord("bolt"));

    // The factory builds nothing for a held-back ask, so the test makes the late instance itself.
    // The container adds the component so that it gets its injected members.
    const Ref<SceneObject> late = SceneObject::Create("Late");
    const Ref<CombinerProjectile> projectile = GetContainer().AddComponent<CombinerProjectile>(*late);
    m_projectileFactory->pending->SetResult(projectile);
    RunFrames(1);
    // A Ref turns false once its object has been destroyed, which is how these tests see that an
    // instance has left the scene.
    EXPECT_FALSE(late) << "despawned, not kept";
}

TEST_F(SpawnedObjectsTest, OnlyALandingCostsTheFightTimeAndTheServersDestroyedTimeMeansShotDown)
{
    // Recorded from the start, so that a landing counted too early, at any of the steps below,
    // would show in the final size.
    auto& timeDamage = Record<CombinerCombatTimerDamagedSignal>();
    Update({Projectile("lands", NOW_MS - 1000, NOW_MS + 1000), Projectile("destroyed", NOW_MS - 1000, NOW_MS + 5000),
            Projectile("shot", NOW_MS - 1000, NOW_MS + 5000)});
    ASSERT_TRUE(m_projectiles->TryGetObject("destroyed"));

    // A hit for less than its health leaves it flying; one for exactly the rest shoots it down.
    Bus().Fire(VivurCombatPlayerActionDidStartSignal{HitOnProjectile("shot", 24)});
    // The template gives 25 health, so a hit of 24 leaves 1 and the next hit of 1 brings it to
    // nothing.
    EXPECT_EQ(m_projectiles->TryGetObject("shot")->Health(), 1);
    Bus().Fire(VivurCombatPlayerActionDidStartSignal{HitOnProjectile("shot", 1)});
    // The record outlives the shot until the next sweep, so its status can still be read here.
    EXPECT_EQ(m_projectiles->TryGetObjectRecord("shot")->Status(), SpawnedObjectStatus::Destroyed);

    // Another phone shot one down: the server reports when, and it must not count as a landing.
    Update({Projectile("destroyed", NOW_MS - 1000, NOW_MS + 5000, NOW_MS + 500)});
    // Now "lands" is past its landing at NOW_MS + 1000, and "destroyed" is past the reported
    // NOW_MS + 500 but short of its own landing. The last update did not list "lands", yet it
    // still lands: being left out of a reply does not end an object.
    SetServerMs(NOW_MS + 2000);
    RunFrames(1);

    EXPECT_FALSE(m_projectiles->TryGetObjectRecord("lands"));
    EXPECT_FALSE(m_projectiles->TryGetObjectRecord("destroyed"));
    EXPECT_FALSE(m_projectiles->TryGetObjectRecord("shot"));
    ASSERT_EQ(timeDamage.size(), 1u) << "only the one that landed";
    // The amount comes from the projectile's own data, DamageCombatEndTimeAmountMs, as set in
    // Projectile().
    EXPECT_EQ(timeDamage[0].TimeDamageMs, 3000);
}

TEST_F(SpawnedObjectsTest, AnUpdateThatArrivesExpiredStillEndsTheObjectThisPhoneShows)
{
    auto& timeDamage = Record<CombinerCombatTimerDamagedSignal>();
    Update({Pickup("ammo"), Projectile("bolt", NOW_MS - 1000, NOW_MS + 5000)});
    // The instances are held here because their records will be gone by the time the test asks
    // whether they were destroyed.
    const Ref<VivurAmmoPickup> pickup = m_pickups->TryGetObject("ammo");
    const Ref<CombinerProjectile> projectile = m_projectiles->TryGetObject("bolt");
    ASSERT_TRUE(pickup && projectile);

    // Another player collected the pickup and another phone shot the projectile down; both happened before the
    // poll that tells this phone.
    SetServerMs(NOW_MS + 1000);
    // Both end times lie 500 ms in the past on arrival. For an unknown object that would mean no
    // record at all; for one that is already shown, the update must still reach the record, or the
    // instance would stay.
    Update({Pickup("ammo", NOW_MS + 500), Projectile("bolt", NOW_MS - 1000, NOW_MS + 5000, NOW_MS + 500)});
    EXPECT_FALSE(m_pickups->TryGetObjectRecord("ammo"));
    EXPECT_FALSE(pickup) << "gone from the floor";
    EXPECT_FALSE(m_projectiles->TryGetObjectRecord("bolt"));
    EXPECT_FALSE(projectile);
    // Goes beyond the original landing at NOW_MS + 5000, to show that no impact is still waiting
    // to happen.
    SetServerMs(NOW_MS + 6000);
    RunFrames(1);
    EXPECT_TRUE(timeDamage.empty()) << "shot down, never landed";
}

TEST_F(SpawnedObjectsTest, NoProjectileComesOnceTheFightIsOverAndTheFlyingOnesGoWithoutImpact)
{
    auto& timeDamage = Record<CombinerCombatTimerDamagedSignal>();
    // Keeps the projectile unfinished while the fight ends, so that its instance arrives after the
    // win.
    m_projectileFactory->pending.emplace();
    Update({Projectile("late", NOW_MS - 1000, NOW_MS + 5000)});
    Bus().Fire(VivurCombatPlayersDidWinSignal{7});

    // Made from the real template, because the manager handles this object as a full projectile
    // when it arrives.
    const Ref<SceneObject> made = GetContainer().Instantiate(Content::Load<SceneObject>("test/vivur/Projectile"));
    m_projectileFactory->pending->SetResult(made->GetComponent<CombinerProjectile>());
    // With the factory answering at once again, a later projectile that is missing was refused by
    // the manager and is not just waiting for its instance.
    m_projectileFactory->pending.reset();
    RunFrames(1);
    EXPECT_FALSE(made) << "finished after the end: shot down and destroyed";

    Update({Projectile("after", NOW_MS - 1000, NOW_MS + 5000)});
    EXPECT_FALSE(m_projectiles->TryGetObject("after"));
    EXPECT_TRUE(timeDamage.empty());
}

TEST_F(SpawnedObjectsTest, ProjectilesWaitForTheLaunchEventAndLaunchTogether)
{
    Update({Projectile("a", NOW_MS - 1000, NOW_MS + 5000), Projectile("b", NOW_MS - 1000, NOW_MS + 5000)});
    // An instance that has been made does not fly by itself: it stays in this list until LaunchAll
    // moves the whole list to the Launch state in one step.
    ASSERT_EQ(m_projectiles->UnlaunchedProjectiles().size(), 2u);
    m_projectiles->LaunchAll();
    EXPECT_TRUE(m_projectiles->UnlaunchedProjectiles().empty());
    EXPECT_EQ(m_projectiles->TryGetObject("a")->CurrentMovementState(), CombinerProjectile::MovementState::Launch);
    EXPECT_EQ(m_projectiles->TryGetObject("b")->CurrentMovementState(), CombinerProjectile::MovementState::Launch);
}

TEST_F(SpawnedObjectsTest, APickupThatThisPhoneCollectsGoesAtOnceAndOneCollectedEarlierNeverShows)
{
    // "taken" was collected 1 ms before now and gets no record, while "ammo" has no collected time
    // and is shown.
    Update({Pickup("ammo"), Pickup("taken", NOW_MS - 1)});
    EXPECT_FALSE(m_pickups->TryGetObjectRecord("taken"));
    const Ref<VivurAmmoPickup> pickup = m_pickups->TryGetObject("ammo");
    ASSERT_TRUE(pickup);

    const DateTime now = DateTime::FromUnixMilliseconds(NOW_MS);
    const auto collect = VivurCombatPlayerAction::CollectAmmoPickup(0, now, OrmekObjectHandle("ammo", NOW_MS - 1000));
    Bus().Fire(VivurCombatPlayerActionDidStartSignal{collect});
    // The signal is handled within the Fire call: instance and record are both marked before any
    // frame runs.
    EXPECT_TRUE(pickup->HasBeenCollected());
    EXPECT_EQ(m_pickups->TryGetObjectRecord("ammo")->Status(), SpawnedObjectStatus::Collected);
    // The removal itself is left to the sweep, so the record and the instance go one frame after
    // the collection.
    RunFrames(1);
    EXPECT_FALSE(m_pickups->TryGetObjectRecord("ammo"));
    EXPECT_FALSE(pickup);
}

TEST_F(SpawnedObjectsTest, ThePhonesTriggerCollectsThePickupItMeetsAndNothingElse)
{
    Update({Pickup("ammo")});
    const Ref<VivurAmmoPickup> pickup = m_pickups->TryGetObject("ammo");
    ASSERT_TRUE(pickup);
    // The phone carries a trigger sphere and the handler, whose "." points to the phone's own
    // object. The wall has a collider but is no pickup, so it can set off the trigger without
    // there being anything to collect.
    const Ref<SceneObject> stage = Instantiate(Content::Parse<SceneObject>(R"({"children": {
      "Phone": {"SphereCollider": {"isTrigger": true, "radius": 0.3},
                "CombinerPickupCollectionHandler": {"m_trigger": "."}},
      "Wall": {"BoxCollider": {}}}})"));
    Transform& phone = *stage->GetTransform().Find("Phone");
    const Vector3 crate = pickup->GetTransform().Position();
    // The wall stands 5 units from the crate, far more than the two radii of 0.3 and 0.2 together,
    // so the phone cannot touch both at once.
    stage->GetTransform().Find("Wall")->SetPosition(crate + Vector3{0, 0, 5});

    // First the phone is put inside the wall. Whatever the trigger reports there must leave the
    // distant pickup alone.
    phone.SetPosition(crate + Vector3{0, 0, 5});
    RunFrames(2);
    EXPECT_FALSE(pickup->HasBeenCollected());

    // Now the two spheres share a centre, and one frame is enough for the collection.
    phone.SetPosition(crate);
    RunFrames(1);
    EXPECT_TRUE(pickup->HasBeenCollected());
}

/// A spawnable template of the session.
class TestMediator final : public SpawnableObjectMediator {
public:
    static void Describe(TypeBuilder<TestMediator>& type) { type.NoMembers(); }
    // Keeps the base class's spawned state in step, so a copy that has been spawned reports itself
    // as such.
    void OnSpawn() override { SetIsSpawned(true); }
    void OnDespawn() override { SetIsSpawned(false); }
};

TEST_F(SpawnedObjectsTest, TheManifestKeepsTheFirstTemplateOfAName)
{
    const Ref<TestMediator> first = SceneObject::CreateTemplate("First")->AddComponent<TestMediator>();
    const Ref<TestMediator> second = SceneObject::CreateTemplate("Second")->AddComponent<TestMediator>();
    AddressablePrefabManifest manifest;
    EXPECT_TRUE(manifest.RegisterPrefab("CombinerProjectile", first));
    // The second template is turned away with false and one warning, and the entry of the first is
    // left as it was. Callers can tell from the result whether their template is the one in use.
    EXPECT_FALSE(manifest.RegisterPrefab("CombinerProjectile", second));
    EXPECT_EQ(TakeLog(LogLevel::Warning, "PrefabManifest already contains key: CombinerProjectile"), 1);
    // The manifest stores the interface, so the pointer is converted to the interface before the
    // two are compared.
    EXPECT_EQ(manifest.PrefabManifest().at("CombinerProjectile").Get(),
              static_cast<ISpawnableObjectMediator*>(first.Get()));
}

/// A spawnable template of another kind.
class OtherMediator final : public SpawnableObjectMediator {
public:
    // Has no behaviour of its own; it exists so that a lookup by type has a second, unrelated type
    // to find or to reject.
    static void Describe(TypeBuilder<OtherMediator>& type) { type.NoMembers(); }
    void OnSpawn() override {}
    void OnDespawn() override {}
};

/// Hands out the templates that the test puts under "<bundle>/<name>"; one under a pending load waits for it.
struct TemplateBundles final : OpenBundles {
    Task<Ref<Object>> TryLoadAssetAsync(std::string bundle, std::string name, const Type&) override
    {
        const std::string path = bundle + "/" + name;
        // A waiting path is checked first, so it holds back the load even if a template is listed
        // under the same path.
        if (const auto waiting = pending.find(path); waiting != pending.end())
            return waiting->second.ToTask();
        TaskSource<Ref<Object>> source;
        const auto found = templates.find(path);
        // An unknown path gives a finished task with null, not an error.
        source.SetResult(found == templates.end() ? nullptr : found->second);
        return source.ToTask();
    }

    // Contexts are only collected here. Nothing becomes active until the test calls
    // ActivateContexts, which makes the time before the bundles arrive testable.
    void Subscribe(IAssetContext& context) override { contexts.push_back(&context); }
    void ActivateContexts()
    {
        // Each context is told that all the bundles it asked for have arrived.
        for (const Ref<IAssetContext>& context : contexts)
            context->OnContextActivated(context->AssetBundleNames());
    }

    std::map<std::string, Ref<Object>> templates;
    std::map<std::string, TaskSource<Ref<Object>>> pending;
    std::vector<Ref<IAssetContext>> contexts;
};

TEST_F(SpawnedObjectsTest, TheManifestListsTheSessionsTemplatesOnceAllHaveLoadedAndTheServiceFindsThemByType)
{
    TemplateBundles bundles;
    const Ref<TestMediator> projectile = SceneObject::CreateTemplate("Projectile")->AddComponent<TestMediator>();
    const Ref<OtherMediator> pickup = SceneObject::CreateTemplate("Pickup")->AddComponent<OtherMediator>();
    const Ref<TestMediator> prototyper = SceneObject::CreateTemplate("Prototyper")->AddComponent<TestMediator>();
    bundles.templates["combiners/prefabs/Projectile"] = projectile;
    bundles.templates["combiners/prefabs/Prototyper"] = prototyper;
    // The index operator puts an unfinished task source under this path, so the pickup's load
    // waits until the test sets its result.
    bundles.pending["combiners/prefabs/Pickup"];
    // One object serves as bundle manager and as context manager, so the contexts it activates are
    // those whose loads it answers.
    GetContainer().BindInstance(Ref<IAssetBundleManager>(&bundles));
    GetContainer().BindInstance(Ref<IAssetContextManager>(&bundles));
    // The later of two bindings of a key wins, and a key without one takes the default.
    GetContainer()
        .BindInstance(Content::Parse<CombinerARSessionSpawnableAssetArchive>(
            R"({"$type": "CombinerARSessionSpawnableAssetArchive", "m_assetPaths": [
            {"m_id": "CombinerProjectile", "m_assetBundleName": "combiners/prefabs", "m_assetName": "Pickup"},
            {"m_id": "CombinerAmmoPickup", "m_assetBundleName": "combiners/prefabs", "m_assetName": "Pickup"},
            {"m_id": "CombinerProjectile", "m_assetBundleName": "combiners/prefabs", "m_assetName": "Projectile"}],
            "m_defaultAssetPath": {"m_assetBundleName": "combiners/prefabs", "m_assetName": "Prototyper"}})"))
        .AsOwnClass()
        .Queued();
    GetContainer().Bind<SpawnableObjectsService>().WithInterfaces().AsOwnClass();
    StartContainer();
    const Ref<ISpawnableObjectsService> service = Resolve<ISpawnableObjectsService>();

    // Asked for before the archive's context is active, the manifest cannot finish yet. A lookup
    // at this stage gives null and an info line, not an error.
    const Task<std::shared_ptr<AddressablePrefabManifest>> generating = service->GenerateManifest();
    RunFrames(2);
    EXPECT_FALSE(service->GetMediator<TestMediator>("CombinerProjectile")) << "nothing before the archive's context";
    EXPECT_EQ(TakeLog(LogLevel::Info, "Manifest does not contain prefab with ID: CombinerProjectile."), 1);
    // Activation starts the loads. The projectile and the default template are there at once and
    // the pickup's is not, so single lookups work while the whole manifest still waits.
    bundles.ActivateContexts();
    RunFrames(2);
    EXPECT_TRUE(generating.IsRunning()) << "the manifest waits for the pickup's template";
    EXPECT_EQ(service->GetMediator<TestMediator>("CombinerProjectile").Get(), projectile.Get())
        << "a loaded template is there at once";
    // The manifest's task finishes within this call: success is checked on the next line with no
    // frame in between.
    bundles.pending.at("combiners/prefabs/Pickup").SetResult(pickup);
    ASSERT_TRUE(generating.HasSucceeded());
    const auto& listed = generating.Result()->PrefabManifest();
    // Two ids come from the archive, where the second entry for CombinerProjectile replaces the
    // first, and a third from the default template.
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed.at("CombinerProjectile").Get(), static_cast<ISpawnableObjectMediator*>(projectile.Get()));
    EXPECT_EQ(listed.at("CombinerAmmoPickup").Get(), static_cast<ISpawnableObjectMediator*>(pickup.Get()));
    // The archive has no entry for this id, so it takes the default path, which leads to the
    // prototyper.
    EXPECT_EQ(listed.at("CombinerCombatantPrototyper").Get(), static_cast<ISpawnableObjectMediator*>(prototyper.Get()));

    EXPECT_EQ(service->GetMediator<OtherMediator>("CombinerAmmoPickup").Get(), pickup.Get());
    EXPECT_EQ(service->GetMediator<SpawnableObjectMediator>("CombinerAmmoPickup").Get(), pickup.Get())
        << "a base type finds it too";
    // An unknown id gives null and an info line, in contrast to a known id asked for under the
    // wrong type, which throws below.
    EXPECT_FALSE(service->GetMediator<TestMediator>("Drone"));
    EXPECT_EQ(TakeLog(LogLevel::Info, "Manifest does not contain prefab with ID: Drone."), 1);
    // A try block is used instead of EXPECT_THROW because the message is checked too; it has to
    // name the id. The failure inside the block is reached only if nothing is thrown.
    try {
        service->GetMediator<TestMediator>("CombinerAmmoPickup");
        ADD_FAILURE() << "a template of another type";
    } catch (const ArgumentError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("Prefab assigned to prefabId \"CombinerAmmoPickup\" does not "
                                                     "resolve to type"));
    }

    // The template itself stays out of the scene: the caller gets a separate copy at the given
    // place, under a common parent for spawned objects.
    const Ref<TestMediator> copy =
        service->InstantiateMediator<TestMediator>("CombinerProjectile", {1, 0, 2}, Quaternion::Identity());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.Get(), projectile.Get());
    EXPECT_EQ(copy->GetTransform().Position(), (Vector3{1, 0, 2}));
    EXPECT_EQ(copy->GetTransform().Parent()->GetSceneObject().Name(), "Spawned Objects");
}

} // namespace
} // namespace Tavro
