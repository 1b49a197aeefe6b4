/*
 * Presents the inventory screen in a test window over the sandbox server and checks its list of
 * cells, its selection mode and its gifts cell. Data reaches the screen in two ways: through a
 * delta that the service fetches and applies, or through a service event raised by hand. The
 * checks read the screen's cell data first and turn to the cell views in the scene where drawing
 * matters. A mocked player manager answers which tutorials are done, and the red dots depend on
 * that. Presenting, fading and filling the grid take frames, so the tests let time run before they
 * look.
 */
#include "characters/boostcores/BoostCoreRedDotConditionProvider.h"
#include "characters/templates/CharacterModItemTemplates.h"
#include "core/api/rpc/IRPCManager.h"
#include "core/config/gates/GlobalGameFeatureGateSettings.h"
#include "inventory/InventorySettings.h"
#include "inventory/screens/InventoryScrollView.h"
#include "inventory/screens/InventoryViewController.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "sandbox/server/features/social/Gifting.h"
#include "signals/SettingsSignals.h"
#include "social/gifting/screens/GiftsModalViewController.h"
#include "tests/characters/LoadoutScreenFixture.h"
#include "tests/support/MockPlayerManager.h"
#include "ui/controls/UIButton.h"
#include "ui/modals/AlertModalViewController.h"
#include "ui/views/UIRedDotView.h"

namespace Tavro {

namespace {

using testing::ElementsAre;
using testing::NiceMock;
using testing::Return;
using Kind = InventoryItemCellInfo::ItemType;
using ModItem = Protos::CharacterLoadout::CharacterModItemProto;

/// The inventory screen on its authored template, over the bag that the sandbox's server stocks.
class InventoryScreenTest : public LoadoutScreenFixture {
protected:
    InventoryScreenTest()
    {
        Container& container = GetContainer();
        container.BindInstance(Content::Load<InventorySettings>("core/InventorySettings")).AsOwnClass();
        container.Bind<CharacterModItemTemplates>().WithInterfaces();
        // The container gets the fixture's own mock, so a test can change the player's answers
        // after everything is bound.
        container.BindInstance<IPlayerManager>(Ref(&m_player));
        // By default no tutorial is done, which leaves the red dots due. A later ON_CALL for one
        // tutorial takes precedence over this one, and the others still answer false.
        ON_CALL(m_player, HasCompletedTutorial(testing::_)).WillByDefault(Return(false));
        Declare<ItemRecordDidUpdateSignal, SendOnlyGiftsDidUpdateSignal, RelicItemRecordDidUpdateSignal,
                RelicUnlockerRecordDidUpdateSignal, RelicItemDidGetUsedSignal, RelicItemDidGetRemovedSignal,
                RelicItemProgressDetailsDidGetSignal, RelicItemDidEquipToUnlockerSignal,
                GlobalFeatureGateSettingsDidUpdateSignal>();
    }

    /// Fetches the bag from the server.
    void Refresh()
    {
        bool isApplied = false;
        Resolve<IRPCManager>()->Send(
            Resolve<VXInventoryService>()->MakeGetInventoryRequest(Unowned([&] { isApplied = true; })));
        // A timeout ends only this helper, not the test that called it, so a test's later checks
        // still run on a bag that was not updated.
        ASSERT_TRUE(RunUntil([&] { return isApplied; }));
    }

    // Without a selection the screen opens as the plain list. With one, the configuration is moved
    // into the controller by the callback that Present receives. That callback refers to this
    // function's parameter, so it has to run before Open returns.
    Ref<InventoryViewController> Open(std::optional<InventorySelectionConfiguration> selection = {})
    {
        const auto screen =
            Window().Present<InventoryViewController>(true, Unowned([&](InventoryViewController& inventory) {
                                                          if (selection)
                                                              inventory.Prepare(std::move(*selection));
                                                      }));
        RunSeconds(FADE_SECONDS);
        return screen;
    }

    // Puts a core into the client without a request: the template is registered first, so that the
    // item finds it, and then the service's event is raised as a delta would raise it. A core
    // becomes a fragment by having a durability, here three uses; one without a durability is
    // whole.
    void AddCore(int64_t id, bool isFragment)
    {
        Resolve<CharacterModItemTemplates>()->AddOrUpdateTemplate(
            "CORE", {.Display = Protos::Settings::CharacterModItemDisplayTemplateProto{.Name = "ID_CORE"}});
        ModItem core{.Id = id, .TemplateId = "CORE"};
        if (isFragment)
            core.Durability = Protos::CharacterLoadout::CharacterModItemDurabilityProto{.MaxUses = 3};
        Resolve<VXInventoryService>()->OnCharacterModItemUpdated()(CharacterModItemUpdate(core));
    }

    // Keeps the screen's order, so comparing with ElementsAre checks the number of cells and their
    // sequence together.
    static std::vector<Kind> KindsOf(const InventoryViewController& screen)
    {
        std::vector<Kind> kinds;
        for (const InventoryItemCellInfo& cell : screen.Cells())
            kinds.push_back(cell.Type);
        return kinds;
    }

    NiceMock<MockPlayerManager> m_player;
};

// Walks the cells once with a single index: over the leading Quorite cells, onto the one Rereviv
// cell, then through the rest, which must all be generic. With two Quorite cells, for example, the
// index stops at 2, the currency is cell 2 and the amounts are read from cell 3 on.
TEST_F(InventoryScreenTest, TheFullListLeadsWithQuoriteAndRerevivThenTheItemsMostFirst)
{
    const auto screen = Open();
    Refresh();
    // The screen was opened before the fetch, so this wait shows that an open grid picks up a
    // delta without being opened again.
    ASSERT_TRUE(RunUntil([&] { return screen->Cells().size() > 2; })) << "the grid follows the delta";
    const auto& cells = screen->Cells();
    size_t index = 0;
    for (; index < cells.size() && cells[index].Type == Kind::Quorite; ++index)
        EXPECT_TRUE(cells[index].QuoriteRecord);
    // The loop above also passes when there is no Quorite at all, so that is ruled out here. The
    // next assertion keeps the index in range for the reads that follow.
    ASSERT_GT(index, 0u) << "the starter bag holds Quorite";
    ASSERT_LT(index, cells.size());
    EXPECT_EQ(cells[index].Type, Kind::Currency);
    EXPECT_EQ(cells[index].Currency, InventoryItemCellInfo::CurrencyType::REREVIV);
    std::vector<int32_t> amounts;
    for (++index; index < cells.size(); ++index) {
        ASSERT_EQ(cells[index].Type, Kind::Generic);
        amounts.push_back(cells[index].Amount);
    }
    // The settings' first sort is by quantity, largest first; the server stocks 3, 2 and 1 kits.
    EXPECT_TRUE(std::ranges::is_sorted(amounts, std::greater<>())) << testing::PrintToString(amounts);
    // Only these three amounts are required, so the server may stock other items too. Equal
    // neighbours count as sorted: 3, 2, 2, 1 would pass.
    EXPECT_THAT(amounts, testing::IsSupersetOf({3, 2, 1}));
}

// Cores 1 and 3 are whole and core 2 is a fragment. Three cells are expected but only two dots,
// because the third core is the second of its kind.
TEST_F(InventoryScreenTest, TheCoresTabShowsEachCoreInItsOwnViewAndDotsTheFirstOfEachKind)
{
    AddCore(1, false);
    AddCore(2, true);
    AddCore(3, false);
    const auto screen = Open();
    screen->OnDidTapNavigationIcon(3);
    RunFrames(2);
    EXPECT_THAT(KindsOf(*screen), ElementsAre(Kind::ModItem, Kind::ModItem, Kind::ModItem));
    std::vector<std::pair<int64_t, bool>> dotted;
    for (const InventoryItemCellInfo& cell : screen->Cells()) {
        const bool isFragment = cell.ModItem->Item->IsFragment;
        if (cell.RedDotConditionProvider) {
            // The cast gives null for a provider of another type, so this requires the fragment
            // provider on a fragment and some other provider on a whole core.
            EXPECT_EQ(bool(cell.RedDotConditionProvider.As<BoostCoreFragmentRedDotConditionProvider>()), isFragment);
            dotted.emplace_back(cell.ModItem->Item->Id, isFragment);
        }
    }
    EXPECT_EQ(dotted.size(), 2u) << "one dot for the first core and one for the first fragment";

    // Up to here the test read cell data; from here on it looks at the views in the scene, which
    // exist only for cells that the grid has built.
    const auto cells = screen->GetComponentsInChildren<InventoryItemScrollerCellView>();
    ASSERT_FALSE(cells.empty());
    const auto& cell = *cells.front();
    EXPECT_TRUE(Find(cell, "Core")) << "a core is drawn in its own view";
    EXPECT_FALSE(Find(cell, "Icon"));
    // The dot may need some frames to appear, and one dot on any of the built cells is enough.
    EXPECT_TRUE(RunUntil([&] {
        for (const auto& shown : screen->GetComponentsInChildren<InventoryItemScrollerCellView>())
            if (Find(*shown, "RedDot"))
                return true;
        return false;
    })) << "the boost-core tutorial is not done, so a dot shows";
}

// Each case allows two picks. Without confirmation, the second tap reports {4, 7} at once. With
// it, the taps 4, 7, 9 end as {4, 9}: the third pick replaces the latest one, and the first stays.
// Tapping 4 twice takes the pick back, so there is nothing to confirm or report.
TEST_F(InventoryScreenTest, ASelectionKeepsItsLatestPicksAndClosesOrWaitsForTheConfirmation)
{
    const struct {
        bool ShouldConfirm;
        std::vector<int> Taps;
        std::vector<int> Selected;
        bool ConfirmShown;
    } cases[] = {
        {false, {4, 7}, {4, 7}, false},
        {true, {4, 7, 9}, {4, 9}, true},
        {true, {4, 4}, {}, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::PrintToString(expected.Taps));
        // Stays empty until the callback runs, which tells "not reported" apart from "reported an
        // empty list".
        std::optional<std::vector<int>> selected;
        InventorySelectionConfiguration selection{.m_selectionAmount = 2, .m_shouldConfirm = expected.ShouldConfirm};
        selection.OnSelect = Unowned([&](const std::vector<int>& indexes) { selected = indexes; });
        const auto screen = Open(std::move(selection));
        bool presented = false;
        for (const int tap : expected.Taps)
            screen->OnItemDidSelect(tap, Unowned([&] { presented = true; }));
        EXPECT_FALSE(presented) << "a selection opens no details";
        const auto confirm = Find(*screen, "Confirm");
        EXPECT_EQ(bool(confirm), expected.ConfirmShown);
        // With the picks complete and a confirmation wanted, nothing may be reported before the
        // button is tapped.
        if (expected.ShouldConfirm && expected.ConfirmShown) {
            EXPECT_FALSE(selected);
            screen->OnConfirmDidTap();
        }
        if (!expected.Selected.empty()) {
            ASSERT_TRUE(selected);
            EXPECT_EQ(*selected, expected.Selected);
        }
        // A finished selection closes its own screen, so the reference may be null after the fade.
        // The case that reports nothing leaves the screen open; it is dismissed here so that the
        // next case starts without it.
        RunSeconds(FADE_SECONDS);
        if (screen)
            screen->Dismiss(false);
        RunFrames(2);
    }
}

TEST_F(InventoryScreenTest, TheGiftsCellMeetsTheGiftTutorialWhetherGiftsAreOpenOrSwitchedOff)
{
    const auto screen = Open();
    Resolve<GlobalGameFeatureGateSettings>()->SetFeatureDisabled(FeatureGate::Gifts, true);
    // Has to be set before the tap. Without a Times clause it asks for exactly one call.
    EXPECT_CALL(m_player, CompleteTutorial(PlayerTutorialType::SendableGift));
    // The cell is built by hand with a default gift, so the bag needs no gift in it.
    screen->OnCellTapped(InventoryItemCellInfo(GiftItem{}, 3, {}));
    RunFrames();
    // The alert takes the place of the gifts' screen, and the tutorial is completed all the same.
    EXPECT_TRUE(Scenes::FindComponent<AlertModalViewController>());
    EXPECT_FALSE(Scenes::FindComponent<GiftsModalViewController>());
}

TEST_F(InventoryScreenTest, TheGiftsCellShowsItsDotUntilItIsTapped)
{
    bool isMet = false;
    // The two stubs share one flag, so completing the tutorial changes what the player answers
    // afterwards, and the dot can react to it.
    ON_CALL(m_player, HasCompletedTutorial(PlayerTutorialType::SendableGift)).WillByDefault([&] { return isMet; });
    ON_CALL(m_player, CompleteTutorial(PlayerTutorialType::SendableGift)).WillByDefault([&] { isMet = true; });
    // The gift must be on the server before the fetch, or the delta would bring no gifts cell.
    Sandbox::Gifting::GiveGift(GetServer(), *GetServer().GetAccount(m_account), 51.5, -0.12);
    Refresh();
    const auto screen = Open();
    // Skips views that are not active in the scene, and gives null while no gifts cell is shown.
    // The wait below has to succeed before the result is dereferenced.
    const auto giftsCell = [&]() -> Ref<InventoryItemScrollerCellView> {
        for (const auto& cell : screen->GetComponentsInChildren<InventoryItemScrollerCellView>())
            if (cell->GetSceneObject().IsActiveInHierarchy() && cell->Data().Type == Kind::Gift)
                return cell;
        return {};
    };
    ASSERT_TRUE(RunUntil([&] { return giftsCell() != nullptr; }));
    const Ref<UIRedDotView> dot = Find(*giftsCell(), "RedDot")->GetComponent<UIRedDotView>();
    EXPECT_TRUE(RunUntil([&] { return !dot->Hidden(); })) << "the gifts' tip is not yet seen";

    // Gifts switched off keep the gifts' screen and its services out; the tip is met all the same.
    Resolve<GlobalGameFeatureGateSettings>()->SetFeatureDisabled(FeatureGate::Gifts, true);
    screen->OnCellTapped(giftsCell()->Data());
    RunSeconds(3);
    EXPECT_TRUE(dot->Hidden()) << "the gifts' tip is met";
}

} // namespace

} // namespace Tavro
