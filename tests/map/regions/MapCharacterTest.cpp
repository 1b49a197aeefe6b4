/*
 * Checks when an enemy on the map can be tapped and what becomes of it when it is despawned, also
 * while its model is still loading. The first fixture uses a factory that lets the character be
 * ready after one frame, then drives it through hidden, revealed, played out and selected. The
 * second replaces that factory with one whose loads stay suspended until the test finishes them,
 * so the enemy can go first and its model arrive late. In both, references that turn false show
 * that an object has been destroyed.
 */
#include "map/regions/characters/MapCharacter.h"
#include "engine/content/Content.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "map/avatar/PlayerAvatarInfo.h"
#include "map/regions/characters/MapCharacterData.h"
#include "map/settings/MapSettings.h"
#include "protocol/map/MapObject.h"
#include "signals/MapSignals.h"
#include "tests/map/FlatMap.h"
#include "tests/map/regions/InPlaceCharacterFactory.h"
#include "tests/support/SignalTest.h"

namespace Tavro {
namespace {

class MapCharacterTest : public SignalTest {
protected:
    void SetUp() override
    {
        Container& container = GetContainer();
        container.Bind<InPlaceCharacterFactory>().As<CharacterFactory>();
        container.Bind<PlayerAvatarInfo>().WithInterfaces();
        container.BindInstance(map).WithInterfaces();
        // The selection signal is declared before the container starts, and both firing it and
        // recording it in the tests rely on that.
        Declare<DidSelectMapCharacterSignal>();
        StartContainer();
    }

    /// An enemy whose window runs from a minute ago for an hour.
    Ref<MapCharacter> Spawn()
    {
        Corvane::SharedProtos::Map::CharacterMapObjectProto proto{.CharacterSpawnpointId = 3, .SpawnCycle = 1};
        const Ref<MapCharacter> character = GetContainer().Instantiate(Content::Parse<MapCharacter>(MAP_CHARACTER));
        character->Initialize(std::make_shared<MapCharacterData>(proto, "region"));
        // Initialize leaves work for a later frame; the tests assert IsInitialized right after
        // this one.
        RunFrames(1);
        return character;
    }

    // Calls the end-of-animation handler directly, so a test picks the moment the unknown look
    // ends and need not wait for an animation.
    static void PlayOutTheUnknownLook(MapCharacter& character)
    {
        character.GetComponentInChildren<MapUnknownAnimationController>(true)->OnDespawnComplete();
    }

    // Created by the member initializer, thus before SetUp runs and binds it.
    Ref<FlatMap> map = GetContainer().Create<FlatMap>();
};

TEST_F(MapCharacterTest, ARevealedEnemyBecomesTappableOnlyWhenItsUnknownLookHasPlayedOut)
{
    const Ref<MapCharacter> enemy = Spawn();
    ASSERT_TRUE(enemy->IsInitialized());
    EXPECT_TRUE(enemy->IsHidden());
    EXPECT_TRUE(enemy->CycleActive());
    EXPECT_FALSE(enemy->GetComponent<Collider>()->IsEnabled());

    // Passing false neither reveals the enemy nor counts as a first call that would spoil the
    // reveal after it.
    enemy->SetVisible(false);
    EXPECT_TRUE(enemy->IsHidden()) << "only a true argument reveals";
    enemy->SetVisible(true);
    EXPECT_FALSE(enemy->IsHidden());
    EXPECT_FALSE(enemy->GetComponent<Collider>()->IsEnabled()) << "the unknown look still plays out";

    PlayOutTheUnknownLook(*enemy);
    EXPECT_TRUE(enemy->GetComponent<Collider>()->IsEnabled());

    // Record returns a reference to a list that goes on filling, so it is taken before the tap and
    // read after it.
    const std::vector<DidSelectMapCharacterSignal>& selections = Record<DidSelectMapCharacterSignal>();
    enemy->OnSelected({});
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_EQ(selections.front().CharacterData, enemy->CharacterData());
}

TEST_F(MapCharacterTest, AnEnemyDespawnedWhileHiddenStaysUntappableWhenItsUnknownLookEnds)
{
    const Ref<MapCharacter> enemy = Spawn();
    ASSERT_TRUE(enemy->IsInitialized());
    // Despawning clears the region id at once, although the object itself lives on until its
    // despawn time has passed.
    enemy->Despawn(true);
    EXPECT_TRUE(enemy->RegionID().empty());

    // The look ends after the despawn here, and this late callback must not switch the collider on
    // for an enemy that is leaving.
    PlayOutTheUnknownLook(*enemy);
    EXPECT_FALSE(enemy->GetComponent<Collider>()->IsEnabled());
    RunSeconds(5.1f);
    // A Ref to a destroyed object tests false even though the test still holds it.
    EXPECT_FALSE(enemy) << "gone after its despawn time";
}

/// Makes each model only when the test lets its load finish, wherever its character has got to by then.
class HeldCharacterFactory final : public CharacterFactory {
public:
    static void Describe(TypeBuilder<HeldCharacterFactory>& type) { type.Inject(&HeldCharacterFactory::m_container); }

    Task<Ref<CharacterModel>> Create(Protos::Common::Character, Ref<Transform> parent) override
    {
        // The load is suspended here until FinishLoading, and the parent may be destroyed in the
        // meantime. It is therefore tested again after the wait, and a dead parent is replaced by
        // a real null, so the model is still made, without a parent.
        co_await m_loaded;
        made = m_container->Instantiate(Content::Parse<CharacterModel>(MODEL), parent ? parent : nullptr);
        ++madeCount;
        co_return made;
    }

    // The finished source is swapped for a new one before its result is set. A continuation that
    // runs at once then already finds the new source, and the next Create is held again until the
    // next call.
    void FinishLoading() { std::exchange(m_loaded, {}).SetResult(); }

    // Keeps the latest model so that a test can see whether it was destroyed, while the count
    // beside it proves that one was made at all.
    Ref<CharacterModel> made;
    int madeCount = 0;

private:
    static constexpr std::string_view MODEL = R"({"CharacterModel": {"m_animator": "."}, "Animator": {},
        "MeshRenderer": {"primitive": "Cube"}})";
    Ref<Container> m_container;
    TaskSource<> m_loaded;
};

class MapCharacterLoadingTest : public SignalTest {
protected:
    void SetUp() override
    {
        Container& container = GetContainer();
        container.BindInstance(models).As<CharacterFactory>();
        container.Bind<PlayerAvatarInfo>().WithInterfaces();
        container.BindInstance(map).WithInterfaces();
        // The prefab is reserved for the factory, and Spawn goes through that factory instead of
        // instantiating the character itself.
        container.BindInstance(Content::Parse<MapCharacter>(MAP_CHARACTER)).OnlyFor<MapCharacterFactoryImpl>();
        container.Bind<MapCharacterFactoryImpl>().As<MapCharacterFactory>();
        Declare<DidSelectMapCharacterSignal>();
        StartContainer();
    }

    Ref<MapCharacter> Spawn()
    {
        const Corvane::SharedProtos::Map::CharacterMapObjectProto proto{.CharacterSpawnpointId = 3, .SpawnCycle = 1};
        return Resolve<MapCharacterFactory>()->Create(std::make_shared<MapCharacterData>(proto, "region"), {});
    }

    Ref<FlatMap> map = GetContainer().Create<FlatMap>();
    Ref<HeldCharacterFactory> models = GetContainer().Create<HeldCharacterFactory>();
};

TEST_F(MapCharacterLoadingTest, AnEnemyThatGoesWhileItsModelLoadsDestroysTheModelAndLogsNothing)
{
    // Three ways for an enemy to go. The lambdas capture nothing, which is what lets them convert
    // to plain function pointers.
    const struct {
        const char* name;
        void (*leave)(MapCharacter&);
    } cases[] = {
        {"despawned with its animation", [](MapCharacter& enemy) { enemy.Despawn(true); }},
        {"despawned at once", [](MapCharacter& enemy) { enemy.Despawn(false); }},
        {"its scene ended", [](MapCharacter& enemy) { DestroyImmediate(Ref<Object>(&enemy.GetSceneObject())); }},
    };
    // The factory is shared by all cases and its count is never reset, so the expected number
    // grows by one per case: 1, 2, 3.
    int loads = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const Ref<MapCharacter> enemy = Spawn();
        // Gives the character a frame to reach its load before it is made to leave.
        RunFrames(1);
        each.leave(*enemy);
        RunFrames(1);

        models->FinishLoading();
        RunFrames(2);
        ASSERT_EQ(models->madeCount, ++loads) << "the load went on and made a model";
        EXPECT_FALSE(models->made) << "the model that arrived is destroyed";
        // Depending on how it left, the enemy may already be destroyed or may still be waiting out
        // its despawn. Either is fine as long as the late model did not initialize it; testing the
        // reference first avoids calling into a destroyed object.
        EXPECT_FALSE(enemy && enemy->IsInitialized());
        EXPECT_EQ(TakeErrors(""), 0) << "a character that went is no failure";
        // Lets the despawn time run out, so an enemy still waiting does not reach into the next
        // case.
        RunSeconds(5.1f);
    }
}

} // namespace
} // namespace Tavro
