/*
 * Checks when the companion slot's upgrade screen offers its rank-up, which price it shows, and
 * what a refusal by the server does to it. The fixture binds a shop with a settable balance and,
 * once the server's loadouts have come in, gives the client a robot at level 6 with three ranks.
 * Open builds a slot of the wanted rank and presents the screen on it, and the tests read buttons
 * and price from the scene tree. They set the balance before Open, because the screen is judged as
 * it stands after its fade.
 */
#include "combat/api/core/CharacterLoadoutCombatDeckDetail.h"
#include "companions/loadout/TinkrelSocketUpgradeViewController_V2.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/text/Label.h"
#include "protocol/characterloadout/CharacterLoadout.h"
#include "store/api/IShopManager.h"
#include "tests/characters/LoadoutScreenFixture.h"
#include "ui/controls/UIButton.h"
#include "widgets/cards/CharacterLoadoutCombatCardSlotViewModel.h"

namespace Tavro {
namespace {

using Protos::characterloadout::CharacterCombatCardSlot;

/// A shop whose upgrade-point balance the test sets; none until it does.
struct FixedShop final : IShopManager {
    static void Describe(TypeBuilder<FixedShop>& type) { type.NoMembers(); }
    void RefreshStore(bool) override { ++refreshes; }
    std::optional<int32_t> TryGetCurrencyBalance(Currency) const override { return balance; }

    // Empty stands for store data that has not arrived, which is not the same as a balance of 0.
    std::optional<int32_t> balance;
    // Only grows, so a test compares it with an earlier reading.
    int refreshes = 0;
};

/// The slot rank-up of the sandbox's first robot, at level 6: ranks up to 2 are supported.
class TinkrelSocketUpgradeTest : public LoadoutScreenFixture {
protected:
    static constexpr Character ROBOT = Character::CHARACTER_KESTRIN;
    static constexpr Track TRACK = Track::PLAYER_PROGRESSION_TRACK_CHARACTER_KESTRIN;
    static constexpr CharacterCombatCardSlot SOCKET = CharacterCombatCardSlot(501);

    TinkrelSocketUpgradeTest()
    {
        GetContainer().Bind<FixedShop>().As<IShopManager>();
        StartContainer();
        // Cast back from the interface, so that a test changes the balance of the very shop the
        // screen asks.
        shop = Resolve<IShopManager>().As<FixedShop>();
        // The server's robots first: what it says of their levels would undo the level set here.
        bool isRefreshed = false;
        Loadouts().RefreshLoadouts(Unowned([&](const RefreshLoadoutsResult&) { isRefreshed = true; }));
        EXPECT_TRUE(RunUntil([&] { return isRefreshed; }));
        RunSeconds(0.5f);
        Protos::Settings::PlayerProgressionTemplateProto progression{.TrackType = TRACK, .Enabled = true};
        progression.SetCharacter(ROBOT);
        Resolve<PlayerGameMasterTemplates>()->SetRequiredXP(progression);
        ReportProgress(TRACK, 6, 0);
        Protos::Settings::CharacterLoadoutTemplateProto loadout{.Character = ROBOT, .ProgressionTrackType = TRACK};
        // Rank r opens at level 5r - 4: rank 1 at 1, rank 2 at 6, rank 3 at 11. Level 6 therefore
        // just reaches rank 2 and falls short of rank 3.
        for (int32_t rank = 1; rank <= 3; ++rank)
            loadout.Rank.push_back({.Level = 5 * rank - 4, .Rank = Protos::characterloadout::CharacterRank(rank)});
        Resolve<CharacterLoadoutGameMasterTemplates>()->AddOrUpdateLoadout(loadout);
    }

    Ref<TinkrelSocketUpgradeViewController_V2> Open(int32_t rank)
    {
        const CharacterLoadoutCombatCardSlot slot(
            Protos::characterloadout::CharacterCombatCardSlotProto{.CharacterCombatCardSlot = SOCKET, .Level = rank});
        // The price is the entry indexed by the current rank: rank 1 pays 2, rank 2 pays 3, and
        // rank 3 is past the end and shows the maximum label.
        const CharacterLoadoutCombatCardSlotTemplate slotTemplate{.ID = SOCKET, .UpgradePointCosts = {1, 2, 3}};
        // The callback borrows the slot and its template from this stack frame, so it has to run
        // before Open returns.
        const auto screen = Window().Present<TinkrelSocketUpgradeViewController_V2>(
            true, Unowned([&](TinkrelSocketUpgradeViewController_V2& upgrade) {
                upgrade.Prepare(ROBOT, CharacterLoadoutCombatCardSlotViewModel{ROBOT, slot, CombatCard(), std::nullopt,
                                                                               slotTemplate});
            }));
        RunSeconds(FADE_SECONDS);
        return screen;
    }

    static std::string Price(const TinkrelSocketUpgradeViewController_V2& screen)
    {
        return screen.GetTransform().Find("View/SafeArea/Body/Price/Value")->GetComponent<Label>()->GetText();
    }

    Ref<FixedShop> shop;
};

TEST_F(TinkrelSocketUpgradeTest, TheRankUpIsGreyedUnlessTheRobotsRankThePriceAndTheBalanceAllowIt)
{
    struct Case {
        const char* name;
        int32_t rank;
        std::optional<int32_t> balance;
        bool isPossible;
        std::string price;
    };
    // Balance 5 covers every price, so the first three rows vary the rank alone. The last two show
    // that the price stays readable when the rank-up is refused.
    const Case cases[] = {
        {"affordable, below the robot's rank", 1, 5, true, "2"},
        {"at the robot's supported rank", 2, 5, false, "3"},
        {"past the last price", 3, 5, false, Localized("ID_LOADOUT_MAX_LABEL")},
        {"no store data yet", 1, std::nullopt, false, "2"},
        {"too few points", 1, 1, false, "2"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        shop->balance = test.balance;
        // Read before Open, since one shop serves all the cases and its count carries over.
        const int refreshes = shop->refreshes;
        const auto screen = Open(test.rank);
        // Find has to miss the button that is not shown, so these two checks together demand
        // exactly one of the pair.
        EXPECT_EQ(bool(Find(*screen, "Upgrade")), test.isPossible);
        EXPECT_EQ(bool(Find(*screen, "Disabled")), !test.isPossible);
        EXPECT_EQ(Price(*screen), test.price);
        EXPECT_GT(shop->refreshes, refreshes) << "the balance is asked for again";
        // The screen gets a full fade to leave before the next case presents its own.
        screen->Dismiss();
        RunSeconds(FADE_SECONDS);
    }
}

TEST_F(TinkrelSocketUpgradeTest, ARefusedRankUpIsLoggedAndLeavesTheScreenOpen)
{
    // The client allows rank 2; the server, which keeps the robot at its first level, does not.
    shop->balance = 5;
    const auto screen = Open(1);
    ASSERT_TRUE(Find(*screen, "Upgrade"));
    // OnTap() returns the callable and the second pair of parentheses invokes it, as a tap would.
    Find(*screen, "Upgrade")->GetComponent<UIButton>()->OnTap()();
    // The answer arrives some frames later, hence the polling. The text stops at the status
    // prefix, so the test does not depend on which error the server picks.
    EXPECT_TRUE(RunUntil([&] { return TakeErrors("Failed to upgrade the companion slot: ERROR_") == 1; }));
    // A screen that was being dismissed would be gone after this wait.
    RunSeconds(FADE_SECONDS);
    EXPECT_TRUE(screen);
    EXPECT_TRUE(Find(*screen, "Upgrade")) << "the buttons are not redrawn";
}

} // namespace
} // namespace Tavro
