#pragma once

#include "engine/object/Event.h"
#include "protocol/common/Character.h"
#include "raid/api/matchmaking/LobbyPlayer.h"
#include "ui/kit/UIView.h"

#include <optional>

namespace Nerin {
class UIButton;
class UITextView;
} // namespace Nerin

namespace Tavro {

class AvatarImageView;
class CharacterLoadout;
class CharacterPortraitImageView;
class ICharacterLoadoutGameMasterTemplates;
class ICombatGameMasterTemplates;
class IPlayerGameMasterTemplates;
class IPlayerManager;
class IPlayerProgressionManager;
class LevelView;
class ProgressBarUIView;
class EmoteLogEntry;

/// What a lobby screen shows and allows, as the kind of lobby decides.
struct LobbyUISettings {
    bool CanSetPublic = false;
    bool ShouldShowReadyStatus = false;
    bool ShouldPollLobby = false;
    bool IsLoadoutEditingAllowed = false;
};

/// One member of a lobby: name, level, robot and its health, and the ready mark and button.
class LobbyPlayerInfoCell final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<LobbyPlayerInfoCell>& type);

    void ConfigureView(const LobbyPlayer& player, const LobbyUISettings& settings);
    void ConfigurePlayerInfo(const LobbyPlayer& player);
    void ConfigureBotInfo(const CharacterLoadout& loadout);
    void ConfigureReadyInfo(bool shouldShowReadyStatus, bool isPlayerReady);
    void SetCurrentHealth(int32_t amount);
    void SetPlayerRevived(float healthRecoverPct);
    /// Makes the details button the UI's selected element.
    void SetSelected();
    /// Emotes show on the team's views, not in the cell.
    void EnqueueEmote(const EmoteLogEntry&) {}

    bool IsLocalPlayer() const;
    const LobbyPlayer& Player() const { return m_player; }
    const Ref<ProgressBarUIView>& HealthBar() const { return m_botHealthBar; }

    Event<const LobbyPlayer&> OnTap;
    Event<const LobbyPlayer&> OnTapEditLoadout;
    Event<const LobbyPlayer&> OnReadyTap;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    /// Of the member's own level for the robot, not the local player's.
    std::optional<int32_t> MaxHealth() const;
    void OnDetailsTapped() { OnTap(m_player); }
    void OnEditLoadoutTapped() { OnTapEditLoadout(m_player); }
    void OnReadyTapped();

    Ref<Nerin::UIButton> m_detailsButton;
    Ref<Nerin::UITextView> m_playerNameTextView;
    Ref<LevelView> m_playerLevelView;
    Ref<Nerin::UITextView> m_botNameTextView;
    Ref<AvatarImageView> m_playerAvatarImage;
    Ref<CharacterPortraitImageView> m_botIconImage;
    Ref<ProgressBarUIView> m_botHealthBar;
    Ref<Nerin::UIButton> m_editLoadoutButton;
    Ref<Nerin::UIView> m_readyContainerGroup;
    Ref<Nerin::UIButton> m_readyButton;
    Ref<Engine::SceneObject> m_readyIndicator;
    Ref<Engine::SceneObject> m_notReadyIndicator;
    Ref<ICombatGameMasterTemplates> m_combatTemplates;
    Ref<ICharacterLoadoutGameMasterTemplates> m_loadoutTemplates;
    Ref<IPlayerProgressionManager> m_progressionManager;
    Ref<IPlayerManager> m_playerManager;
    Ref<IPlayerGameMasterTemplates> m_playerTemplates;

    LobbyPlayer m_player;
    std::optional<Protos::Common::Character> m_currentCharacter;
};

} // namespace Tavro
