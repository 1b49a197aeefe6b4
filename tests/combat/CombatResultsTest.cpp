/*
 * Opens the combat results screen over a full set of bound services and checks when it offers
 * rewards, when it ignores them and how it leads back to the map. Rewards can reach the screen by
 * two paths, through Prepare as it opens or through SetRewards later, and an empty optional means
 * something different on each: not yet arrived on the first, failed on the second. The tests
 * follow the screen by its reference, which turns false once it has closed.
 */
#include "account/api/progression/XpAcceleratorBoost.h"
#include "combat/screens/CombatResultsViewController.h"
#include "core/scheduling/CoroutineRunner.h"
#include "inventory/rewards/RewardsSequencer.h"
#include "missions/api/MissionSignals.h"
#include "missions/streaks/StreaksManager.h"
#include "protocol/combatv2/CombatV2.h"
#include "tests/characters/LoadoutScreenFixture.h"
#include "tests/core/rpc/TestGameStates.h"
#include "tests/support/MockNarrativeManager.h"
#include "tests/support/MockPlayerManager.h"
#include "tests/support/ProfilePictures.h"
#include "ui/controls/UIButton.h"
#include "widgets/xp/BuddyCharacterDataUtility.h"
#include "widgets/xp/PlayerDataUtility.h"

namespace Tavro {
namespace {

using Result = Protos::CombatV2::CombatV2Proto_CombatResult;

/// The results screen in the game's UI, with the rewards' screens and the streaks against the sandbox.
class CombatResults : public LoadoutScreenFixture {
protected:
    CombatResults()
    {
        Declare<MissionDidTurnInSignal>();
        GetContainer().BindInstance(CreateComponent<CoroutineRunner>());
        GetContainer().Bind<RewardsSequencer>().WithInterfaces();
        GetContainer().Bind<VXStreaksService>().WithInterfaces();
        GetContainer().Bind<StreaksManager>().WithInterfaces();
        BindWithServerTurnIns(GetContainer(), m_narrative);
        // The tests read m_states afterwards to see which game state the screen asked for.
        GetContainer().BindInstance<IGameStateManager>(Ref(&m_states));
        // The XP bars read the player's accelerator, and both tracks.
        ON_CALL(m_player, AppliedXpBoost()).WillByDefault(testing::ReturnRef(m_boost));
        GetContainer().BindInstance<IPlayerManager>(m_player);
        GetContainer().Bind<PlayerDataUtility>();
        GetContainer().Bind<BuddyCharacterDataUtility>();
        // The player's bar shows the portrait that a new account has.
        ON_CALL(m_player, AvatarPortrait())
            .WillByDefault(testing::Return(Protos::Player::AvatarPortrait::AVATAR_PORTRAIT_DEFAULT));
        m_portraits.Install(GetContainer());
        // Starts last, once the services and mock answers above are in place.
        StartContainer();
    }

    // Prepare runs from the callback during presentation, so the screen has its result and rewards
    // before it is shown. The callback captures both parameters by reference and must not be kept
    // past this call.
    Ref<CombatResultsViewController> Open(Result result, std::optional<CombatRewards> rewards)
    {
        const auto screen = Window().Present<CombatResultsViewController>(
            true, {&Window(), [&](CombatResultsViewController& results) { results.Prepare(result, rewards); }});
        RunSeconds(FADE_SECONDS);
        return screen;
    }

    // A button that is absent, switched off or under an inactive parent counts as not shown.
    static bool IsCollectShown(const CombatResultsViewController& screen)
    {
        const Ref<SceneObject> collect = Find(screen, "Collect");
        return collect && collect->IsActiveInHierarchy();
    }

    static CombatRewards KitRewards()
    {
        CombatRewards rewards;
        rewards.Rewards.emplace_back(Protos::Item::ItemType::ITEM_HEALTH_SMALL, 2);
        return rewards;
    }

    TestGameStates m_states;
    testing::NiceMock<MockPlayerManager> m_player;
    ProfilePictures m_portraits;
    testing::NiceMock<MockNarrativeManager> m_narrative;
    // The mock hands out a reference to this boost, so it has to be a member and not a local of
    // the constructor.
    XpAcceleratorBoost m_boost;
};

TEST_F(CombatResults, RewardsThatCameBeforeTheScreenAreOfferedAndLaterOnesAreIgnored)
{
    const auto screen = Open(Result::COMBAT_RESULT_WIN, KitRewards());
    EXPECT_TRUE(IsCollectShown(*screen));
    // An empty answer is what closes the screen in the loss test, so it would show here if a
    // second answer counted.
    screen->SetRewards(CombatRewards{});
    RunSeconds(4);
    EXPECT_TRUE(screen) << "a second answer does not close the screen";
}

TEST_F(CombatResults, FailedRewardsLeaveAWayBackToTheMap)
{
    const auto screen = Open(Result::COMBAT_RESULT_WIN, std::nullopt);
    EXPECT_FALSE(IsCollectShown(*screen));
    screen->SetRewards(std::nullopt);
    // An assert, since the tap below needs the button to be there.
    ASSERT_TRUE(IsCollectShown(*screen));
    Tap(*screen, "Collect");
    RunSeconds(FADE_SECONDS);
    EXPECT_FALSE(screen);
    EXPECT_EQ(m_states.state, GameState::Map);
}

TEST_F(CombatResults, ALossWithNoRewardsClosesAfterItsDelay)
{
    const auto screen = Open(Result::COMBAT_RESULT_LOSE, std::nullopt);
    screen->SetRewards(CombatRewards{});
    // The screen is still open at 2.5 seconds and gone by 3.5 plus the fade, which brackets the
    // delay without fixing its exact length.
    RunSeconds(2.5);
    EXPECT_TRUE(screen);
    RunSeconds(1 + FADE_SECONDS);
    EXPECT_FALSE(screen);
    EXPECT_EQ(m_states.state, GameState::Map);
}

} // namespace
} // namespace Tavro
