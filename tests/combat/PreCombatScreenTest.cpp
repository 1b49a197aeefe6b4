/*
 * Runs the real pre-combat screen against a recording combat manager, and for the repair test also
 * against the sandbox server, so each step from a loadout update to a tapped button can be
 * checked. The fixture binds what the screen needs and leaves the buddy fainted, at 0 of 500
 * health. A test first sets the health it wants through the loadouts, then calls Open, then
 * changes state or taps and lets some frames or seconds pass before it looks at the screen. Starts
 * stay pending in the manager until the test answers them, and toasts gather in a recorder.
 */
#include "assets/archives/AssetGameMasterTemplates.h"
#include "assets/contexts/SerializableAssetContextConfiguration.h"
#include "characters/models/CharacterModelSettings.h"
#include "characters/models/CharacterSettings.h"
#include "combat/api/service/CombatServiceResults.h"
#include "combat/core/CombatGameMasterTemplates.h"
#include "combat/precombat/PreCombatViewController.h"
#include "combat/session/CombatContext.h"
#include "core/api/rpc/IRPCManager.h"
#include "inventory/items/ItemGameMasterTemplates.h"
#include "inventory/screens/InventoryItemModalViewController.h"
#include "inventory/screens/InventoryModalItemCell.h"
#include "map/regions/characters/MapCharacterData.h"
#include "protocol/map/MapObject.h"
#include "robots/art/CharacterPrefabArchives.h"
#include "robots/models/CharacterFactory.h"
#include "sandbox/server/features/characters/CharacterLoadouts.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "signals/UISignals.h"
#include "tests/characters/LoadoutScreenFixture.h"
#include "tests/combat/RecordingCombatManager.h"
#include "tests/support/SignalTest.h"
#include "ui/controls/UIButton.h"
#include "ui/progress/ProgressBarUIView.h"
#include "ui/views/Spinner.h"

namespace Tavro {
namespace {

using JoinResult = Protos::CombatV2::JoinNpcCombatV2OutProto_Result;

/// The pre-combat screen on its layout, over a Nocturi of the developers' region, with Kestrin as the buddy.
class PreCombatScreenTest : public LoadoutScreenFixture {
protected:
    static constexpr Character KESTRIN = Character::CHARACTER_KESTRIN;
    static constexpr Character ENEMY = Character::CHARACTER_NOCTURI_SOLDIER;

    // Bindings come first, then the declared signals, then the toast recorder and the character
    // data. The screen itself is not created here, so a test can still change the buddy's health
    // before Open.
    PreCombatScreenTest()
    {
        Container& container = GetContainer();
        container.Bind<CombatGameMasterTemplates>().WithInterfaces();
        container.Bind<CombatContext>().WithInterfaces();
        // Bound by instance, so the manager that the screen calls is the very member whose
        // recorded starts the tests count and answer.
        container.BindInstance<ICombatManager>(Ref(&m_combatManager));
        // The models and the portrait come from bundles that are not on this phone: the screen shows none.
        container
            .BindInstance(Content::Parse<SerializableAssetContextConfiguration>(
                R"({"$type": "SerializableAssetContextConfiguration"})"))
            .AsOwnClass();
        // The stage binds the asset templates and the screens' model archive.
        container.BindInstance(Content::Parse<CharacterSettings>(R"({"$type": "CharacterSettings"})")).InterfacesOnly();
        container.Bind<CharacterPortraitArchive>().AsOwnClass();
        container.Bind<CharacterFactoryImpl<UICharacterPrefabArchive>>().As<CharacterFactory>();
        container.BindInstance(Content::Parse<CharacterModelSettings>(R"({"$type": "CharacterModelSettings"})"))
            .InterfacesOnly();
        Declare<GameMasterTemplateDidUpdateSignal<IAssetGameMasterTemplates>, ShowUIToastSignal,
                SceneDidFinishLoadingSignal, SceneDidFailLoadingSignal, NotificationsShouldHideSignal,
                DidCloseMapRegionDetailsUISignal>();
        // Points at the recorder's own list, so a toast fired later in a test is visible through
        // it without another lookup.
        m_toasts = &GetContainer().Create<SignalRecorder<ShowUIToastSignal>>()->signals;
        const auto templates = Resolve<CombatGameMasterTemplates>();
        // These maxima are what the bars are measured against: 500 for the buddy and 300 for the
        // enemy.
        templates->AddOrUpdateCharacter("COMBAT_CHARACTER_KESTRIN", {.Character = KESTRIN, .MaxHealth = 500});
        templates->AddOrUpdateCharacter("COMBAT_CHARACTER_NOCTURI_SOLDIER", {.Character = ENEMY, .MaxHealth = 300});
        // Level 1 with health 0 and one maximum of 500: the buddy has fainted unless a test sends
        // a loadout update.
        AddRobot(KESTRIN, Track::PLAYER_PROGRESSION_TRACK_CHARACTER_KESTRIN, 1, 0, {500});
        Loadouts().OnBuddyCharacterUpdated({.Exists = true, .Character = KESTRIN});
    }

    void TearDown() override
    {
        // Without the bundles these errors are expected, so they are taken out of the log before
        // the base class's teardown runs.
        TakeErrors("[Missing Assets]");
        TakeErrors("No asset template exists");
        LoadoutScreenFixture::TearDown();
    }

    // Presents the screen as a tap on the map would need it: the enemy goes in through Prepare
    // during presentation, and the fade runs out before the screen is returned, so callers can tap
    // and read it at once. The buddy is not passed here; it comes from the loadouts.
    Ref<PreCombatViewController> Open()
    {
        Protos::Map::CharacterMapObjectProto enemy{.CharacterSpawnpointId = 7};
        enemy.CharacterDisplay.Mutable().Character = ENEMY;
        const auto data = std::make_shared<MapCharacterData>(enemy, "DebugRegion");
        // The lambda holds its own shared pointer to the map data, so the data does not depend on
        // this function's local variable.
        const auto screen = Window().Present<PreCombatViewController>(
            false, Unowned([data](PreCombatViewController& shown) { shown.Prepare(data, false, std::nullopt, 0); }));
        RunSeconds(FADE_SECONDS);
        return screen;
    }

    /// The health bar of one side, "Stats" for the buddy and "EnemyStats" for the enemy.
    static Ref<ProgressBarUIView> Bar(const PreCombatViewController& screen, std::string_view side)
    {
        // A side that is not on the layout gives null instead of a crash, as does one without a
        // bar, so callers assert the result before they read it.
        const Ref<SceneObject> stats = Find(screen, side);
        const auto bars =
            stats ? stats->GetComponentsInChildren<ProgressBarUIView>() : std::vector<Ref<ProgressBarUIView>>{};
        return bars.empty() ? nullptr : bars.front();
    }

    // False both when the object is hidden, by itself or by a parent, and when the layout has no
    // such object. A check for false therefore means more after an earlier check for true, as in
    // the first test.
    static bool HelpShown(const PreCombatViewController& screen)
    {
        const Ref<SceneObject> help = Find(screen, "Help");
        return help && help->IsActiveInHierarchy();
    }

    RecordingCombatManager m_combatManager;
    std::vector<ShowUIToastSignal>* m_toasts = nullptr;
};

// The fixture's health of 0 is used as it is. The tap on the disabled button shows that the lock
// holds for input too and is not just a look.
TEST_F(PreCombatScreenTest, AFaintedBuddyCannotFightUntilItsHealthComesBack)
{
    const auto screen = Open();
    EXPECT_FALSE(screen->StartCombatButton()->IsInteractable());
    EXPECT_TRUE(HelpShown(*screen));
    Tap(*screen->StartCombatButton());
    EXPECT_TRUE(m_combatManager.starts.empty());

    // A repair kit used elsewhere: the loadout's update brings the buddy back.
    Loadouts().OnCharacterLoadoutUpdated({.Character = KESTRIN, .Health = 120});
    // The screen is already open, so it must follow the update by itself; the frames give it time
    // to do so.
    RunFrames(2);
    EXPECT_TRUE(screen->StartCombatButton()->IsInteractable());
    EXPECT_FALSE(HelpShown(*screen));
}

TEST_F(PreCombatScreenTest, AWoundedBuddysBarShowsItsHealthOfItsMaximumAndTheEnemyComesAtFullHealth)
{
    // Sent before Open, so the first reading checks how the screen fills its bars when it appears,
    // while the later update checks that it keeps them current.
    Loadouts().OnCharacterLoadoutUpdated({.Character = KESTRIN, .Health = 200});
    const auto screen = Open();
    const Ref<ProgressBarUIView> ally = Bar(*screen, "Stats");
    const Ref<ProgressBarUIView> enemy = Bar(*screen, "EnemyStats");
    ASSERT_TRUE(ally && enemy);
    EXPECT_EQ(ally->MaxValue(), 500);
    // 200 of 500 is 0.4. The enemy has no health of its own in the map data, and its bar stands at
    // 1 of the template's 300.
    EXPECT_FLOAT_EQ(ally->ProgressPct(), 0.4f);
    EXPECT_EQ(enemy->MaxValue(), 300);
    EXPECT_FLOAT_EQ(enemy->ProgressPct(), 1);

    // Repaired elsewhere: the loadout's update fills the bar.
    Loadouts().OnCharacterLoadoutUpdated({.Character = KESTRIN, .Health = 500});
    RunFrames(2);
    EXPECT_FLOAT_EQ(ally->ProgressPct(), 1);
}

// Follows one start through its whole round: full health, a tap that locks the screen, a refused
// second tap, an error from the manager, and a third tap that goes through again.
TEST_F(PreCombatScreenTest, ASecondTapWhileStartingSendsNothingAndAFailureUnlocksTheScreen)
{
    Loadouts().OnCharacterLoadoutUpdated({.Character = KESTRIN, .Health = 500});
    const auto screen = Open();
    ASSERT_TRUE(screen->StartCombatButton()->IsInteractable());
    Tap(*screen->StartCombatButton());
    Tap(*screen->StartCombatButton());
    // Asserted rather than expected, because the test calls the front entry below and an empty
    // list would make that undefined.
    ASSERT_EQ(m_combatManager.starts.size(), 1u) << "the locked screen lets one start through";
    EXPECT_FALSE(screen->StartCombatButton()->IsInteractable());
    // The manager ignores the context it is handed, so the characters are read from the
    // container's context, which the screen must have filled by the time of the start.
    const Ref<ICombatContext> context = Resolve<ICombatContext>();
    EXPECT_EQ(context->PlayerCharacter(), KESTRIN);
    EXPECT_EQ(context->EnemyCharacter(), ENEMY);

    // Answers the pending start as a server's refusal would. The callback stays in the list
    // afterwards, which is why the next try brings the size to 2 and not back to 1.
    m_combatManager.starts.front()(StartCombatResult(JoinResult::ERROR_UNABLE_TO_JOIN_COMBAT));
    RunSeconds(1);
    EXPECT_TRUE(screen->StartCombatButton()->IsInteractable());
    ASSERT_EQ(m_toasts->size(), 1u);
    EXPECT_EQ(m_toasts->front().Type, UIToastType::Error);
    Tap(*screen->StartCombatButton());
    EXPECT_EQ(m_combatManager.starts.size(), 2u) << "and a new try";
}

// Joins client and sandbox server: the item templates reach the client, the server's bag and robot
// are set up, a refresh copies them to the client, and a second refresh brings back the result of
// the repair.
TEST_F(PreCombatScreenTest, RepairOffersOnlyTheBagsPotionsAndTheChosenOneBringsTheBuddyBack)
{
    using Protos::Item::ItemType;
    Declare<ItemRecordDidUpdateSignal>();
    auto& uses = GetContainer().Create<SignalRecorder<ItemRecordDidUpdateSignal>>()->signals;
    // Repair kits and a booster in the bag; only the kits are potions.
    ItemGameMasterTemplates items;
    for (const auto [type, category] : {std::pair(ItemType::ITEM_HEALTH_SMALL, ItemCategory::Potion),
                                        std::pair(ItemType::ITEM_ACCELERATOR_XP_1, ItemCategory::XPAccelerator)}) {
        ItemData data;
        data.Name = EnumName(type);
        data.Category = category;
        items.SetItem(type, data);
    }
    // Handed straight to the inventory's handler. The signal refers to the local templates through
    // a Ref, so they are declared at the level of the test body and last until its end.
    Resolve<Inventory>()->OnSignalFired(GameMasterTemplateDidUpdateSignal<IItemGameMasterTemplates>{Ref(&items)});
    auto& account = *GetServer().GetAccount(m_account);
    Sandbox::PlayerInventory bag(GetServer(), account);
    bag.SetItems(ItemType::ITEM_HEALTH_SMALL, 1);
    bag.SetItems(ItemType::ITEM_ACCELERATOR_XP_1, 1);
    Sandbox::StockRobots(GetServer(), account);
    // Comes after the robots are stocked, so that the server holds a Kestrin whose health can be
    // set to 0, in step with the fixture's fainted buddy.
    ASSERT_TRUE(Sandbox::SetRobotHealth(GetServer(), account, KESTRIN, 0));
    // Sends an inventory request and runs the game until its callback has set the flag. The result
    // tells whether that happened, so callers assert it before they rely on the client's state.
    const auto refresh = [&] {
        bool isRefreshed = false;
        Resolve<IRPCManager>()->Send(
            Resolve<VXInventoryService>()->MakeGetInventoryRequest(Unowned([&] { isRefreshed = true; })));
        return RunUntil([&] { return isRefreshed; });
    };
    ASSERT_TRUE(refresh());
    // Taken after the setup, so the later check is for one kit fewer than this count and not for a
    // fixed number.
    const int32_t kits = bag.Items(ItemType::ITEM_HEALTH_SMALL);

    const auto screen = Open();
    ASSERT_FALSE(screen->StartCombatButton()->IsInteractable());
    Tap(*screen, "Repair");
    RunSeconds(FADE_SECONDS);
    const auto picker = Scenes::FindComponent<InventoryItemModalViewController>();
    ASSERT_TRUE(picker);
    const auto cells = picker->GetComponentsInChildren<InventoryModalItemCell>();
    // The bag holds two kinds of item but the picker has one cell: the booster was filtered out by
    // its category.
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells.front()->Record()->ItemType(), ItemType::ITEM_HEALTH_SMALL);
    // Drops what was recorded up to now, so the front entry below belongs to the choice made here.
    uses.clear();
    Tap(*cells.front());
    Tap(*picker, "Confirm");

    // The kit goes to the buddy, from this screen; the server's repair comes back with the next delta.
    ASSERT_FALSE(uses.empty());
    EXPECT_EQ(uses.front().TargetCharacter, KESTRIN);
    EXPECT_EQ(uses.front().ItemUsedLocation, ItemUsedLocation::PreCombatView);
    // The use travels to the server, so the test waits for its bag to drop by one instead of
    // reading it at once. The booster's count must stay at 1.
    ASSERT_TRUE(RunUntil([&] { return bag.Items(ItemType::ITEM_HEALTH_SMALL) == kits - 1; }));
    EXPECT_EQ(bag.Items(ItemType::ITEM_ACCELERATOR_XP_1), 1);
    EXPECT_GT(Sandbox::RobotHealthOf(GetServer(), account, KESTRIN)->health, 0);
    // Until this point only the server's health has been checked; the client needs the new
    // inventory before the button can unlock.
    ASSERT_TRUE(refresh());
    RunSeconds(FADE_SECONDS);
    EXPECT_TRUE(screen->StartCombatButton()->IsInteractable());
    EXPECT_FALSE(Scenes::FindComponent<InventoryItemModalViewController>()) << "the picker closed with the choice";
}

} // namespace
} // namespace Tavro
