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
        Declare<DidSelectMapCharacterSignal>();
        StartContainer();
    }

    /// An enemy whose window runs from a minute ago for an hour.
    Ref<MapCharacter> Spawn()
    {
        Corvane::SharedProtos::Map::CharacterMapObjectProto proto{.CharacterSpawnpointId = 3, .SpawnCycle = 1};
        const Ref<MapCharacter> character = GetContainer().Instantiate(Content::Parse<MapCharacter>(MAP_CHARACTER));
        character->Initialize(std::make_shared<MapCharacterData>(proto, "region"));
        RunFrames(1);
        return character;
    }

    static void PlayOutTheUnknownLook(MapCharacter& character)
    {
        character.GetComponentInChildren<MapUnknownAnimationController>(true)->OnDespawnComplete();
    }

    Ref<FlatMap> map = GetContainer().Create<FlatMap>();
};

TEST_F(MapCharacterTest, ARevealedEnemyBecomesTappableOnlyWhenItsUnknownLookHasPlayedOut)
{
    const Ref<MapCharacter> enemy = Spawn();
    ASSERT_TRUE(enemy->IsInitialized());
    EXPECT_TRUE(enemy->IsHidden());
    EXPECT_TRUE(enemy->CycleActive());
    EXPECT_FALSE(enemy->GetComponent<Collider>()->IsEnabled());

    enemy->SetVisible(false);
    EXPECT_TRUE(enemy->IsHidden()) << "only a true argument reveals";
    enemy->SetVisible(true);
    EXPECT_FALSE(enemy->IsHidden());
    EXPECT_FALSE(enemy->GetComponent<Collider>()->IsEnabled()) << "the unknown look still plays out";

    PlayOutTheUnknownLook(*enemy);
    EXPECT_TRUE(enemy->GetComponent<Collider>()->IsEnabled());

    const std::vector<DidSelectMapCharacterSignal>& selections = Record<DidSelectMapCharacterSignal>();
    enemy->OnSelected({});
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_EQ(selections.front().CharacterData, enemy->CharacterData());
}

TEST_F(MapCharacterTest, AnEnemyDespawnedWhileHiddenStaysUntappableWhenItsUnknownLookEnds)
{
    const Ref<MapCharacter> enemy = Spawn();
    ASSERT_TRUE(enemy->IsInitialized());
    enemy->Despawn(true);
    EXPECT_TRUE(enemy->RegionID().empty());

    PlayOutTheUnknownLook(*enemy);
    EXPECT_FALSE(enemy->GetComponent<Collider>()->IsEnabled());
    RunSeconds(5.1f);
    EXPECT_FALSE(enemy) << "gone after its despawn time";
}

} // namespace
} // namespace Tavro
