/*
 * Holds the state and steps of a friend's profile screen. Initialize takes the friend's id, the
 * RPC and device managers and the host's callbacks, and the services sit beside a ServiceLocator
 * that callers can read through Locator. The private part divides the work into a fetch, a failure
 * path and a draw, with Fetched as the bundle that Draw receives. Two const helpers turn both
 * players' game entries and the client settings into the lists of games to show. The settings
 * modal has a prefab field and a separate field for the live controller.
 */
#pragma once

#include "foundation/promises/Failure.h"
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

namespace Veltrix::Platform::CrossGameSocial {

namespace Internal {
class CrossGameSocialServiceFactory;
class LocalizationManager;
class SocialServiceFactory;
} // namespace Internal
class AppInfoList;
class AppLinkManager;
class ClientSettingsService;
class DynamicHeightController;
class ErrorControllerManager;
class FriendProfileService;
class FriendProfileSettingGuiController;
class NameDisplay;
class PlayerProfileService;
class PlayerProfileWidgets;
class SendGameInviteWidget;

/// One friend's cross-game profile: name and nickname, statistics, the games they play as far as their privacy
/// allows, the games the player could invite them to and those neither plays. The host places it, initializes it
/// with the friend's id and opens it.
class FriendVeltrixProfileGuiController final : public GuiController {
public:
    static void Describe(TypeBuilder<FriendVeltrixProfileGuiController>& type);

    // Has the same string as GENERIC_ERROR_KEY in FriendProfileSettingGuiController, so a renamed
    // key has to be changed in both places.
    static constexpr const char* GENERIC_ERROR_KEY = "veltrix_profile_generic_error_message";
    static constexpr const char* PROFILE_NOT_SUPPORTED = "Profile not supported";

    using ErrorCallback = Callback<void(const Promises::Failure&)>;

    // Five Callback<> parameters follow one another, from onOpen to onRemoveFriend. They share one
    // type, so the compiler accepts them in the wrong order; check the order at each call site.
    // Only onError differs, as it receives the Failure.
    void Initialize(const std::string& playerId, Ref<Quarnix::IRpcManager> rpcManager,
                    Ref<Quarnix::IDeviceManager> deviceManager, std::string callingAppKey, Callback<> onOpen,
                    Callback<> onOpenComplete, Callback<> onClose, Callback<> onCloseComplete,
                    Callback<> onRemoveFriend, ErrorCallback onError);
    void OpenSettings();
    void UpdateProfile();
    /// Tells the host, then closes.
    void OnRemoveFriend();
    void DestroyProfile();

    const ServiceLocator& Locator() const { return m_serviceLocator; }
    // Returns a reference to the field itself, so a caller that keeps the reference sees later
    // changes to the controller, including a reset to null. Copy the Ref to hold on to one
    // particular controller.
    const Ref<FriendProfileSettingGuiController>& SettingsController() const
    {
        return m_friendProfileSettingController;
    }

private:
    // The results one draw works from, kept together so that they travel as a single argument.
    // Both profiles are PlayerProfileDetails, so only the field order tells friend from player in
    // an aggregate initializer.
    struct Fetched {
        PlayerProfileDetails friendProfile;
        PlayerProfileDetails ownProfile;
        FriendStatusDetails status;
        ClientSettings clientSettings;
    };

    // The firstTime flag is shared with Draw, which lets one fetch and one draw path serve both
    // the first build and later refreshes.
    void GetProfile(bool firstTime);
    void OnFetchFailed(const Promises::Failure& failure);
    void Draw(const Fetched& fetched, bool firstTime);
    // The entry lists are optional, so a list that is absent can be told apart from one that is
    // empty. Friend and own entries have the same type, as do sent and dismissed invites, so
    // swapped arguments still compile.
    std::vector<AppInfo> GetSendInviteApps(const std::optional<std::vector<AppPlayerDetails>>& friendEntries,
                                           const std::optional<std::vector<AppPlayerDetails>>& ownEntries,
                                           const std::vector<std::string>& sentInvites,
                                           const std::vector<std::string>& dismissedInvites,
                                           const ClientSettings& settings) const;
    // Takes the same entries and settings as GetSendInviteApps but no invite lists, so its result
    // cannot depend on which invites were sent or dismissed.
    std::vector<AppInfo> GetGamePreviewApps(const std::optional<std::vector<AppPlayerDetails>>& friendEntries,
                                            const std::optional<std::vector<AppPlayerDetails>>& ownEntries,
                                            const ClientSettings& settings) const;

    Ref<AppInfoList> m_appInfoList;
    Ref<AppLinkManager> m_appLinkManager;
    Ref<Internal::CrossGameSocialServiceFactory> m_crossGameSocialServiceFactory;
    Ref<Internal::SocialServiceFactory> m_socialServiceFactory;
    Ref<Internal::LocalizationManager> m_localizationManager;
    Ref<ErrorControllerManager> m_errorControllerManager;
    Ref<CrossGameSocial::InputEventService> m_parentInputEventService;
    Ref<Transform> m_modalParent;
    Ref<CanvasGroup> m_canvasGroup;
    Ref<PlayerProfileWidgets> m_playerProfileWidgets;
    Ref<DynamicHeightController> m_dynamicHeightController;
    Ref<NameDisplay> m_friendNameWidget;
    Ref<SendGameInviteWidget> m_sendGameInviteWidget;
    Ref<FriendProfileSettingGuiController> m_friendProfileSettingPrefab;

    ServiceLocator m_serviceLocator;
    Ref<FriendProfileService> m_friendPlayerProfileService;
    // Held by shared_ptr, unlike the Ref fields around it, so this controller itself shares
    // ownership of the service that serves the player's own profile.
    std::shared_ptr<PlayerProfileService> m_userPlayerProfileService;
    Ref<VeltrixFriendService> m_veltrixFriendService;
    Ref<ClientSettingsService> m_clientSettingsService;
    // The live settings instance, as opposed to m_friendProfileSettingPrefab, which is the
    // template.
    Ref<FriendProfileSettingGuiController> m_friendProfileSettingController;
    std::string m_callingAppKey;
    std::string m_friendId;
    ErrorCallback m_onError;
    Callback<> m_onRemoveFriend;
};

} // namespace Veltrix::Platform::CrossGameSocial
