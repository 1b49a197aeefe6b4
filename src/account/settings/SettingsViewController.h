#pragma once

#include "core/api/scenes/SceneID.h"
#include "protocol/Protos.h"
#include "protocol/common/CharacterFwd.h"
#include "ui/screens/UIViewController.h"

#include <string>

namespace Engine {
class Slider;
}

namespace Nerin {
class UITextView;
}

namespace Tavro {

class IAddressBookService;
class IBugReporterManager;
class IPreparableCombatContext;
class IDebugCharacterSelectView;
class IDebugMapCharacterManager;
class ICombatManager;
class ICombinerSessionManager;
class GameOptions;
class IAuthenticationService;
class IGameStateManager;
class IGlobalGameFeatureGateSettings;
class ILocalPushNotificationManager;
class IPlayerManager;
class ISceneManager;
class ITelemetryService;
class LocalizationManager;
class IMapAutoPingSettings;
class PermissionsManager;
struct PlayerPreferences;
class PreLoginTelemetryService;
class UIButton;
class UIIconImageView;
class UIToggle;
enum class UIIconType : int32_t;

/// The player's settings (sound, vibration, notices, fitness sync, language, support, sign-out) and, with
/// `m_isDebugSettings`, the developers' switches. Every choice goes to the options, the server's preferences,
/// the service it belongs to, or a signal.
class SettingsViewController final : public UIViewController {
public:
    /// What a confirmed choice in the character picker does.
    enum class CharacterSelectAction : int32_t { None = 0, StartDebugCombat = 1, SpawnDebugMapCharacter = 2 };

    static void Describe(TypeBuilder<SettingsViewController>& type);

    /// The speaker that stands for a volume from 0 to 1.
    static UIIconType VolumeIcon(float volume);

    void ChangeToUnsetLanguage();
    void ChangeToEnglishLanguage();
    void ChangeToPseudolocLanguage();
    void LaunchHelpshift();
    void LaunchChatScreen();
    void OpenCommunityForums();
    void ShowLicenses();
    void SignOut();
    void ToggleUseHaptic(bool isOn);
    void TogglePacewell(bool isOn);

    void LaunchModelViewer();
    /// The picker with both lists; the chosen robots then fight the server's debug fight.
    void LaunchDebugCombat();
    /// The picker with the opponents only; the chosen one then stands on the map at the player.
    void SpawnDebugCharacter();
    void ClearAllMapCharacters();
    /// Leaves the settings, so that the report's screenshot shows the game, and opens the bug report form.
    void ReportBug();
    /// The teleporter; the settings close with it.
    void LaunchTeleporter();
    /// The tools that the game's own flow does not reach.
    void ShowDeveloperTools();
    void RecordDebugPreLoginEvent();
    void ImportAddressBookDebug();
    /// A vivur fight of the developers', set up in AR once the camera may be used.
    void RequestDebugCombinerARCombat();
    void RequestDebugAldricAR();
    void RequestDebugARMoment();
    void ToggleFTUE();
    void ToggleVirtualJoystick();
    void ToggleStatusEffectPopups();
    void ToggleClientTelemetry();
    void ToggleDebugConsole();
    void ToggleDebugShowPatrols();
    void TogglePlayerSpeedLimitControl();
    void ToggleStats();
    void ToggleTinkrelSpawn();
    void AutoPingIntervalIncreaseInterval();
    void AutoPingIntervalDecreaseInterval();
    void ToggleBigHeadMode();
    void ToggleReactiveMap();

    void Dismiss() override;

private:
    void ViewWillLoad() override;
    void ViewDidLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;

    void LoadPlayerScreen();
    void LoadDebugScreen();
    void BindNotificationToggles(bool binds);
    void OnVolumeChanged(float volume);
    void OnMusicChanged(float volume);
    void SetVolume(float volume, bool isMusic);
    void ChangeLanguage(int32_t language);
    void SetPacewell(bool enable);
    void SetVirtualJoystick(bool enable);
    void ToggleLastServerTimestamp();
    /// Once the screen it opened is shown; a parent stays open.
    void CloseWithoutAnimation();
    void SetCombatAnimationDebug();
    void OnCharactersSelected(Protos::Common::Character player, Protos::Common::Character npc);
    Ref<IDebugMapCharacterManager> MapCharacterManager() const;
    void SendTestNotification();
    void WriteDebugCaptions();
    void WriteAutoPingCaptions();
    static void Caption(const Ref<Nerin::UITextView>& label, bool isOn, std::string_view on, std::string_view off);

    void OnPushDidToggle(bool isOn);
    void OnEmailDidToggle(bool isOn);
    void OnGiftSentDidToggle(bool isOn);
    void OnFriendSentDidToggle(bool isOn);
    void OnFriendAcceptedDidToggle(bool isOn);
    void OnRaidInviteDidToggle(bool isOn);
    void OnRelicUnlockedDidToggle(bool isOn);
    /// Asks the server to keep the flag, and shows what it kept.
    void UpdatePreference(const Ref<UIToggle>& toggle, bool PlayerPreferences::* flag, bool isOn);

    bool m_isDebugSettings = false;
    Ref<Slider> m_volumeSlider;
    Ref<Slider> m_musicSlider;
    Ref<UIIconImageView> m_volumeIconImageView;
    Ref<UIIconImageView> m_musicIconImageView;
    Ref<UIToggle> m_hapticToggle;
    Ref<UIToggle> m_pushNotificationToggle;
    Ref<UIToggle> m_emailNotificationToggle;
    Ref<UIToggle> m_giftSentNotificationToggle;
    Ref<UIToggle> m_friendSentNotificationToggle;
    Ref<UIToggle> m_friendAcceptedNotificationToggle;
    Ref<UIToggle> m_raidInviteNotificationToggle;
    Ref<UIToggle> m_relicUnlockedNotificationToggle;
    Ref<UIToggle> m_pacewellToggle;
    Ref<UIButton> m_licensesButton;
    Ref<UIButton> m_lastServerTimestampButton;
    Ref<UIButton> m_debugCombatAnimationButton;
    Ref<UIButton> m_localPushNotificationTest;
    Ref<IDebugCharacterSelectView> m_characterSelectView;
    CharacterSelectAction m_onCharacterSelectedAction = CharacterSelectAction::None;
    SceneID m_modelViewerMenuScene{};
    Ref<Nerin::UITextView> m_virtualJoystickButtonText;
    Ref<Nerin::UITextView> m_statusEffectPopupsButtonText;
    Ref<Nerin::UITextView> m_clientTelemetryButtonText;
    Ref<Nerin::UITextView> m_debugConsoleButtonText;
    Ref<Nerin::UITextView> m_debugShowPatrolsText;
    Ref<Nerin::UITextView> m_speedLimitControlText;
    Ref<Nerin::UITextView> m_debugTinkrelSpawnSettingButtonText;
    Ref<Nerin::UITextView> m_ftueEnabledText;
    Ref<Nerin::UITextView> m_bigHeadModeText;
    Ref<Nerin::UITextView> m_reactiveMapText;
    Ref<Nerin::UITextView> m_autoPingIntervalPlusText;
    Ref<Nerin::UITextView> m_autoPingIntervalMinusText;
    Ref<Nerin::UITextView> m_preLoginTelemetryText;

    std::string m_forumUrl = "https://community.corvane.example/";
    std::string m_helpshiftDisabledTitle = "ID_MODAL_TITLE_DISABLE_HELPSHIFT";
    std::string m_helpshiftDisabledDescription = "ID_MODAL_DESCRIPTION_DISABLE_HELPSHIFT";

    Ref<LocalizationManager> m_localizationManager;
    Ref<GameOptions> m_gameOptions;
    Ref<IGameStateManager> m_gameStateManager;
    Ref<ISceneManager> m_sceneManager;
    Ref<IGlobalGameFeatureGateSettings> m_gameFeatureGateSettings;
    Ref<PermissionsManager> m_permissionsManager;
    Ref<IPlayerManager> m_playerManager;
    Ref<ILocalPushNotificationManager> m_localPushNotificationManager;
    Ref<IAuthenticationService> m_authenticationService;
    Ref<ITelemetryService> m_telemetryService;
    Ref<PreLoginTelemetryService> m_preLoginTelemetryService;
    Ref<IMapAutoPingSettings> m_mapSettings;
    Ref<IBugReporterManager> m_bugReporter;
    Ref<ICombatManager> m_combatManager;
    Ref<IPreparableCombatContext> m_combatContext;
    Ref<IDebugMapCharacterManager> m_debugMapCharacterManager;
    Ref<ICombinerSessionManager> m_combinerSessionManager;
    Ref<IAddressBookService> m_addressBookService;
};

} // namespace Tavro
