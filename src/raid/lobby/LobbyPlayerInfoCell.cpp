/*
 * Shows one lobby member with the member's robot, health and ready state, and passes a tap on the
 * ready button to its listener. ConfigureView fills the whole cell, while SetCurrentHealth and
 * SetPlayerRevived change just the health bar afterwards. Both take the maximum from the member
 * stored last, so the cell has to be configured before they are of use.
 */
#include "raid/lobby/LobbyPlayerInfoCell.h"

#include "account/api/player/IPlayerGameMasterTemplates.h"
#include "account/api/player/IPlayerManager.h"
#include "account/api/progression/IPlayerProgressionManager.h"
#include "characters/api/templates/ICharacterLoadoutGameMasterTemplates.h"
#include "combat/api/core/ICombatGameMasterTemplates.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Selection.h"
#include "raid/lobby/LobbyMemberHealth.h"
#include "raid/widgets/LevelView.h"
#include "robots/loadout/CharacterLoadout.h"
#include "ui/kit/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/progress/ProgressBarUIView.h"
#include "widgets/images/CharacterPortraitImageView.h"
#include "widgets/xp/AvatarImageViews.h"

#include <cmath>

namespace Tavro {

using Self = LobbyPlayerInfoCell;

void LobbyPlayerInfoCell::Describe(TypeBuilder<LobbyPlayerInfoCell>& type)
{
    type.Field<&Self::m_detailsButton>(Optional)
        .Field<&Self::m_playerNameTextView>()
        .Field<&Self::m_playerLevelView>()
        .Field<&Self::m_botNameTextView>()
        .Field<&Self::m_playerAvatarImage>(Optional)
        .Field<&Self::m_botIconImage>(Optional)
        .Field<&Self::m_botHealthBar>()
        .Field<&Self::m_editLoadoutButton>(Optional)
        .Field<&Self::m_readyContainerGroup>(Optional)
        .Field<&Self::m_readyButton>(Optional)
        .Field<&Self::m_readyIndicator>(Optional)
        .Field<&Self::m_notReadyIndicator>(Optional)
        .Inject(&Self::m_combatTemplates)
        .Inject(&Self::m_loadoutTemplates)
        .Inject(&Self::m_progressionManager)
        .Inject(&Self::m_playerManager)
        .Inject(&Self::m_playerTemplates, Optional);
}

// Optional buttons are hooked up only where the cell has them. A subscription added here needs its
// counterpart in OnDestroy.
void LobbyPlayerInfoCell::OnAwake()
{
    if (m_detailsButton)
        m_detailsButton->OnTap() += {this, &Self::OnDetailsTapped};
    if (m_editLoadoutButton)
        m_editLoadoutButton->OnTap() += {this, &Self::OnEditLoadoutTapped};
    if (m_readyButton)
        m_readyButton->OnTap() += {this, &Self::OnReadyTapped};
}

void LobbyPlayerInfoCell::SetSelected()
{
    // Without a details button the current selection is left alone.
    if (m_detailsButton)
        Engine::Selection::Set(&m_detailsButton->GetSceneObject());
}

// Names the same owner and method pairs as OnAwake, so that the buttons do not keep handlers of a
// destroyed cell.
void LobbyPlayerInfoCell::OnDestroy()
{
    if (m_detailsButton)
        m_detailsButton->OnTap() -= {this, &Self::OnDetailsTapped};
    if (m_editLoadoutButton)
        m_editLoadoutButton->OnTap() -= {this, &Self::OnEditLoadoutTapped};
    if (m_readyButton)
        m_readyButton->OnTap() -= {this, &Self::OnReadyTapped};
}

bool LobbyPlayerInfoCell::IsLocalPlayer() const
{
    // Players are told apart by name, and the answer refers to the member stored in m_player.
    return m_player.Name == m_playerManager->Codename();
}

void LobbyPlayerInfoCell::ConfigureView(const LobbyPlayer& player, const LobbyUISettings& settings)
{
    // Must come first: it stores the member, which the health maximum and the local player checks
    // below read.
    ConfigurePlayerInfo(player);
    // A member without a loadout leaves the robot's name, icon and health bar as they were.
    if (player.Loadout)
        ConfigureBotInfo(*player.Loadout);
    // Editing needs both the screen's permission and the local player's own cell.
    if (m_editLoadoutButton)
        m_editLoadoutButton->SetHidden(!(settings.IsLoadoutEditingAllowed && IsLocalPlayer()));
    ConfigureReadyInfo(settings.ShouldShowReadyStatus, player.IsReady);
}

void LobbyPlayerInfoCell::ConfigurePlayerInfo(const LobbyPlayer& player)
{
    m_player = player;
    m_playerNameTextView->SetText(player.Name);
    m_playerLevelView->Configure(player.Summary.Level);
    if (m_playerAvatarImage)
        m_playerAvatarImage->SetImage(player.Summary.AvatarPortrait);
}

void LobbyPlayerInfoCell::ConfigureBotInfo(const CharacterLoadout& loadout)
{
    const Protos::Common::Character character = loadout.Character();
    // Name and icon are set again only for a different robot, while health below is refreshed on
    // each call. A character without a combat template keeps the name shown before.
    if (character != m_currentCharacter) {
        if (const CombatCharacter* combatCharacter = m_combatTemplates->TryGetCharacter(character))
            m_botNameTextView->SetText(combatCharacter->DisplayName);
        if (m_botIconImage)
            m_botIconImage->SetImage(character);
        m_currentCharacter = character;
    }
    // Health is rounded to the nearest whole number, so 74.6 shows as 75.
    SetCurrentHealth(static_cast<int32_t>(std::nearbyint(loadout.Health())));
}

std::optional<int32_t> LobbyPlayerInfoCell::MaxHealth() const
{
    // The player templates are optional and may be null here; the helper then falls back to the
    // local progression's level.
    return LobbyMemberMaxHealth(m_player, IsLocalPlayer(), *m_loadoutTemplates, *m_progressionManager,
                                m_playerTemplates.Get());
}

void LobbyPlayerInfoCell::SetCurrentHealth(int32_t amount)
{
    // Without a loadout or its template there is no maximum to measure against, so the bar is not
    // touched.
    if (const auto maximum = MaxHealth())
        m_botHealthBar->Set(amount, *maximum, false);
}

// The share is a fraction of the maximum and replaces the health shown instead of adding to it:
// 0.5 of 125 is 62.5, floored to 62.
void LobbyPlayerInfoCell::SetPlayerRevived(float healthRecoverPct)
{
    if (const auto maximum = MaxHealth())
        m_botHealthBar->Set(static_cast<int32_t>(std::floor(*maximum * healthRecoverPct)), *maximum, true);
}

void LobbyPlayerInfoCell::ConfigureReadyInfo(bool shouldShowReadyStatus, bool isPlayerReady)
{
    if (m_readyContainerGroup)
        m_readyContainerGroup->SetHidden(!shouldShowReadyStatus);
    // The button depends on whose cell it is and whether that player is ready, not on
    // shouldShowReadyStatus, which hides only the container.
    if (m_readyButton)
        m_readyButton->SetHidden(!(IsLocalPlayer() && !isPlayerReady));
    if (m_readyIndicator)
        m_readyIndicator->SetActive(isPlayerReady);
    if (m_notReadyIndicator)
        m_notReadyIndicator->SetActive(!isPlayerReady);
}

void LobbyPlayerInfoCell::OnReadyTapped()
{
    // The cell turns to ready before the listener is called, without waiting for the lobby. The
    // stored member is not changed, so the listener receives its IsReady as last configured, and
    // the next ConfigureView shows the lobby's value again.
    ConfigureReadyInfo(true, true);
    OnReadyTap(m_player);
}

} // namespace Tavro
