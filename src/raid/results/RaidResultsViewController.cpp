/*
 * Runs the screen at the end of a raid: it shows the outcome and the team, then pays out the
 * rewards and returns to the map. Prepare sorts the rewards into XP and other kinds, and the two
 * resulting flags decide which button shows, whether the XP bars run and which path CollectRewards
 * takes. Player cells react to taps only once m_rewardsReady is set, either in Prepare when there
 * is no XP or when the XP bars are complete. The closing paths in this class meet in Dismiss,
 * which does its work once.
 */
#include "raid/results/RaidResultsViewController.h"

#include "account/api/player/IPlayerManager.h"
#include "account/api/profile/IProfileScreen.h"
#include "core/api/state/IGameStateManager.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/Image.h"
#include "inventory/api/rewards/IRewardsSequencer.h"
#include "missions/api/narrative/IContactGameMasterTemplates.h"
#include "raid/api/matchmaking/ILobby.h"
#include "raid/api/matchmaking/IMatchmakingManager.h"
#include "robots/art/CharacterHalvorn.h"
#include "robots/loadout/CharacterLoadout.h"
#include "social/api/ISocialService.h"
#include "social/api/friends/Friend.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UIRootView.h"
#include "ui/kit/UITextView.h"
#include "ui/screens/UIWindow.h"
#include "ui/views/UILocalizedTextView.h"
#include "widgets/images/CharacterPortraitImageView.h"
#include "widgets/lootbox/LootBoxViewController.h"
#include "widgets/xp/AvatarImageViews.h"
#include "widgets/xp/XpBoostBar.h"

#include <algorithm>

namespace Tavro {

// A player's card.

void RaidResultsPlayerCellView::Describe(TypeBuilder<RaidResultsPlayerCellView>& type)
{
    using Self = RaidResultsPlayerCellView;
    // The portrait, character name, outline and shadow may be missing from a layout and are tested
    // before use. The button and the other texts are required.
    type.Field<&Self::m_avatarIcon>(Optional)
        .Field<&Self::m_playerNameText>()
        .Field<&Self::m_characterNameText>(Optional)
        .Field<&Self::m_playerLevelText>()
        .Field<&Self::m_iconButton>()
        .Field<&Self::m_outline>(Optional)
        .Field<&Self::m_shadow>(Optional)
        .Inject(&Self::m_contactTemplates);
}

void RaidResultsPlayerCellView::ConfigureCell(const LobbyPlayer& player,
                                              std::optional<std::vector<RewardBonus>> rewardBonuses, Callback<> onTap)
{
    m_lobbyPlayer = player;
    // Only stored here; the screen reads the bonuses back from the cell when it is tapped.
    m_rewardBonuses = std::move(rewardBonuses);
    const auto& buddy = player.Summary.BuddyCharacter;
    // A player may have no buddy character. The portrait and the character name then keep what
    // they showed before.
    if (m_avatarIcon && buddy)
        m_avatarIcon->SetImage(buddy->Character);
    m_playerNameText->SetText(player.Name);
    if (m_characterNameText && buddy) {
        if (const ContactCharacterData* contact = m_contactTemplates->TryGetContactCharacterData(buddy->Character))
            m_characterNameText->SetText(contact->Name);
    }
    m_playerLevelText->SetText("{0}", player.Summary.Level);
    m_onTap = std::move(onTap);
}

void RaidResultsPlayerCellView::Select()
{
    // The outline and the shadow are opposites: a selected cell has the outline, any other cell
    // the shadow. Deselect swaps them back.
    if (m_outline)
        m_outline->SetActive(true);
    if (m_shadow)
        m_shadow->SetActive(false);
}

void RaidResultsPlayerCellView::Deselect()
{
    if (m_outline)
        m_outline->SetActive(false);
    if (m_shadow)
        m_shadow->SetActive(true);
}

void RaidResultsPlayerCellView::OnEnable()
{
    // Paired with OnDisable, so a cell that is switched off and on again has one handler and not
    // two.
    m_iconButton->OnTap() += {this, &RaidResultsPlayerCellView::OnIconTapped};
}

void RaidResultsPlayerCellView::OnDisable()
{
    m_iconButton->OnTap() -= {this, &RaidResultsPlayerCellView::OnIconTapped};
}

void RaidResultsPlayerCellView::OnIconTapped()
{
    if (m_onTap)
        m_onTap();
}

// A bonus.

void RaidResultsRewardBonusCellView::Describe(TypeBuilder<RaidResultsRewardBonusCellView>& type)
{
    using Self = RaidResultsRewardBonusCellView;
    type.Field<&Self::m_bonusIcon>(Optional).Field<&Self::m_bonusNameText>().Field<&Self::m_bonusValueText>();
}

void RaidResultsRewardBonusCellView::ConfigureCell(const RewardBonus& bonus, const Reward& reward)
{
    m_bonusNameText->SetText(bonus.StringTemplateNameID);
    // The number is the reward's amount, so an amount of 50 reads "+50xp".
    m_bonusValueText->SetText("+{0}xp", reward.Amount());
}

// The screen.

void RaidResultsViewController::Describe(TypeBuilder<RaidResultsViewController>& type)
{
    using Self = RaidResultsViewController;
    type.Field<&Self::m_victoryText>(Optional)
        .Field<&Self::m_defeatText>(Optional)
        .Field<&Self::m_collectRewardsStringID>(Optional)
        .Field<&Self::m_continueRewardsStringID>(Optional)
        .Field<&Self::m_victoryObject>()
        .Field<&Self::m_defeatObject>()
        .Field<&Self::m_victoryResultText>()
        .Field<&Self::m_defeatResultText>()
        .Field<&Self::m_playerCellPrefab>()
        .Field<&Self::m_playerCellContainer>()
        .Field<&Self::m_playerXpBar>(Optional)
        .Field<&Self::m_robotXpBar>(Optional)
        .Field<&Self::m_xpBarParent>(Optional)
        .Field<&Self::m_nameText>()
        .Field<&Self::m_collectRewardsButton>()
        .Field<&Self::m_dismissButton>()
        .Field<&Self::m_viewProfileButton>(Optional)
        .Field<&Self::m_buttonParentObject>(Optional)
        .Field<&Self::m_robotPreview>(Optional)
        .Field<&Self::m_robotPreviewBackground>(Optional)
        .Field<&Self::m_friendAvatarImageView>(Optional)
        .Field<&Self::m_friendAvatarParent>(Optional)
        .Field<&Self::m_bonusCellPrefab>()
        .Field<&Self::m_bonusCellParent>()
        .Inject(&Self::m_gameStateManager)
        .Inject(&Self::m_matchmakingManager)
        .Inject(&Self::m_playerManager)
        .Inject(&Self::m_rewardsSequencer)
        .Inject(&Self::m_socialService)
        .Method<&Self::CollectRewards>()
        .Method<&Self::OnViewProfileDidTap>();
}

// Returns the bars that the layout really has, so callers can loop without null tests. With only
// the robot bar set, the result holds one entry; with neither, it is empty and the loops do
// nothing.
std::vector<Ref<XpBoostBar>> RaidResultsViewController::XpBars() const
{
    std::vector<Ref<XpBoostBar>> bars;
    for (const Ref<XpBoostBar>& bar : {m_playerXpBar, m_robotXpBar}) {
        if (bar)
            bars.push_back(bar);
    }
    return bars;
}

void RaidResultsViewController::Prepare(CombatResult result, std::optional<CombatRewards> rewards, int32_t,
                                        std::optional<Tavro::RaidMetadata> raidMetadata)
{
    m_result = result;
    m_rewards = std::move(rewards);
    m_raidMetadata = std::move(raidMetadata);
    // With nothing to show the screen closes right away, which also sets the game state to the
    // map. The buttons, bars and friends list are not touched.
    if (!m_rewards || m_rewards->Rewards.empty()) {
        Dismiss();
        return;
    }
    const auto& list = m_rewards->Rewards;
    // Invalid rewards count for neither flag. One valid XP reward and one valid item set both; a
    // list of invalid entries sets none, although it is not empty.
    m_hasXpRewards =
        std::ranges::any_of(list, [](const Reward& reward) { return reward.IsValid() && reward.IsXPReward(); });
    m_hasRewards =
        std::ranges::any_of(list, [](const Reward& reward) { return reward.IsValid() && !reward.IsXPReward(); });
    const bool hasAny = m_hasXpRewards || m_hasRewards;
    // XP alone gives the continue text, since there is nothing to open; any other valid reward
    // gives the collect text, even if XP comes with it.
    if (hasAny)
        m_collectRewardsButton->SetText(Localized(m_hasRewards ? m_collectRewardsStringID : m_continueRewardsStringID));
    // Exactly one of the two buttons is hidden: collect when no reward is valid, dismiss when at
    // least one is.
    m_collectRewardsButton->SetHidden(!hasAny);
    m_dismissButton->SetHidden(hasAny);
    // Without XP no bar will report completion, so taps on the player cells are allowed from the
    // start.
    if (!m_hasXpRewards)
        m_rewardsReady = true;
    for (const Ref<XpBoostBar>& bar : XpBars()) {
        bar->Configure();
        bar->SetVisibility(m_hasXpRewards);
        if (m_hasXpRewards)
            bar->SetRewards(list);
    }
    m_nameText->SetText(m_playerManager->Codename());
    // The answer comes through a callback. Until it arrives m_friends keeps its earlier content,
    // and the profile button finds only the friends listed there.
    m_socialService->GetFriendsList(true, {this, &RaidResultsViewController::OnFriendsList});
}

void RaidResultsViewController::OnFriendsList(const std::vector<std::shared_ptr<IFriend>>& friends)
{
    m_friends = friends;
}

void RaidResultsViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_collectRewardsButton->OnTap() += {this, &RaidResultsViewController::CollectRewards};
    if (m_viewProfileButton)
        m_viewProfileButton->OnTap() += {this, &RaidResultsViewController::OnViewProfileDidTap};
    // Each bar reports on its own, so OnRewardsReady can run once per bar and checks them all each
    // time.
    for (const Ref<XpBoostBar>& bar : XpBars())
        bar->OnCollectXpComplete += {this, &RaidResultsViewController::OnRewardsReady};
}

void RaidResultsViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    m_collectRewardsButton->OnTap() -= {this, &RaidResultsViewController::CollectRewards};
    if (m_viewProfileButton)
        m_viewProfileButton->OnTap() -= {this, &RaidResultsViewController::OnViewProfileDidTap};
    for (const Ref<XpBoostBar>& bar : XpBars())
        bar->OnCollectXpComplete -= {this, &RaidResultsViewController::OnRewardsReady};
}

void RaidResultsViewController::ConfigureViews()
{
    BuildPlayerCells();
    // Any result other than a win is shown as a defeat.
    const bool isWin = m_result == CombatResult::COMBAT_RESULT_WIN;
    if (isWin)
        m_victoryResultText->SetText(m_victoryText);
    else
        m_defeatResultText->SetText(m_defeatText);
    m_victoryObject->SetActive(isWin);
    m_defeatObject->SetActive(!isWin);
}

void RaidResultsViewController::BuildPlayerCells()
{
    // Makes the method repeatable: cells from an earlier call are destroyed with their whole scene
    // object, and the list is emptied before new ones are added.
    for (const Ref<RaidResultsPlayerCellView>& cell : m_playerCells) {
        if (cell)
            Destroy(Ref<Object>(&cell->GetSceneObject()));
    }
    m_playerCells.clear();
    const std::shared_ptr<ILobby> lobby = m_matchmakingManager->CurrentLobby();
    // Without a lobby there are no cells, and m_selectedCellView is not set here.
    if (!lobby)
        return;
    const std::string& local = m_playerManager->Codename();
    std::vector<LobbyPlayer> players = lobby->Players();
    // Moves the local player to the front and keeps the others in lobby order: A, local, B becomes
    // local, A, B. The selection below relies on this to start with the local player, if the lobby
    // lists them.
    std::ranges::stable_partition(players, [&](const LobbyPlayer& player) { return player.Name == local; });
    for (const LobbyPlayer& player : players) {
        const Ref<RaidResultsPlayerCellView> cell = Instantiate(m_playerCellPrefab, m_playerCellContainer);
        std::optional<std::vector<RewardBonus>> bonuses;
        // The rewards in m_rewards belong to the local player, so the other cells get no bonus
        // list.
        if (player.Name == local && m_rewards)
            bonuses = m_rewards->RewardBonuses;
        // The callback holds its own Ref to the cell, so each tap reports the cell it came from.
        cell->ConfigureCell(player, std::move(bonuses), {this, [this, cell] { OnPlayerTapped(cell); }});
        m_playerCells.push_back(cell);
    }
    if (!m_playerCells.empty()) {
        // Selected directly and not through OnPlayerTapped, which would ignore the call while the
        // XP bars are still running.
        m_playerCells.front()->Select();
        m_selectedCellView = m_playerCells.front();
    }
}

void RaidResultsViewController::OnPlayerTapped(const Ref<RaidResultsPlayerCellView>& cell)
{
    // While the bars are running a tap does nothing, so the XP display is not hidden halfway.
    if (!m_rewardsReady || !cell)
        return;
    // The old cell is deselected before the new one is selected. When the selected cell is tapped
    // again both are the same, and the reverse order would leave it unselected.
    if (m_selectedCellView)
        m_selectedCellView->Deselect();
    cell->Select();
    m_selectedCellView = cell;
    const bool isLocal = cell->Player().Name == m_playerManager->Codename();
    // From here the screen has two modes: the local player sees the XP bars, another member sees
    // the robot preview and the profile button. Each part is switched by isLocal in one direction
    // or the other.
    for (const Ref<XpBoostBar>& bar : XpBars())
        bar->SetHidden(!isLocal);
    if (m_xpBarParent)
        m_xpBarParent->SetActive(isLocal);
    for (const Ref<Engine::SceneObject>& object : {m_buttonParentObject, m_robotPreviewBackground}) {
        if (object)
            object->SetActive(!isLocal);
    }
    if (m_viewProfileButton)
        m_viewProfileButton->GetSceneObject().SetActive(!isLocal);
    if (m_robotPreview)
        m_robotPreview->GetSceneObject().SetActive(!isLocal);
    m_nameText->SetText(cell->Player().Name);
    // The local player's view ends here: bonus rows and the friend portrait left from another
    // member are removed.
    if (isLocal) {
        ClearBonuses();
        if (m_friendAvatarParent)
            m_friendAvatarParent->SetActive(false);
        return;
    }
    const LobbyPlayer& player = cell->Player();
    // Without a loadout the preview is not configured again and keeps the robot it had.
    if (m_robotPreview && player.Loadout)
        m_robotPreview->Configure(player.Loadout->Character(), CharacterModelUIState::Details);
    ConfigureBonuses(cell->RewardBonuses());
    if (m_friendAvatarParent)
        m_friendAvatarParent->SetActive(true);
    if (m_friendAvatarImageView)
        m_friendAvatarImageView->SetImage(player.Summary.AvatarPortrait);
}

void RaidResultsViewController::OnViewProfileDidTap()
{
    if (!m_selectedCellView)
        return;
    const LobbyPlayer& player = m_selectedCellView->Player();
    const auto found = std::ranges::find_if(
        m_friends, [&](const std::shared_ptr<IFriend>& friendEntry) { return friendEntry->Codename() == player.Name; });
    // Only members in the friends list open a profile. For anyone else, or before the list has
    // arrived, the tap has no effect.
    if (found == m_friends.end())
        return;
    // Combines two sources: the player ID comes from the friends list, the summary from the lobby
    // record. The shared pointer keeps the result alive for the callback.
    const auto profileFriend = std::make_shared<Friend>((*found)->Codename(), (*found)->PlayerId(), player.Summary);
    Present<IProfileScreen>(true, {this, [profileFriend](IProfileScreen& profile) {
                                       profile.Prepare(profileFriend, PlayerSocialFriendStatus::Friends, true);
                                   }});
}

void RaidResultsViewController::ClearBonuses()
{
    for (const Ref<RaidResultsRewardBonusCellView>& bonus : m_bonusCells) {
        if (bonus)
            Destroy(Ref<Object>(&bonus->GetSceneObject()));
    }
    m_bonusCells.clear();
    m_bonusCellParent->GetSceneObject().SetActive(false);
}

void RaidResultsViewController::ConfigureBonuses(const std::optional<std::vector<RewardBonus>>& bonuses)
{
    ClearBonuses();
    // An absent list and an empty one both leave the container hidden. ClearBonuses has already
    // hidden it, so this call only matters when there are rows to show.
    m_bonusCellParent->GetSceneObject().SetActive(bonuses && !bonuses->empty());
    if (!bonuses)
        return;
    for (const RewardBonus& bonus : *bonuses) {
        const Ref<RaidResultsRewardBonusCellView> row = Instantiate(m_bonusCellPrefab, m_bonusCellParent);
        // A bonus may carry no reward and then shows the amount of a default Reward; from several,
        // only the first is shown.
        row->ConfigureCell(bonus, bonus.Rewards.empty() ? Reward() : bonus.Rewards.front());
        m_bonusCells.push_back(row);
    }
}

void RaidResultsViewController::OnRewardsReady()
{
    const auto bars = XpBars();
    // With two bars, the first one to finish changes nothing and the second one opens the cells
    // for taps. An empty list of bars would count as complete.
    if (std::ranges::all_of(bars, [](const Ref<XpBoostBar>& bar) { return bar->IsComplete(); }) && m_rewards
        && !m_rewards->Rewards.empty())
        m_rewardsReady = true;
}

void RaidResultsViewController::CollectRewards()
{
    // Disabled before anything else, so that a second tap cannot start the payout twice.
    m_collectRewardsButton->SetInteractable(false);
    if (!m_rewards || m_rewards->Rewards.empty()) {
        Dismiss();
        return;
    }
    m_collectRewardsButton->SetDisabled(true);
    const auto& rewards = m_rewards->Rewards;
    // A list can hold entries and still have nothing to pay out; the screen then closes without
    // opening a box.
    if (std::ranges::none_of(rewards, &Reward::IsValid)) {
        Dismiss();
        return;
    }
    if (m_hasRewards) {
        // The callback below gets its own copy of the rewards, so it does not depend on m_rewards
        // when it runs.
        const std::vector<Reward> list = rewards;
        // This screen stands at the important level, over the box and over the level-ups and rewards that the box's
        // sequence opens at the default one: it steps down to the top of the default level first, so that they all
        // open over it.
        GetTransform().SetParent(Ref(&m_window->RootView()->GetTransform()), false);
        GetTransform().SetAsLastSibling();
        m_window->Present<LootBoxViewController>(
            true, {this, [this, list](LootBoxViewController& box) {
                       // Dismiss is handed to the box as a callback, so this screen stays beneath
                       // it until the box calls back.
                       box.Prepare(LootBoxViewControllerOptions(list, LootBoxID(LootBoxType::Raid),
                                                                {this, [this] { Dismiss(); }}, std::nullopt,
                                                                LootBoxRewardType::Raid));
                   }});
        return;
    }
    // Only XP is left to pay out here, so no box is presented by this screen; the sequencer takes
    // the rewards and calls Dismiss at its end.
    m_rewardsSequencer->StartSequence(
        LootBoxViewControllerOptions(rewards, LootBoxID(LootBoxType::Raid), {}, std::nullopt, LootBoxRewardType::Raid),
        {this, [this] { Dismiss(); }}, nullptr);
}

void RaidResultsViewController::Dismiss()
{
    // The exchange sets the flag and returns its old value: the first call gets false and goes on,
    // later calls get true and return. Several paths lead here, and a second pass would set the
    // map state and close the screen again.
    if (std::exchange(m_isDismissed, true))
        return;
    m_gameStateManager->SetState(GameState::Map);
    UIViewController::Dismiss();
}

void RaidResultsViewController::BackDismiss()
{
    // Going back is tied to the dismiss button, which Prepare hides while there are rewards to
    // collect, so the back action cannot skip the payout.
    if (m_dismissButton->GetSceneObject().IsActiveInHierarchy() && m_dismissButton->IsInteractable())
        UIViewController::BackDismiss();
}

} // namespace Tavro
