/*
 * Runs one view controller in two forms, a player's settings screen and a developers' debug
 * screen, chosen by m_isDebugSettings. Loading copies the current options and player preferences
 * into the widgets and attaches handlers. A change then travels from widget to handler to the
 * shared options or the player manager, and often on to the signal bus so that other systems can
 * react. The debug toggles flip an option in place and rewrite the captions from it. Unloading
 * branches on the same flag as loading, so the flag has to keep its value in between.
 */
#include "account/settings/SettingsViewController.h"

#include "account/api/notifications/ILocalPushNotificationManager.h"
#include "account/api/player/IPlayerManager.h"
#include "account/api/signin/IAuthenticationService.h"
#include "account/settings/LicensesViewController.h"
#include "ar/api/moments/IARMomentDebugSettingsScreen.h"
#include "ar/api/vivur/CombinerCombatContext.h"
#include "ar/api/vivur/ICombinerSessionManager.h"
#include "combat/api/core/ICombatManager.h"
#include "combat/api/session/IPreparableCombatContext.h"
#include "core/api/config/gates/IGlobalGameFeatureGateSettings.h"
#include "core/api/plugin/PluginSingleton.h"
#include "core/api/scenes/ISceneManager.h"
#include "core/api/state/GameState.h"
#include "core/api/state/IGameStateManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/StringExtensions.h"
#include "core/options/GameOptions.h"
#include "debug/api/bugreporter/IBugReporterManager.h"
#include "debug/api/combat/IDebugCharacterSelectView.h"
#include "debug/api/entry/IDebugEntryScreen.h"
#include "debug/api/location/ISimulatedLocationProvider.h"
#include "debug/api/location/ITeleportScreen.h"
#include "di/Context.h"
#include "engine/base/Text.h"
#include "engine/ports/SystemInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Scene.h"
#include "engine/ui/widgets/Slider.h"
#include "map/api/debug/IDebugMapCharacterManager.h"
#include "map/api/settings/IMapAutoPingSettings.h"
#include "protocol/common/Language.h"
#include "signals/AudioSignals.h"
#include "signals/DebugSignals.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "social/api/addressbook/IAddressBookService.h"
#include "social/api/chat/IPlayerChatScreen.h"
#include "telemetry/api/ITelemetryService.h"
#include "telemetry/prelogin/PreLoginTelemetryService.h"
#include "ui/api/icons/UIIconType.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIToggle.h"
#include "ui/icons/UIIconImageView.h"
#include "ui/kit/UITextView.h"
#include "ui/kit/UIWindow.h"
#include "ui/modals/AlertModalViewController.h"
#include "ui/permissions/PermissionsManager.h"

#include <fmt/format.h>

namespace Tavro {

namespace {

using Self = SettingsViewController;
using Flags = PlayerPreferences;

// The exclusive upper bounds of the low and middle icon bands: a volume equal to a bound already
// belongs to the next band.
constexpr float LOW_VOLUME = 0.33f;
constexpr float MID_VOLUME = 0.66f;
// WriteAutoPingCaptions spells this step out as +1s and -1s in its texts, so a new value here
// needs new captions too.
constexpr float AUTO_PING_STEP_SECONDS = 1;

constexpr const char* JOYSTICK_TITLE = "Are you sure?";
constexpr const char* JOYSTICK_DESCRIPTION =
    "CV is balanced against real world movement. Debug movement is not recommended and dramatically changes the "
    "pacing of the game. If you choose to enable it, please consider how it affects your experience when giving "
    "feedback. Thanks!";
constexpr const char* TEST_NOTIFICATION_TITLE = "Test Push Notification";
constexpr const char* TEST_NOTIFICATION_DESCRIPTION =
    "This will schedule a test push notification for 1 minute from now, the app will now close";
constexpr const char* PRE_LOGIN_CAPTION = "Send Debug PreLogin Event";

/// The seconds in general number format: up to seven significant digits, no trailing zeros.
std::string Seconds(float seconds)
{
    // For example, 5.0f gives "5" and 2.5f gives "2.5". From ten million on the format turns to an
    // exponent, so 10000000.0f gives "1e+07".
    return fmt::format("{:.7g}", seconds);
}

} // namespace

// Registers the members that reflection and injection fill in. Whatever is marked Optional may
// stay null, which is why the methods below test those members before use, while services such as
// m_gameOptions and m_playerManager are used without a test. ToggleLastServerTimestamp,
// SetCombatAnimationDebug and SendTestNotification are absent from the method list because
// LoadDebugScreen attaches them to their widgets in code.
void SettingsViewController::Describe(TypeBuilder<SettingsViewController>& type)
{
    type.Field<&Self::m_isDebugSettings>(Optional)
        .Field<&Self::m_volumeSlider>(Optional)
        .Field<&Self::m_musicSlider>(Optional)
        .Field<&Self::m_volumeIconImageView>(Optional)
        .Field<&Self::m_musicIconImageView>(Optional)
        .Field<&Self::m_hapticToggle>(Optional)
        .Field<&Self::m_pushNotificationToggle>(Optional)
        .Field<&Self::m_emailNotificationToggle>(Optional)
        .Field<&Self::m_giftSentNotificationToggle>(Optional)
        .Field<&Self::m_friendSentNotificationToggle>(Optional)
        .Field<&Self::m_friendAcceptedNotificationToggle>(Optional)
        .Field<&Self::m_raidInviteNotificationToggle>(Optional)
        .Field<&Self::m_relicUnlockedNotificationToggle>(Optional)
        .Field<&Self::m_pacewellToggle>(Optional)
        .Field<&Self::m_licensesButton>(Optional)
        .Field<&Self::m_lastServerTimestampButton>(Optional)
        .Field<&Self::m_debugCombatAnimationButton>(Optional)
        .Field<&Self::m_localPushNotificationTest>(Optional)
        .Field<&Self::m_characterSelectView>(Optional)
        .Field<&Self::m_modelViewerMenuScene>(Optional)
        .Field<&Self::m_virtualJoystickButtonText>(Optional)
        .Field<&Self::m_statusEffectPopupsButtonText>(Optional)
        .Field<&Self::m_clientTelemetryButtonText>(Optional)
        .Field<&Self::m_debugConsoleButtonText>(Optional)
        .Field<&Self::m_debugShowPatrolsText>(Optional)
        .Field<&Self::m_speedLimitControlText>(Optional)
        .Field<&Self::m_debugTinkrelSpawnSettingButtonText>(Optional)
        .Field<&Self::m_ftueEnabledText>(Optional)
        .Field<&Self::m_bigHeadModeText>(Optional)
        .Field<&Self::m_reactiveMapText>(Optional)
        .Field<&Self::m_autoPingIntervalPlusText>(Optional)
        .Field<&Self::m_autoPingIntervalMinusText>(Optional)
        .Field<&Self::m_preLoginTelemetryText>(Optional)
        .Field<&Self::m_forumUrl>(Optional)
        .Inject(&Self::m_localizationManager)
        .Inject(&Self::m_gameOptions)
        .Inject(&Self::m_gameStateManager)
        .Inject(&Self::m_sceneManager)
        .Inject(&Self::m_gameFeatureGateSettings)
        .Inject(&Self::m_permissionsManager)
        .Inject(&Self::m_combinerSessionManager, Optional)
        .Inject(&Self::m_playerManager)
        .Inject(&Self::m_localPushNotificationManager)
        .Inject(&Self::m_authenticationService)
        .Inject(&Self::m_telemetryService)
        .Inject(&Self::m_preLoginTelemetryService, Optional)
        .Inject(&Self::m_mapSettings, Optional)
        .Inject(&Self::m_bugReporter, Optional)
        .Inject(&Self::m_combatManager, Optional)
        .Inject(&Self::m_combatContext, Optional)
        .Inject(&Self::m_debugMapCharacterManager, Optional)
        .Inject(&Self::m_addressBookService, Optional)
        .Method<&Self::ChangeToUnsetLanguage>()
        .Method<&Self::ChangeToEnglishLanguage>()
        .Method<&Self::ChangeToPseudolocLanguage>()
        .Method<&Self::LaunchHelpshift>()
        .Method<&Self::LaunchChatScreen>()
        .Method<&Self::OpenCommunityForums>()
        .Method<&Self::ShowLicenses>()
        .Method<&Self::SignOut>()
        .Method<&Self::LaunchModelViewer>()
        .Method<&Self::LaunchDebugCombat>()
        .Method<&Self::SpawnDebugCharacter>()
        .Method<&Self::ClearAllMapCharacters>()
        .Method<&Self::ReportBug>()
        .Method<&Self::LaunchTeleporter>()
        .Method<&Self::ShowDeveloperTools>()
        .Method<&Self::RecordDebugPreLoginEvent>()
        .Method<&Self::ImportAddressBookDebug>()
        .Method<&Self::RequestDebugCombinerARCombat>()
        .Method<&Self::RequestDebugAldricAR>()
        .Method<&Self::RequestDebugARMoment>()
        .Method<&Self::ToggleFTUE>()
        .Method<&Self::ToggleVirtualJoystick>()
        .Method<&Self::ToggleStatusEffectPopups>()
        .Method<&Self::ToggleClientTelemetry>()
        .Method<&Self::ToggleDebugConsole>()
        .Method<&Self::ToggleDebugShowPatrols>()
        .Method<&Self::TogglePlayerSpeedLimitControl>()
        .Method<&Self::ToggleStats>()
        .Method<&Self::ToggleTinkrelSpawn>()
        .Method<&Self::AutoPingIntervalIncreaseInterval>()
        .Method<&Self::AutoPingIntervalDecreaseInterval>()
        .Method<&Self::ToggleBigHeadMode>()
        .Method<&Self::ToggleReactiveMap>();
}

// Picks the icon by testing the bands from the bottom up, so each test may assume that the earlier
// ones failed.
UIIconType SettingsViewController::VolumeIcon(float volume)
{
    // Has to come first, since zero would also pass the low test below. Only an exact zero counts
    // as mute: 0.01f already shows VolumeLow.
    if (volume == 0)
        return UIIconType::VolumeMute;
    if (volume < LOW_VOLUME)
        return UIIconType::VolumeLow;
    // 0.33f has failed the low test and gives VolumeMid, as does 0.5f, while 0.66f is no longer
    // below the bound and gives VolumeHigh.
    return volume < MID_VOLUME ? UIIconType::VolumeMid : UIIconType::VolumeHigh;
}

// Loading and unloading.

void SettingsViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    if (m_isDebugSettings)
        LoadDebugScreen();
    else
        LoadPlayerScreen();
}

// Each handler attached here has its counterpart in the debug branch of ViewWillUnload. A new one
// has to be added in both places, or it stays attached after the screen has unloaded.
void SettingsViewController::LoadDebugScreen()
{
    if (m_lastServerTimestampButton)
        m_lastServerTimestampButton->OnTap() += {this, &Self::ToggleLastServerTimestamp};
    if (m_debugCombatAnimationButton)
        m_debugCombatAnimationButton->OnTap() += {this, &Self::SetCombatAnimationDebug};
    // The event carries two characters but not what they are wanted for. OnCharactersSelected
    // learns that from m_onCharacterSelectedAction, which is set before the view is shown.
    if (m_characterSelectView)
        m_characterSelectView->OnCharactersSelected += {this, &Self::OnCharactersSelected};
    if (m_localPushNotificationTest)
        m_localPushNotificationTest->OnTap() += {this, &Self::SendTestNotification};
}

void SettingsViewController::LoadPlayerScreen()
{
    if (m_hapticToggle) {
        // Set before the handler is attached, so that showing the stored value cannot run
        // ToggleUseHaptic and fire its signal.
        m_hapticToggle->SetOn(m_gameOptions->CurrentOptions().UseHaptic);
        m_hapticToggle->ValueChanged += {this, &Self::ToggleUseHaptic};
    }
    BindNotificationToggles(true);
    if (m_licensesButton)
        m_licensesButton->OnTap() += {this, &Self::ShowLicenses};
    if (m_pacewellToggle) {
        m_pacewellToggle->ValueChanged += {this, &Self::TogglePacewell};
        m_pacewellToggle->SetToggleValue(PluginSingleton::FitnessIsEnabled(), false);
        // When fitness is unavailable the toggle's whole scene object is switched off, so the
        // player does not see a control that could not work.
        m_pacewellToggle->GetSceneObject().SetActive(PluginSingleton::FitnessIsAvailable());
    }
}

// Attaches or detaches the handlers of all notification toggles from a single table, so that
// loading and unloading cannot drift apart. A new notification toggle needs a row here, a handler
// of its own and a field in Describe. The preferences are fetched in both directions, though their
// values are read only when binding.
void SettingsViewController::BindNotificationToggles(bool binds)
{
    const Flags& flags = m_playerManager->PlayerPreferences();
    const struct {
        // A reference to the member itself, so building the table copies no Ref. The rows are
        // valid only during this call.
        const Ref<UIToggle>& toggle;
        // A pointer to a member names which preference to read without holding its value. It is
        // combined with the preferences object in the loop.
        bool Flags::* flag;
        void (Self::*handler)(bool);
    } rows[] = {
        {m_pushNotificationToggle, &Flags::PushNotificationsIsEnabled, &Self::OnPushDidToggle},
        {m_emailNotificationToggle, &Flags::EmailMarketingIsEnabled, &Self::OnEmailDidToggle},
        {m_giftSentNotificationToggle, &Flags::GiftSentNotificationsIsEnabled, &Self::OnGiftSentDidToggle},
        {m_friendSentNotificationToggle, &Flags::FriendSentNotificationsIsEnabled, &Self::OnFriendSentDidToggle},
        {m_friendAcceptedNotificationToggle, &Flags::FriendAcceptedNotificationsIsEnabled,
         &Self::OnFriendAcceptedDidToggle},
        {m_raidInviteNotificationToggle, &Flags::RaidInviteNotificationsIsEnabled, &Self::OnRaidInviteDidToggle},
        {m_relicUnlockedNotificationToggle, &Flags::RelicUnlockedNotificationsIsEnabled,
         &Self::OnRelicUnlockedDidToggle},
    };
    for (const auto& row : rows) {
        // A layout may leave out any of these toggles, and the remaining rows must still be
        // handled, hence continue and not return.
        if (!row.toggle)
            continue;
        if (binds) {
            // This parses as flags.*(row.flag): for the first row it reads
            // flags.PushNotificationsIsEnabled. The value is set before the handler is added, so
            // the starting state is not sent back to the server as a change.
            row.toggle->SetToggleValue(flags.*row.flag, false);
            row.toggle->ValueChanged += {this, row.handler};
        } else {
            row.toggle->ValueChanged -= {this, row.handler};
        }
    }
}

// Fills the sliders in both forms of the screen. It relies on the widgets being present or null,
// not on m_isDebugSettings.
void SettingsViewController::ViewDidLoad()
{
    UIViewController::ViewDidLoad();
    const GameOptions::Options& options = m_gameOptions->CurrentOptions();
    if (m_volumeSlider) {
        // The silent setter, followed only afterwards by the handler, keeps the starting value
        // from being written back and signalled as if the player had moved the slider.
        m_volumeSlider->SetValueSilently(options.SFXVolume);
        m_volumeSlider->ValueChanged += {this, &Self::OnVolumeChanged};
        // The icon is set by hand here because the silent setter does not go through SetVolume,
        // which otherwise keeps it in step with the slider.
        if (m_volumeIconImageView)
            m_volumeIconImageView->SetImage(VolumeIcon(options.SFXVolume));
    }
    if (m_musicSlider) {
        m_musicSlider->SetValueSilently(options.MusicVolume);
        m_musicSlider->ValueChanged += {this, &Self::OnMusicChanged};
        if (m_musicIconImageView)
            m_musicIconImageView->SetImage(VolumeIcon(options.MusicVolume));
    }
}

// Only the developers' form has captions to write. They are derived from the current options each
// time, so running this again does no harm.
void SettingsViewController::ConfigureViews()
{
    if (!m_isDebugSettings)
        return;
    WriteDebugCaptions();
    WriteAutoPingCaptions();
    if (m_preLoginTelemetryText)
        m_preLoginTelemetryText->SetText(PRE_LOGIN_CAPTION);
}

// Detaches the handlers of whichever form was loaded. A delegate is matched by its object and
// method, so the pair given to -= has to be the same as the one given to +=.
void SettingsViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    if (m_isDebugSettings) {
        if (m_lastServerTimestampButton)
            m_lastServerTimestampButton->OnTap() -= {this, &Self::ToggleLastServerTimestamp};
        if (m_debugCombatAnimationButton)
            m_debugCombatAnimationButton->OnTap() -= {this, &Self::SetCombatAnimationDebug};
        if (m_characterSelectView)
            m_characterSelectView->OnCharactersSelected -= {this, &Self::OnCharactersSelected};
        if (m_localPushNotificationTest)
            m_localPushNotificationTest->OnTap() -= {this, &Self::SendTestNotification};
        return;
    }
    if (m_hapticToggle)
        m_hapticToggle->ValueChanged -= {this, &Self::ToggleUseHaptic};
    // Walks the same table as loading did, this time removing the handlers and leaving the toggle
    // values alone.
    BindNotificationToggles(false);
    if (m_licensesButton)
        m_licensesButton->OnTap() -= {this, &Self::ShowLicenses};
    if (m_volumeSlider)
        m_volumeSlider->ValueChanged -= {this, &Self::OnVolumeChanged};
    if (m_musicSlider)
        m_musicSlider->ValueChanged -= {this, &Self::OnMusicChanged};
    if (m_pacewellToggle)
        m_pacewellToggle->ValueChanged -= {this, &Self::TogglePacewell};
}

// Closes the parent along with this screen, so both go together. Callers that want to leave the
// parent open use CloseWithoutAnimation, which skips this override.
void SettingsViewController::Dismiss()
{
    if (const Ref<UIViewController> parent = TavroParent())
        parent->Dismiss();
    UIViewController::Dismiss();
}

// The player's screen.

void SettingsViewController::OnVolumeChanged(float volume)
{
    SetVolume(volume, false);
}

void SettingsViewController::OnMusicChanged(float volume)
{
    SetVolume(volume, true);
}

// The shared path of both sliders. The option is written first, then the icon, then the signal, so
// a listener that looks at the options instead of the signal's value already finds the new volume.
// With isMusic true and 0.5f, MusicVolume becomes 0.5f, the music icon shows VolumeMid and the
// music signal carries 0.5f.
void SettingsViewController::SetVolume(float volume, bool isMusic)
{
    // Has to be a reference: the conditional below yields one of its two fields as an assignable
    // target, and a copy would lose the change.
    GameOptions::Options& options = m_gameOptions->CurrentOptions();
    (isMusic ? options.MusicVolume : options.SFXVolume) = volume;
    // Both choices are members, so the reference binds to one of them directly. A missing icon
    // skips only the picture, and the signal still goes out.
    if (const Ref<UIIconImageView>& icon = isMusic ? m_musicIconImageView : m_volumeIconImageView)
        icon->SetImage(VolumeIcon(volume));
    if (isMusic)
        m_signalBus->Fire(SettingsMusicVolumeDidChangeSignal{volume});
    else
        m_signalBus->Fire(SettingsSFXVolumeDidChangeSignal{volume});
}

void SettingsViewController::ToggleUseHaptic(bool isOn)
{
    m_gameOptions->CurrentOptions().UseHaptic = isOn;
    m_signalBus->Fire(DebugHapticStateDidChangeSignal{isOn});
}

// Sends one preference change through the player manager and corrects the toggle once the answer
// comes. The flag is passed as a pointer to a member, so the same code can both name the
// preference to save and read it back.
void SettingsViewController::UpdatePreference(const Ref<UIToggle>& toggle, bool Flags::* flag, bool isOn)
{
    // The callback takes its own copy of the toggle Ref, because the parameter is only a reference
    // and the answer may come after this call has returned.
    m_playerManager->UpdatePreference(flag, isOn,
                                      {this, [this, toggle, flag, isOn](bool saved) {
                                           // The toggle is optional, so it is tested again before
                                           // it is touched.
                                           if (!toggle)
                                               return;
                                           // A refused change shows what the server still holds.
                                           toggle->SetOn(saved ? isOn : m_playerManager->PlayerPreferences().*flag);
                                       }});
}

// This handler and the six after it differ only in their toggle and flag. Each pair has to agree
// with its row in BindNotificationToggles, or a refused change would set the toggle from a
// different preference.
void SettingsViewController::OnPushDidToggle(bool isOn)
{
    UpdatePreference(m_pushNotificationToggle, &Flags::PushNotificationsIsEnabled, isOn);
}

void SettingsViewController::OnEmailDidToggle(bool isOn)
{
    UpdatePreference(m_emailNotificationToggle, &Flags::EmailMarketingIsEnabled, isOn);
}

void SettingsViewController::OnGiftSentDidToggle(bool isOn)
{
    UpdatePreference(m_giftSentNotificationToggle, &Flags::GiftSentNotificationsIsEnabled, isOn);
}

void SettingsViewController::OnFriendSentDidToggle(bool isOn)
{
    UpdatePreference(m_friendSentNotificationToggle, &Flags::FriendSentNotificationsIsEnabled, isOn);
}

void SettingsViewController::OnFriendAcceptedDidToggle(bool isOn)
{
    UpdatePreference(m_friendAcceptedNotificationToggle, &Flags::FriendAcceptedNotificationsIsEnabled, isOn);
}

void SettingsViewController::OnRaidInviteDidToggle(bool isOn)
{
    UpdatePreference(m_raidInviteNotificationToggle, &Flags::RaidInviteNotificationsIsEnabled, isOn);
}

void SettingsViewController::OnRelicUnlockedDidToggle(bool isOn)
{
    UpdatePreference(m_relicUnlockedNotificationToggle, &Flags::RelicUnlockedNotificationsIsEnabled, isOn);
}

// Switching off takes effect at once, while switching on waits for the player to confirm in a
// modal. The toggle has already moved by the time this runs, so cancelling has to move it back.
void SettingsViewController::TogglePacewell(bool isOn)
{
    if (!isOn) {
        SetPacewell(false);
        return;
    }
    // Availability is asked again inside the confirming callback, since it may have changed while
    // the modal was open. The cancel callback puts the toggle back to off, as nothing has been
    // configured yet.
    Window()->Present<AlertModalViewController>(true, AlertModalViewController::With({
                                                          .Title = Localized("ID_TITLE_TOGGLE_PACE_WELL_MODAL"),
                                                          .Description = Localized("ID_DESC_TOGGLE_PACE_WELL_MODAL"),
                                                          .IsDangerous = true,
                                                          .Callback = {this,
                                                                       [this] {
                                                                           if (PluginSingleton::FitnessIsAvailable())
                                                                               SetPacewell(true);
                                                                       }},
                                                          .CancelCallback = {this,
                                                                             [this] {
                                                                                 if (m_pacewellToggle)
                                                                                     m_pacewellToggle->SetToggleValue(
                                                                                         false, false);
                                                                             }},
                                                      }));
}

// Starts the change and lets its outcome decide what the toggle shows. Both outcomes go through
// settle, which also unlocks the toggle.
void SettingsViewController::SetPacewell(bool enable)
{
    if (!m_pacewellToggle)
        return;
    // Locked until the request settles, so that the player cannot start a second, opposite request
    // while the first is running.
    m_pacewellToggle->SetInteractable(false);
    // Tests the toggle again because it runs later, from a callback. Setting the value and
    // unlocking belong together: an outcome that missed this step would leave the toggle locked.
    const auto settle = [this](bool value) {
        if (!m_pacewellToggle)
            return;
        m_pacewellToggle->SetToggleValue(value, false);
        m_pacewellToggle->SetInteractable(true);
    };
    // Success shows the requested state and failure the opposite one: if enabling fails, enable is
    // true and the toggle returns to false. The callbacks capture settle by value, because the
    // local is gone once this method returns.
    PluginSingleton::ConfigurePacewell(
        enable, true, false, {this, [settle, enable](bool) { settle(enable); }},
        {this, [settle, enable](const Veltrix::Platform::Promises::Failure&) { settle(!enable); }});
}

// Presents the legal notices and hands over a callback that closes this screen through the
// override, so the parent closes as well.
void SettingsViewController::ShowLicenses()
{
    // Disabled first, so that a second tap cannot present the notices twice.
    if (m_licensesButton)
        m_licensesButton->SetDisabled(true);
    Window()->Present<LicensesViewController>(true, {}, {this, [this] { Dismiss(); }});
}

// Unlike ShowLicenses, the callback here closes this screen alone and leaves the parent in place.
void SettingsViewController::LaunchChatScreen()
{
    Window()->Present<IPlayerChatScreen>(true, {}, {this, [this] { CloseWithoutAnimation(); }});
}

// Names the base class explicitly. A plain Dismiss would reach the override above, which also
// closes the parent.
void SettingsViewController::CloseWithoutAnimation()
{
    UIViewController::Dismiss(false);
}

// The feature gate is read on each tap, not once at load, so a gate that changes while the screen
// is open takes effect on the next tap.
void SettingsViewController::LaunchHelpshift()
{
    if (m_gameFeatureGateSettings->IsHelpshiftFeatureDisabled()) {
        OnAccessingDisabledFeatureModal(m_helpshiftDisabledTitle, m_helpshiftDisabledDescription);
        return;
    }
    m_signalBus->Fire(ShowHelpshiftSignal{});
}

void SettingsViewController::OpenCommunityForums()
{
    Application::OpenUrl(m_forumUrl);
}

// The order matters: the logout and the scene change are requested before the app is told to quit.
void SettingsViewController::SignOut()
{
    m_authenticationService->Logout();
    m_sceneManager->ChangeScene(SceneID::Authentication);
    Application::Quit();
}

void SettingsViewController::ChangeToUnsetLanguage()
{
    ChangeLanguage(static_cast<int32_t>(Language::LANGUAGE_UNSET));
}

void SettingsViewController::ChangeToEnglishLanguage()
{
    ChangeLanguage(static_cast<int32_t>(Language::LANGUAGE_EN));
}

void SettingsViewController::ChangeToPseudolocLanguage()
{
    ChangeLanguage(static_cast<int32_t>(Language::LANGUAGE_DEBUG));
}

// Stores the choice and applies it at once. The option holds a plain integer, so the enumerator is
// cast on the way in and back again for the localization manager. The number is not range-checked
// here, so callers have to pass a value of Language.
void SettingsViewController::ChangeLanguage(int32_t language)
{
    m_gameOptions->CurrentOptions().ChosenLanguage = language;
    m_localizationManager->SetLanguage(static_cast<Language>(language));
}

// The developers' screen.

void SettingsViewController::Caption(const Ref<Nerin::UITextView>& label, bool isOn, std::string_view on,
                                     std::string_view off)
{
    // Caption texts may be missing from a layout, and testing here spares WriteDebugCaptions a
    // test for each label.
    if (label)
        label->SetText(std::string(isOn ? on : off));
}

// Rewrites all the option captions from the stored values, not just the one that changed. A toggle
// therefore has to store its new value before calling this, or the old text would be written
// again.
void SettingsViewController::WriteDebugCaptions()
{
    const GameOptions::Options& options = m_gameOptions->CurrentOptions();
    Caption(m_ftueEnabledText, options.FTUEEnabled, "FTUE is Enabled (requires restart)",
            "FTUE is Disabled (requires restart)");
    Caption(m_virtualJoystickButtonText, options.VirtualJoystickEnabled, "Virtual Joystick Enabled",
            "Virtual Joystick Disabled");
    Caption(m_statusEffectPopupsButtonText, options.StatusEffectPopupsEnabled, "Status Effect Popups Enabled",
            "Status Effect Popups Disabled");
    Caption(m_clientTelemetryButtonText, options.ClientTelemetryEnabled, "Client Telemetry Enabled",
            "Client Telemetry Disabled");
    Caption(m_debugConsoleButtonText, options.DebugConsoleEnabled, "Debug Console Enabled", "Debug Console Disabled");
    Caption(m_debugShowPatrolsText, options.DebugShowPatrols, "Debug Patrols Enabled (Requires Restart)",
            "Debug Patrols Disabled (Requires Restart)");
    Caption(m_speedLimitControlText, options.PlayerSpeedLimitControlEnabled, "Speed Limit Control: Enabled",
            "Speed Limit Control: Disabled");
    Caption(m_debugTinkrelSpawnSettingButtonText, options.DebugTinkrelSpawn, "Tinkrel Spawn Enabled",
            "Tinkrel Spawn Disabled");
    Caption(m_bigHeadModeText, options.BigHeadMode, "Big Head Mode is On", "Big Head Mode is Off");
    Caption(m_reactiveMapText, options.ReactiveMapEnabled, "Reactive map is On", "Reactive map is Off");
    // A button and not a text view, so it cannot go through Caption. Its text names what a tap
    // will do, where the captions above name the current state.
    if (m_lastServerTimestampButton)
        m_lastServerTimestampButton->SetText(options.DebugServerTimestampEnabled ? "Hide Last Server Timestamp"
                                                                                 : "Show Last Server Timestamp");
}

// Both captions show the same interval, so they are written together. At five seconds the first
// reads "AutoPing +1s 5s now".
void SettingsViewController::WriteAutoPingCaptions()
{
    // The map settings are optional: without them the captions show an interval of 0 and the two
    // step buttons change nothing.
    const std::string seconds = m_mapSettings ? Seconds(m_mapSettings->AutoPingInterval()) : Seconds(0);
    if (m_autoPingIntervalPlusText)
        m_autoPingIntervalPlusText->SetText(Text::Format("AutoPing +1s {0}s now", seconds));
    if (m_autoPingIntervalMinusText)
        m_autoPingIntervalMinusText->SetText(Text::Format("AutoPing -1s {0}s now", seconds));
}

void SettingsViewController::LaunchModelViewer()
{
    // The viewer's scenes have a window of their own: the settings would stay over them.
    const Ref<ISceneManager> sceneManager = m_sceneManager;
    const SceneID menu = m_modelViewerMenuScene;
    // The callback captures copies of the scene manager and the scene, and not this controller,
    // which is being dismissed when the callback comes to run. The delegate is tied to the scene
    // manager for the same reason.
    UIViewController::Dismiss(false, {sceneManager.Get(), [sceneManager, menu] { sceneManager->ChangeScene(menu); }});
}

// Leaves everything open when there is no reporter. Otherwise it closes this screen without
// animation, triggers the reporter from the dismissal's callback, and closes the parent too.
void SettingsViewController::ReportBug()
{
    if (!m_bugReporter)
        return;
    const Ref<IBugReporterManager> reporter = m_bugReporter;
    // Fetched before the dismissal, so that finding the parent does not depend on the state of
    // this controller afterwards.
    const Ref<UIViewController> parent = TavroParent();
    UIViewController::Dismiss(false, {reporter.Get(), [reporter] { reporter->TriggerBugReporter(); }});
    if (parent)
        parent->Dismiss();
}

void SettingsViewController::LaunchTeleporter()
{
    Window()->Present<ITeleportScreen>(true, {}, {this, [this] { CloseWithoutAnimation(); }});
}

void SettingsViewController::ShowDeveloperTools()
{
    Window()->Present<IDebugEntryScreen>();
}

void SettingsViewController::RecordDebugPreLoginEvent()
{
    if (m_preLoginTelemetryService)
        m_preLoginTelemetryService->RecordPlayerLogin(AuthStatus::Authorized, static_cast<AuthProvider>(0));
}

void SettingsViewController::ImportAddressBookDebug()
{
    if (m_addressBookService)
        m_addressBookService->OpenAddressBook();
}

// The setup starts only from the callback given to the permission request, as the combat needs the
// camera. The optional session manager is tested inside that callback, at the moment it is used.
void SettingsViewController::RequestDebugCombinerARCombat()
{
    m_permissionsManager->RequestPermissionIfNeeded(
        Permission::Camera,
        {this,
         [this] {
             if (m_combinerSessionManager)
                 m_combinerSessionManager->StartSetup(
                     CombinerCombatContext::GetDebugContext(Protos::Common::Character::CHARACTER_KESTRIN));
         }},
        {});
}

void SettingsViewController::RequestDebugAldricAR()
{
    m_permissionsManager->RequestPermissionIfNeeded(
        Permission::Camera, {this, [this] { m_gameStateManager->SetState(GameState::AldricAR); }}, {});
}

void SettingsViewController::RequestDebugARMoment()
{
    m_permissionsManager->RequestPermissionIfNeeded(
        Permission::Camera,
        {this,
         [this] {
             Window()->Present<IARMomentDebugSettingsScreen>(
                 true, {this, [this](IARMomentDebugSettingsScreen& list) {
                            // The interface is not known here to be a view controller, so the cast
                            // is checked at run time. On a reference a failed cast throws
                            // std::bad_cast, so an implementation of this screen has to derive
                            // from Nerin::UIViewController.
                            dynamic_cast<Nerin::UIViewController&>(list).SetParentViewController(this);
                        }});
         }},
        {});
}

// The usual shape of the debug toggles: take a reference to the option, flip it in place, then
// rewrite the captions. Without the reference the flip would change a local copy only.
void SettingsViewController::ToggleFTUE()
{
    bool& flag = m_gameOptions->CurrentOptions().FTUEEnabled;
    flag = !flag;
    WriteDebugCaptions();
}

// Switching off is immediate, while switching on asks first. The modal needs no cancel callback,
// because neither the option nor the caption has changed until the player confirms.
void SettingsViewController::ToggleVirtualJoystick()
{
    if (m_gameOptions->CurrentOptions().VirtualJoystickEnabled) {
        SetVirtualJoystick(false);
        return;
    }
    Window()->Present<AlertModalViewController>(true, AlertModalViewController::With({
                                                          .Title = JOYSTICK_TITLE,
                                                          .Description = JOYSTICK_DESCRIPTION,
                                                          .IsDangerous = true,
                                                          .Callback = {this, [this] { SetVirtualJoystick(true); }},
                                                      }));
}

// The single place where this option changes, so the stored value, the caption and the signal stay
// in step whether the change came directly or from the modal.
void SettingsViewController::SetVirtualJoystick(bool enable)
{
    m_gameOptions->CurrentOptions().VirtualJoystickEnabled = enable;
    WriteDebugCaptions();
    m_signalBus->Fire(DebugLocationProviderMethodDidChangeSignal{enable ? DebugMovementType::VirtualJoystick
                                                                        : DebugMovementType::None});
}

void SettingsViewController::ToggleStatusEffectPopups()
{
    bool& flag = m_gameOptions->CurrentOptions().StatusEffectPopupsEnabled;
    flag = !flag;
    WriteDebugCaptions();
}

// Storing the option alone would not reach the running service, so the new value is handed to it
// as well.
void SettingsViewController::ToggleClientTelemetry()
{
    bool& flag = m_gameOptions->CurrentOptions().ClientTelemetryEnabled;
    flag = !flag;
    m_telemetryService->SetTelemetryEnabled(flag);
    WriteDebugCaptions();
}

void SettingsViewController::ToggleDebugConsole()
{
    bool& flag = m_gameOptions->CurrentOptions().DebugConsoleEnabled;
    flag = !flag;
    m_signalBus->Fire(DebugConsoleSettingDidChangeSignal{flag});
    WriteDebugCaptions();
}

void SettingsViewController::ToggleDebugShowPatrols()
{
    bool& flag = m_gameOptions->CurrentOptions().DebugShowPatrols;
    flag = !flag;
    WriteDebugCaptions();
}

void SettingsViewController::TogglePlayerSpeedLimitControl()
{
    bool& flag = m_gameOptions->CurrentOptions().PlayerSpeedLimitControlEnabled;
    flag = !flag;
    WriteDebugCaptions();
}

// No caption shows this option, so there is nothing to rewrite after the signal.
void SettingsViewController::ToggleStats()
{
    bool& flag = m_gameOptions->CurrentOptions().StatsMonitorEnabled;
    flag = !flag;
    m_signalBus->Fire(StatsMonitorSettingDidChange{flag});
}

void SettingsViewController::ToggleTinkrelSpawn()
{
    bool& flag = m_gameOptions->CurrentOptions().DebugTinkrelSpawn;
    flag = !flag;
    m_signalBus->Fire(DebugTinkrelSpawnSettingDidChangeSignal{flag});
    WriteDebugCaptions();
}

// Steps from the interval the map settings hold now. The caption reads it back afterwards, so it
// shows what was stored, not what was asked for: from 5 it asks for 6 and then prints the interval
// it finds.
void SettingsViewController::AutoPingIntervalIncreaseInterval()
{
    if (m_mapSettings)
        m_mapSettings->SetAutoPingInterval(m_mapSettings->AutoPingInterval() + AUTO_PING_STEP_SECONDS);
    WriteAutoPingCaptions();
}

void SettingsViewController::AutoPingIntervalDecreaseInterval()
{
    if (m_mapSettings)
        m_mapSettings->SetAutoPingInterval(m_mapSettings->AutoPingInterval() - AUTO_PING_STEP_SECONDS);
    WriteAutoPingCaptions();
}

void SettingsViewController::ToggleBigHeadMode()
{
    bool& flag = m_gameOptions->CurrentOptions().BigHeadMode;
    flag = !flag;
    WriteDebugCaptions();
}

void SettingsViewController::ToggleReactiveMap()
{
    bool& flag = m_gameOptions->CurrentOptions().ReactiveMapEnabled;
    flag = !flag;
    m_signalBus->Fire(ReactiveMapSettingDidToggleSignal{flag});
    WriteDebugCaptions();
}

void SettingsViewController::ToggleLastServerTimestamp()
{
    bool& flag = m_gameOptions->CurrentOptions().DebugServerTimestampEnabled;
    flag = !flag;
    m_signalBus->Fire(LastServerTimestampSettingDidChange{flag});
    WriteDebugCaptions();
}

void SettingsViewController::SetCombatAnimationDebug()
{
    m_gameStateManager->SetState(GameState::CombatAnimationDebug);
}

// Opens character selection for a fight, which takes a character for each side. The combat itself
// starts later, in OnCharactersSelected.
void SettingsViewController::LaunchDebugCombat()
{
    if (!m_characterSelectView)
        return;
    // Recorded before the view is shown, because the selection handler reads it to tell a fight
    // from a spawn.
    m_onCharacterSelectedAction = CharacterSelectAction::StartDebugCombat;
    m_characterSelectView->ShowPlayerSelect(true);
    m_characterSelectView->ShowNPCSelect(true);
    m_characterSelectView->Show();
}

// Shares the selection view with LaunchDebugCombat. Both halves are set explicitly each time, as
// the view may still be laid out for the other use.
void SettingsViewController::SpawnDebugCharacter()
{
    if (!m_characterSelectView)
        return;
    m_onCharacterSelectedAction = CharacterSelectAction::SpawnDebugMapCharacter;
    m_characterSelectView->ShowPlayerSelect(false);
    m_characterSelectView->ShowNPCSelect(true);
    m_characterSelectView->Show();
}

// Looks the spawner up on each call and stores nothing, so a scene change cannot leave a stale one
// behind. The result may be null, and callers have to test it.
Ref<IDebugMapCharacterManager> SettingsViewController::MapCharacterManager() const
{
    if (m_debugMapCharacterManager)
        return m_debugMapCharacterManager;
    // The window that presents this screen outlives the map's scene, whose container holds the spawner.
    const Ref<Container> scene = Contexts::Of(Scenes::Active());
    // Null covers two cases: the active scene has no container, or its container does not provide
    // the spawner.
    return scene ? scene->TryResolve<IDebugMapCharacterManager>() : nullptr;
}

void SettingsViewController::ClearAllMapCharacters()
{
    if (const Ref<IDebugMapCharacterManager> characters = MapCharacterManager())
        characters->RemoveAllCharacters();
    // Comes after the removal, so that assets held only by the removed characters can count as
    // unused. It runs even when there was no spawner to clear.
    Assets::UnloadUnused();
}

// Completes what LaunchDebugCombat or SpawnDebugCharacter began, using the action they stored. The
// screen and its parent close in every case, even if a needed service is missing and nothing was
// started.
void SettingsViewController::OnCharactersSelected(Protos::Common::Character player, Protos::Common::Character npc)
{
    switch (m_onCharacterSelectedAction) {
    case CharacterSelectAction::SpawnDebugMapCharacter:
        // Spawning uses only the second character. The first is ignored, as its half of the
        // selection view was hidden.
        if (const Ref<IDebugMapCharacterManager> characters = MapCharacterManager())
            characters->AddCharacter(npc);
        break;
    case CharacterSelectAction::StartDebugCombat:
        if (m_combatContext && m_combatManager) {
            // The context has to be prepared before it is passed to StartCombat, since it carries
            // the two chosen characters.
            m_combatContext->PrepareDebugCombat(player, npc, false);
            m_combatManager->StartCombat(m_combatContext, true, {});
        }
        break;
    case CharacterSelectAction::None:
        break;
    }
    Dismiss();
}

void SettingsViewController::SendTestNotification()
{
    Window()->Present<AlertModalViewController>(true,
                                                {this, [this](AlertModalViewController& modal) {
                                                     // Scheduled as the modal is prepared, so that it stays scheduled
                                                     // if the player cancels.
                                                     m_localPushNotificationManager->SendTestNotification();
                                                     // Only the confirming callback quits the app. It
                                                     // captures nothing, because quitting needs no state
                                                     // from this screen.
                                                     modal.Prepare({.Title = TEST_NOTIFICATION_TITLE,
                                                                    .Description = TEST_NOTIFICATION_DESCRIPTION,
                                                                    .Callback = {this, [] { Application::Quit(); }}});
                                                 }});
}

} // namespace Tavro
