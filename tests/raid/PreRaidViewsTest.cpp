/*
 * Presents the raid card and the enemy preview list directly and checks the texts they show, the
 * button they enable and the signals they fire. The fixture binds the combat templates, declares
 * the signals and creates the recorders; its helpers then build raid data, present the card and
 * read labels by object name. A robot has to be added before the card whose Start button depends
 * on it is opened. Opening and dismissing take fade time, so a test runs that time before it reads
 * the result.
 */
#include "assets/archives/AssetGameMasterTemplates.h"
#include "assets/contexts/SerializableAssetContextConfiguration.h"
#include "combat/core/CombatGameMasterTemplates.h"
#include "engine/ui/draw/Image.h"
#include "raid/preraid/MapPreRaidEnemyScrollView.h"
#include "raid/preraid/MapRaidViewController.h"
#include "robots/art/CharacterPrefabArchives.h"
#include "signals/MapSignals.h"
#include "signals/UISignals.h"
#include "tests/characters/LoadoutScreenFixture.h"
#include "tests/support/SignalTest.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"

namespace Tavro {
namespace {

using EnemyType = Protos::Raid::RaidEnemyType;

/// The raid's views that no flow opens, on their layouts, with the player's robots from the sandbox.
class PreRaidViewsTest : public LoadoutScreenFixture {
protected:
    PreRaidViewsTest()
    {
        Container& container = GetContainer();
        container.Bind<CombatGameMasterTemplates>().WithInterfaces();
        // The enemies' models come from a bundle that is not on this phone: the cells show none.
        container
            .BindInstance(Content::Parse<SerializableAssetContextConfiguration>(
                R"({"$type": "SerializableAssetContextConfiguration"})"))
            .AsOwnClass();
        // The stage binds the asset templates and the screens' model archive.
        Declare<GameMasterTemplateDidUpdateSignal<IAssetGameMasterTemplates>, ShowUIToastSignal,
                DidCloseMapRegionDetailsUISignal>();
        // Both pointers reach into the recorders' own lists, so a test sees new signals without
        // fetching the lists again.
        m_toasts = &GetContainer().Create<SignalRecorder<ShowUIToastSignal>>()->signals;
        m_closes = &GetContainer().Create<SignalRecorder<DidCloseMapRegionDetailsUISignal>>()->signals;
        // This is the one combat template added here. Its maximum of 300 is where the preview's
        // "300/300" comes from.
        Resolve<CombatGameMasterTemplates>()->AddOrUpdateCharacter(
            "COMBAT_CHARACTER_NOCTURI_SOLDIER",
            {.Character = Character::CHARACTER_NOCTURI_SOLDIER,
             .CombatCharacterDisplay =
                 Protos::Settings::CombatCharacterDisplayV2TemplateProto{.DisplayName = "Soldier"},
             .MaxHealth = 300});
    }

    void TearDown() override
    {
        // Models and asset templates that cannot be found log errors. They are taken before the
        // base tear-down, and their number is not checked because it differs with the views a test
        // opens.
        TakeErrors("[Missing Assets]");
        TakeErrors("No asset template exists");
        LoadoutScreenFixture::TearDown();
    }

    // The robot stays the same whatever template id is given, so a test can pair a known robot
    // with an id that has no template.
    static RaidEnemyData Enemy(EnemyType type, std::string templateId = "COMBAT_CHARACTER_NOCTURI_SOLDIER")
    {
        RaidEnemyData enemy;
        enemy.Character = Character::CHARACTER_NOCTURI_SOLDIER;
        enemy.RaidEnemyType = type;
        enemy.CharacterTemplateID = std::move(templateId);
        return enemy;
    }

    // The card's description is derived from this: difficulty 3 gives "***", the two regular
    // enemies give "Enemies: 2", and the boss is counted apart as "Bosses: 1".
    static MapRaidData Raid()
    {
        MapRaidData raid;
        raid.RaidDifficulty = Protos::Raid::RaidDifficulty::RAID_DIFFICULTY_3;
        raid.RaidEnemies = {Enemy(EnemyType::RAID_ENEMY_TYPE_REGULAR), Enemy(EnemyType::RAID_ENEMY_TYPE_REGULAR),
                            Enemy(EnemyType::RAID_ENEMY_TYPE_BOSS)};
        return raid;
    }

    Ref<MapRaidViewController> OpenCard()
    {
        // The raid data is handed over in the callback, while the card is being presented, so it
        // has its content by the time the fade has run.
        const auto card = Window().Present<MapRaidViewController>(
            false, Unowned([](MapRaidViewController& shown) { shown.Prepare(nullptr, Raid()); }));
        RunSeconds(FADE_SECONDS);
        return card;
    }

    // A missing object and an object without a text both give an empty string, so a wrong name
    // shows up as a failed comparison with the expected text.
    static std::string TextOf(const Component& root, std::string_view name)
    {
        const Ref<SceneObject> found = Find(root, name);
        const Ref<Nerin::UITextView> text = found ? found->GetComponent<Nerin::UITextView>() : nullptr;
        return text ? text->GetText() : std::string();
    }

    std::vector<ShowUIToastSignal>* m_toasts = nullptr;
    std::vector<DidCloseMapRegionDetailsUISignal>* m_closes = nullptr;
};

TEST_F(PreRaidViewsTest, ThePlainCardCountsTheEnemiesAndRefusesAFaintedBrennic)
{
    // The fourth argument is what differs from the next test: 0 here for the fainted robot, 5
    // there for the healthy one.
    AddRobot(Character::CHARACTER_BRENNIC, Track::PLAYER_PROGRESSION_TRACK_CHARACTER_BRENNIC, 1, 0, {720});
    const auto card = OpenCard();
    EXPECT_EQ(TextOf(*card, "Description"), "Difficulty: ***\r\nEnemies: 2\r\nBosses: 1");
    // Asserted, not expected, because the next line reads the first element and needs the list to
    // hold one.
    ASSERT_EQ(m_toasts->size(), 1u);
    EXPECT_EQ(m_toasts->front().Message, "Heal your bot!");
    EXPECT_FALSE(Find(*card, "Start")->GetComponent<UIButton>()->IsInteractable());

    card->Dismiss();
    RunSeconds(FADE_SECONDS);
    EXPECT_EQ(m_closes->size(), 1u);
}

TEST_F(PreRaidViewsTest, ThePlainCardLetsAHealthyOrAbsentBrennicStart)
{
    // The first card opens before any robot is added, which covers a player without a Brennic. The
    // second is a new card, opened after the robot exists.
    EXPECT_TRUE(Find(*OpenCard(), "Start")->GetComponent<UIButton>()->IsInteractable()) << "no Brennic";
    AddRobot(Character::CHARACTER_BRENNIC, Track::PLAYER_PROGRESSION_TRACK_CHARACTER_BRENNIC, 1, 5, {720});
    EXPECT_TRUE(Find(*OpenCard(), "Start")->GetComponent<UIButton>()->IsInteractable()) << "Brennic on its feet";
    EXPECT_TRUE(m_toasts->empty());
}

TEST_F(PreRaidViewsTest, TheEnemyPreviewShowsEachEnemyWholeAndSelectsUpToTheLast)
{
    const auto list = Place<MapPreRaidEnemyScrollView>(R"({"from": "@builtin/raid/EnemyPreviewList",
        "RectTransform": {"anchor": "Center", "size": [540, 240]}})");
    // The boss names a template that was never added, so the list has to take an enemy without a
    // maximum health alongside the known one.
    list->UpdateData(
        {{Enemy(EnemyType::RAID_ENEMY_TYPE_REGULAR)}, {Enemy(EnemyType::RAID_ENEMY_TYPE_BOSS, "UNKNOWN")}});
    RunFrames(2);
    const auto cells = list->GetComponentsInChildren<MapPreRaidEnemyPreviewCell>();
    ASSERT_FALSE(cells.empty());
    // The cell is looked up by its template id, so the test does not depend on the order in which
    // cells are returned.
    const auto known = std::ranges::find_if(cells, [](const auto& cell) {
        return cell->ViewModel().EnemyData.CharacterTemplateID == "COMBAT_CHARACTER_NOCTURI_SOLDIER";
    });
    ASSERT_NE(known, cells.end());
    EXPECT_EQ(TextOf(**known, "Text"), "300/300");
    EXPECT_EQ(Find(**known, "Fill")->GetComponent<Engine::Image>()->FillAmount(), 1);

    // With two enemies the valid indices are 0 and 1. A selection of -1 is kept as it is, 7 is
    // brought down to 1, and 0 shows that selecting still works after both.
    list->Select(-1);
    EXPECT_EQ(list->SelectedIndex(), -1);
    list->Select(7);
    EXPECT_EQ(list->SelectedIndex(), 1) << "past the end selects the last";
    list->Select(0);
    EXPECT_EQ(list->SelectedIndex(), 0);
}

} // namespace
} // namespace Tavro
