/*
 * Forms the end-of-raid screen from one controller and two kinds of cell. Prepare brings in the
 * result with the optional rewards and raid metadata, and the controller has a field for each of
 * these. The cells are kept in two lists, one for players and one for bonuses, each with its own
 * prefab and parent. A player cell carries its player and bonus list beside its views, and
 * ConfigureBonuses accepts that same optional list, so a tapped card can supply the bonuses on
 * show.
 */
#pragma once

#include "combat/api/core/CombatRewards.h"
#include "inventory/api/rewards/RewardBonus.h"
#include "protocol/combatv2/CombatV2.h"
#include "raid/api/matchmaking/LobbyPlayer.h"
#include "raid/api/records/RaidMetadata.h"
#include "raid/api/screens/IRaidScreens.h"
#include "ui/kit/UIView.h"
#include "ui/screens/UIViewController.h"

#include <optional>

namespace Engine {
class Image;
}
namespace Nerin {
class UITextView;
}

namespace Tavro {

class AvatarImageView;
class CharacterHalvorn;
class CharacterPortraitImageView;
class IContactGameMasterTemplates;
class IFriend;
class IGameStateManager;
class IMatchmakingManager;
class IPlayerManager;
class ISocialService;
class IRewardsSequencer;
class UIButton;
class UILocalizedTextView;
class XpBoostBar;

/// One player's card on a raid's results: portrait, name, robot and level; the selected card stands out.
class RaidResultsPlayerCellView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<RaidResultsPlayerCellView>& type);

    // The bonus list comes by value, so the cell's copy does not depend on the caller's. An absent
    // list and an empty one are different inputs: std::nullopt means no list at all, while an
    // empty vector is a list with no bonuses.
    void ConfigureCell(const LobbyPlayer& player, std::optional<std::vector<RewardBonus>> rewardBonuses,
                       Callback<> onTap);
    void Select();
    void Deselect();

    // Gives a reference into the cell, not a copy, so it must not be kept longer than the cell,
    // and reconfiguring the cell can change what it shows.
    const LobbyPlayer& Player() const { return m_lobbyPlayer; }
    const std::optional<std::vector<RewardBonus>>& RewardBonuses() const { return m_rewardBonuses; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnIconTapped();

    Ref<CharacterPortraitImageView> m_avatarIcon;
    Ref<Nerin::UITextView> m_playerNameText;
    Ref<UILocalizedTextView> m_characterNameText;
    Ref<Nerin::UITextView> m_playerLevelText;
    Ref<UIButton> m_iconButton;
    Ref<Engine::SceneObject> m_outline;
    Ref<Engine::SceneObject> m_shadow;
    Ref<IContactGameMasterTemplates> m_contactTemplates;
    LobbyPlayer m_lobbyPlayer;
    std::optional<std::vector<RewardBonus>> m_rewardBonuses;
    Callback<> m_onTap;
};

/// One bonus of a player's raid rewards: its name and the XP it adds.
class RaidResultsRewardBonusCellView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<RaidResultsRewardBonusCellView>& type);

    // The cell has fields for its three views but none for the bonus or the reward, so a later
    // change to either needs another call.
    void ConfigureCell(const RewardBonus& bonus, const Reward& reward);

private:
    Ref<Engine::Image> m_bonusIcon;
    Ref<UILocalizedTextView> m_bonusNameText;
    Ref<Nerin::UITextView> m_bonusValueText;
};

/// The end of a raid: won or lost, one card for each member, the player's XP and bonuses, and the button that
/// collects the rewards and goes back to the map.
class RaidResultsViewController final : public UIViewController, public IRaidResultsScreen {
public:
    using CombatResult = Protos::CombatV2::CombatV2Proto_CombatResult;

    static void Describe(TypeBuilder<RaidResultsViewController>& type);

    // Rewards and metadata can be absent independently of each other. The enemy index, unlike the
    // other three arguments, has no field in this class.
    void Prepare(CombatResult result, std::optional<CombatRewards> rewards, int32_t currentEnemyIndex,
                 std::optional<Tavro::RaidMetadata> raidMetadata) override;
    void CollectRewards();
    void Dismiss() override;
    void BackDismiss() override;

    const std::vector<Ref<RaidResultsPlayerCellView>>& PlayerCells() const { return m_playerCells; }
    bool AreRewardsReady() const { return m_rewardsReady; }
    /// Opens the selected member's profile, if that member is one of the player's friends.
    void OnViewProfileDidTap();

protected:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;

private:
    // Returns a new vector of references to the bars: editing the vector leaves the controller
    // alone, but changing a bar changes the one on screen.
    std::vector<Ref<XpBoostBar>> XpBars() const;
    void BuildPlayerCells();
    void OnPlayerTapped(const Ref<RaidResultsPlayerCellView>& cell);
    void ConfigureBonuses(const std::optional<std::vector<RewardBonus>>& bonuses);
    void ClearBonuses();
    void OnRewardsReady();
    void OnFriendsList(const std::vector<std::shared_ptr<IFriend>>& friends);

    // These four defaults are text IDs, not the words shown to the player.
    std::string m_victoryText = "ID_RAID_VICTORY";
    std::string m_defeatText = "ID_RAID_DEFEAT";
    std::string m_collectRewardsStringID = "ID_BUTTON_COLLECT_REWARDS";
    std::string m_continueRewardsStringID = "ID_BUTTON_CONTINUE";
    Ref<Engine::SceneObject> m_victoryObject;
    Ref<Engine::SceneObject> m_defeatObject;
    Ref<UILocalizedTextView> m_victoryResultText;
    Ref<UILocalizedTextView> m_defeatResultText;
    Ref<RaidResultsPlayerCellView> m_playerCellPrefab;
    Ref<Engine::Transform> m_playerCellContainer;
    Ref<XpBoostBar> m_playerXpBar;
    Ref<XpBoostBar> m_robotXpBar;
    Ref<Engine::SceneObject> m_xpBarParent;
    Ref<Nerin::UITextView> m_nameText;
    Ref<UIButton> m_collectRewardsButton;
    Ref<UIButton> m_dismissButton;
    Ref<UIButton> m_viewProfileButton;
    Ref<Engine::SceneObject> m_buttonParentObject;
    Ref<CharacterHalvorn> m_robotPreview;
    Ref<Engine::SceneObject> m_robotPreviewBackground;
    Ref<AvatarImageView> m_friendAvatarImageView;
    Ref<Engine::SceneObject> m_friendAvatarParent;
    Ref<RaidResultsRewardBonusCellView> m_bonusCellPrefab;
    Ref<Engine::Transform> m_bonusCellParent;
    Ref<IGameStateManager> m_gameStateManager;
    Ref<IMatchmakingManager> m_matchmakingManager;
    Ref<IPlayerManager> m_playerManager;
    Ref<IRewardsSequencer> m_rewardsSequencer;
    Ref<ISocialService> m_socialService;

    // The braces give the enum its zero value, so reading it before Prepare is defined but says
    // nothing about the fight.
    CombatResult m_result{};
    std::optional<CombatRewards> m_rewards;
    std::optional<Tavro::RaidMetadata> m_raidMetadata;
    // Shared ownership keeps each friend object alive while it is in this list.
    std::vector<std::shared_ptr<IFriend>> m_friends;
    // Refers to the card itself rather than to a position in m_playerCells, so reordering that
    // list would not change the selection.
    Ref<RaidResultsPlayerCellView> m_selectedCellView;
    // Having XP, having rewards and being ready are tracked apart; only readiness can be read from
    // outside, through AreRewardsReady.
    bool m_hasXpRewards = false;
    bool m_hasRewards = false;
    bool m_rewardsReady = false;
    bool m_isDismissed = false;
    std::vector<Ref<RaidResultsPlayerCellView>> m_playerCells;
    std::vector<Ref<RaidResultsRewardBonusCellView>> m_bonusCells;
};

} // namespace Tavro
