#pragma once

#include "foundation/promises/Failure.h"
#include "platform/social/core/AccountServices.h"
#include "platform/social/core/ClientSettings.h"
#include "platform/social/core/FriendServices.h"
#include "platform/social/core/PlayerProfileDetails.h"
#include "platform/social/core/ServiceLocator.h"
#include "platform/social/screens/GuiController.h"

#include <optional>

namespace Engine {
class CanvasGroup;
}

namespace Veltrix::Quarnix {
class IDeviceManager;
class IRpcManager;
} // namespace Veltrix::Quarnix

namespace Veltrix::Platform::Auth {
class IAuthService;
class ITokenProviderService;
} // namespace Veltrix::Platform::Auth

namespace Veltrix::Platform::CrossGameSocial {

namespace Internal {
class CrossGameSocialServiceFactory;
class LocalizationManager;
class SocialServiceFactory;
} // namespace Internal
class AccountSettingsService;
class AppInfoList;
class AppLinkManager;
class ClientSettingsService;
class DynamicHeightController;
class ErrorControllerManager;
class GameInviteService;
class GameInviteWidget;
class MyProfileSettingGuiController;
class NameDisplay;
class PlayerProfileService;
class PlayerProfileWidgets;

/// The player's own cross-game profile: name, statistics, a row per game played, friends' invitations to other
/// games and the games still to discover. The host places it, initializes it and opens it.
class MyVeltrixProfileGuiController final : public GuiController {
public:
    static void Describe(TypeBuilder<MyVeltrixProfileGuiController>& type);

    static constexpr const char* GENERIC_ERROR_KEY = "veltrix_profile_generic_error_message";
    static constexpr const char* PROFILE_NOT_SUPPORTED = "Profile not supported on game server";

    using ErrorCallback = Callback<void(const Promises::Failure&)>;

    /// Prepares the screen's own services and starts fetching; the host opens the screen after.
    void Initialize(Ref<Quarnix::IRpcManager> rpcManager, Ref<Quarnix::IDeviceManager> deviceManager,
                    Ref<Auth::IAuthService> authService, Ref<Auth::ITokenProviderService> tokenProviderService,
                    std::string callingAppKey, Callback<> onOpen, Callback<> onOpenComplete, Callback<> onClose,
                    Callback<> onCloseComplete, ErrorCallback onError);
    void OpenSettings();
    /// Fetches everything again and redraws.
    void UpdateProfile();
    /// Redraws from what the services hold, without a request.
    void UpdateWithCachedProfile();
    void DestroyProfile();

    const ServiceLocator& Locator() const { return m_serviceLocator; }
    const Ref<MyProfileSettingGuiController>& SettingsController() const { return m_settingsController; }

private:
    /// What one fetch brings.
    struct Fetched {
        PlayerProfileDetails profile;
        Protos::AccountSettingsProto accountSettings;
        ClientSettings clientSettings;
        std::vector<GameInvite> invites;
    };
    using Completion = void (MyVeltrixProfileGuiController::*)(const Fetched&);

    void GetProfileInfo(Completion completion);
    void OnFetchFailed(const Promises::Failure& failure);
    void InitializeWidgets(const Fetched& fetched);
    void UpdateWidgets(const Fetched& fetched);
    void UpdateWidgetsAndShow(const Fetched& fetched)
    {
        UpdateWidgets(fetched);
        ShowAfterRebuild(true);
    }
    /// The first time initializes the widgets; later times refresh them.
    void Draw(const Fetched& fetched, bool firstTime);
    std::vector<GameInvite> FilterIncomingInviteApps(const std::optional<std::vector<AppPlayerDetails>>& entries,
                                                     const std::optional<std::vector<GameInvite>>& invites,
                                                     const ClientSettings& settings);
    std::vector<AppInfo> GetGamePreviewApps(const std::optional<std::vector<AppPlayerDetails>>& achievementApps,
                                            const std::optional<std::vector<std::string>>& inviteAppKeys,
                                            const ClientSettings& settings) const;
    void OnDismissAllInvites();
    /// Shows the screen after the next height rebuild, and releases a hold of the input blocker if it took one.
    void ShowAfterRebuild(bool releaseHold);
    void Hide();

    Ref<Internal::CrossGameSocialServiceFactory> m_crossGameSocialServiceFactory;
    Ref<Internal::SocialServiceFactory> m_socialServiceFactory;
    Ref<AppLinkManager> m_appLinkManager;
    Ref<ErrorControllerManager> m_errorControllerManager;
    Ref<CrossGameSocial::InputEventService> m_parentInputEventService;
    Ref<Internal::LocalizationManager> m_localizationManager;
    Ref<AppInfoList> m_appInfoList;
    Ref<Transform> m_modalParent;
    Ref<CanvasGroup> m_canvasGroup;
    Ref<DynamicHeightController> m_dynamicHeightController;
    Ref<GameInviteWidget> m_gameInviteWidget;
    Ref<PlayerProfileWidgets> m_playerProfileWidgets;
    Ref<NameDisplay> m_myNameDisplay;
    Ref<MyProfileSettingGuiController> m_settingsPrefab;

    ServiceLocator m_serviceLocator;
    Ref<PlayerProfileService> m_playerProfileService;
    Ref<AccountSettingsService> m_accountSettingsService;
    Ref<GameInviteService> m_gameInviteService;
    Ref<ClientSettingsService> m_clientSettingsService;
    Ref<MyProfileSettingGuiController> m_settingsController;
    std::string m_callingAppKey;
    ErrorCallback m_onError;
    /// The first build's profile and settings, which the dismissal of all invitations recomputes from.
    std::optional<Fetched> m_firstBuild;
};

} // namespace Veltrix::Platform::CrossGameSocial
