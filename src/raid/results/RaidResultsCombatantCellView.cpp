/*
 * Fills one team member's card from a lobby record. ConfigureCell writes the texts and the health
 * bar at once, while the robot model and the portrait load in two separate coroutines that finish
 * later, in no fixed order. It also keeps the record and the parent screen, which the profile
 * button needs when it is tapped.
 */
#include "raid/results/RaidResultsCombatantCellView.h"

#include "account/api/player/IPlayerGameMasterTemplates.h"
#include "account/api/player/IPlayerManager.h"
#include "account/api/profile/IProfileScreen.h"
#include "account/api/progression/IPlayerProgressionManager.h"
#include "characters/api/templates/ICharacterLoadoutGameMasterTemplates.h"
#include "combat/api/core/ICombatGameMasterTemplates.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"
#include "raid/lobby/LobbyMemberHealth.h"
#include "raid/matchmaking/LobbyFriend.h"
#include "robots/art/CharacterPrefabArchives.h"
#include "robots/loadout/CharacterLoadout.h"
#include "robots/models/CharacterModel.h"
#include "ui/api/util/ComponentExtensions.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/kit/halvorn/Halvorn.h"
#include "ui/progress/ProgressBarUIView.h"
#include "ui/screens/UIViewController.h"
#include "ui/views/UILocalizedTextView.h"
#include "widgets/xp/ProfilePictureAssetArchive.h"

namespace Tavro {

using Self = RaidResultsCombatantCellView;

void RaidResultsCombatantCellView::Describe(TypeBuilder<RaidResultsCombatantCellView>& type)
{
    // Fields marked Optional may be missing from a layout, so code that uses them tests them
    // first; the two name texts are used without a test.
    type.Field<&Self::m_combatantNameText>()
        .Field<&Self::m_healthBar>(Optional)
        .Field<&Self::m_characterView>(Optional)
        .Field<&Self::m_avatarIcon>(Optional)
        .Field<&Self::m_playerNameText>()
        .Field<&Self::m_statView>(Optional)
        .Field<&Self::m_openProfileButton>(Optional)
        .Inject(&Self::m_profilePictureArchive)
        .Inject(&Self::m_uiCharacterArchive)
        .Inject(&Self::m_combatTemplates)
        .Inject(&Self::m_loadoutTemplates)
        .Inject(&Self::m_progressionManager)
        .Inject(&Self::m_playerTemplates, Optional)
        .Inject(&Self::m_playerManager);
}

void RaidResultsCombatantCellView::OnAwake()
{
    // Attached once for the cell's life and removed in OnDestroy. ConfigureCell can therefore run
    // again without adding a second handler.
    if (m_openProfileButton)
        m_openProfileButton->OnTap() += {this, &Self::OnOpenProfileTapped};
}

void RaidResultsCombatantCellView::OnDestroy()
{
    if (m_openProfileButton)
        m_openProfileButton->OnTap() -= {this, &Self::OnOpenProfileTapped};
}

void RaidResultsCombatantCellView::ConfigureCell(const LobbyPlayer& player, Ref<UIViewController> parentViewController)
{
    m_player = player;
    m_parentViewController = std::move(parentViewController);
    // A member without a loadout still gets a portrait and a player name; the robot's name and
    // model are left as they are.
    if (player.Loadout) {
        const Protos::Common::Character character = player.Loadout->Character();
        // An unknown character keeps the text that the label already had.
        if (const CombatCharacter* combatCharacter = m_combatTemplates->TryGetCharacter(character))
            m_combatantNameText->SetText(combatCharacter->DisplayName);
        if (m_characterView)
            ShowModel(this, character);
    }
    if (m_avatarIcon)
        ShowPortrait(this, player.Summary.AvatarPortrait);
    m_playerNameText->SetText(player.Name);
    if (!m_healthBar)
        return;
    // Another member's robot has that member's level, not the player's own for that robot.
    const bool isLocal = player.Name == m_playerManager->Codename();
    // The helper may yield no maximum, and then the bar is not touched. Since the loadout is read
    // here without another test, a maximum must only be given for a player who has one.
    if (const auto maximum =
            LobbyMemberMaxHealth(player, isLocal, *m_loadoutTemplates, *m_progressionManager, m_playerTemplates.Get()))
        m_healthBar->Set(player.Loadout->Health(), static_cast<float>(*maximum), false);
}

// Static, with the cell passed as a Ref, so that the code after the wait can test whether the cell
// still exists instead of relying on this.
Task<> RaidResultsCombatantCellView::ShowModel(Ref<RaidResultsCombatantCellView> cell,
                                               Protos::Common::Character character)
{
    const Ref<CharacterModel> prefab = co_await cell->m_uiCharacterArchive->GetAsync(character);
    // All three are tested after the wait, because the cell or its view may have gone while the
    // model loaded, and the archive may have returned nothing.
    if (!cell || !prefab || !cell->m_characterView)
        co_return;
    ComponentExtensions::ConfigureHalvorn(*cell, *cell->m_characterView, &prefab->GetTransform());
    cell->m_characterView->Render();
}

Task<> RaidResultsCombatantCellView::ShowPortrait(Ref<RaidResultsCombatantCellView> cell,
                                                  Protos::Player::AvatarPortrait portrait)
{
    const Ref<Sprite> sprite = co_await cell->m_profilePictureArchive->GetAsync(portrait);
    // A sprite that could not be loaded leaves the current image in place.
    if (cell && sprite && cell->m_avatarIcon)
        cell->m_avatarIcon->SetOverrideSprite(sprite);
}

void RaidResultsCombatantCellView::OnOpenProfileTapped()
{
    // The parent screen does the presenting, as a cell is only a view; without a parent the tap
    // has no effect.
    if (!m_parentViewController)
        return;
    // The shared pointer is captured by the callback below, which keeps the member alive until the
    // profile has been prepared, even after this function returns.
    const auto member = std::make_shared<LobbyFriend>(m_player);
    m_parentViewController->Present<IProfileScreen>(
        true,
        {this, [member](IProfileScreen& profile) { profile.Prepare(member, PlayerSocialFriendStatus::None, true); }});
}

} // namespace Tavro
