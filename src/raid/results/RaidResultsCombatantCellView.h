/*
 * Declares a team member's card that owns a copy of its lobby record and presents the profile
 * through a parent screen. Names and health are set directly in ConfigureCell, and pictures arrive
 * through coroutines that hold a Ref to the cell. The engine and manager types are only forward
 * declared, so a source file that uses them has to include their headers.
 */
#pragma once

#include "engine/routine/Task.h"
#include "raid/api/matchmaking/LobbyPlayer.h"
#include "ui/kit/UIView.h"

namespace Engine {
class Image;
}
namespace Nerin {
class Halvorn;
class UITextView;
} // namespace Nerin

namespace Tavro {

class ICharacterLoadoutGameMasterTemplates;
class ICombatGameMasterTemplates;
class IPlayerGameMasterTemplates;
class IPlayerManager;
class IPlayerProgressionManager;
class ProfilePictureAssetArchive;
class ProgressBarUIView;
class UIButton;
class UICharacterPrefabArchive;
class UILocalizedTextView;
class UIViewController;

/// One fighter of a raid's team: the robot's name, model and health, and the member's portrait and name, with a way
/// to the member's profile.
class RaidResultsCombatantCellView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<RaidResultsCombatantCellView>& type);

    // Can be called again to show another player. A null parent is allowed and only makes the
    // profile button do nothing.
    void ConfigureCell(const LobbyPlayer& player, Ref<UIViewController> parentViewController);
    // Returns a reference into the cell, so its contents change with the next ConfigureCell.
    const LobbyPlayer& Player() const { return m_player; }

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    static Task<> ShowModel(Ref<RaidResultsCombatantCellView> cell, Protos::Common::Character character);
    static Task<> ShowPortrait(Ref<RaidResultsCombatantCellView> cell, Protos::Player::AvatarPortrait portrait);
    void OnOpenProfileTapped();

    Ref<UILocalizedTextView> m_combatantNameText;
    Ref<ProgressBarUIView> m_healthBar;
    Ref<Nerin::Halvorn> m_characterView;
    Ref<Engine::Image> m_avatarIcon;
    Ref<Nerin::UITextView> m_playerNameText;
    Ref<Nerin::UIView> m_statView;
    Ref<UIButton> m_openProfileButton;
    Ref<ProfilePictureAssetArchive> m_profilePictureArchive;
    Ref<UICharacterPrefabArchive> m_uiCharacterArchive;
    Ref<ICombatGameMasterTemplates> m_combatTemplates;
    Ref<ICharacterLoadoutGameMasterTemplates> m_loadoutTemplates;
    Ref<IPlayerProgressionManager> m_progressionManager;
    // Injected as optional: it may be null and is passed on as a raw pointer for the maximum
    // health.
    Ref<IPlayerGameMasterTemplates> m_playerTemplates;
    Ref<IPlayerManager> m_playerManager;
    Ref<UIViewController> m_parentViewController;
    // A copy, so the profile button still works after the caller's record is gone.
    LobbyPlayer m_player;
};

} // namespace Tavro
