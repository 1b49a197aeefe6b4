/*
 * Declares the component that leads a player from onboarding, through the contacts permission, to
 * the import screen. Initialize supplies the calling game's data and the owner's callback; after
 * it, the flow starts at one of two public entry points, one for the built-in onboarding and one
 * for a game that showed its own. The private methods split the rest into one step per screen or
 * request. The fields fall into prefabs with their settings, services, and the screen instances
 * that the public getters expose.
 */
#pragma once

#include "engine/scene/Component.h"
#include "platform/social/core/ServiceLocator.h"
#include "platform/social/screens/onboarding/AbiOnboardingScreens.h"

#include <memory>

namespace Veltrix::Quarnix {
class IDeviceManager;
class IRpcManager;
} // namespace Veltrix::Quarnix

namespace Veltrix::Platform::CrossGameSocial {

class AccountSettingsService;
class AppInfoList;
class ClientSettingsService;
class ErrorControllerManager;
class ICrossGameSocialService;
class ISocialService;
class InputEventService;
class ManualPermissionGuiController;
class ManualPermissionInfoList;
class MessageModalController;
class OnboardingService;

namespace Internal {
class AddressBookImportGuiController;
class INativeRequestService;
class LocalizationManager;
class PermissionService;
// Declared with its underlying type, so OnRequestResult can take it by value without the
// enumerators. The definition must name the same int32_t, or the two declarations conflict.
enum class RequestPermissionResult : int32_t;
} // namespace Internal

/// The entry of the address-book import: the onboarding, the contacts permission (or the way to grant it by hand),
/// and the import screen. Every way out of the flow ends in the owner's onDestroy.
class AddressBookManager final : public Component {
public:
    static void Describe(TypeBuilder<AddressBookManager>& type);

    static constexpr const char* ConfirmDeclinePermissionCloseKey = "confirm_decline_permission_close";
    static constexpr const char* ConfirmDeclinePermissionTitleKey = "confirm_decline_permission_title";
    static constexpr const char* ConfirmDeclinePermissionMessageKey = "confirm_decline_permission_message";

    // Constructor and destructor have no body here, so the code that builds and releases the Ref
    // members belongs where they are defined, not in each file that includes this header.
    AddressBookManager();
    ~AddressBookManager() override;

    /// Must come first.
    void Initialize(Ref<Quarnix::IRpcManager> rpcManager, Ref<Quarnix::IDeviceManager> deviceManager,
                    const std::string& callingAppKey, Callback<> onDestroy, Ref<SceneObject> appPlayerIcon,
                    const std::string& referralLink, const std::string& referralCode);
    void StartAbiOnboardingFlow();
    /// For a calling game that shows an onboarding of its own.
    void OnCustomAbiOnboardingFlowComplete(bool isOptedInToVisibility, bool acceptedOnboarding);

    // The getters return a reference to the field, not a copy. A caller that keeps the reference
    // sees later changes to the field and must not outlive this component; copy the Ref to hold on
    // to one screen.
    const Ref<Internal::AbiFullOnboardingGuiController>& FullOnboarding() const { return m_abiFullOnboardingInstance; }
    const Ref<Internal::AbiPermissionOnboardingGuiController>& PermissionOnboarding() const
    {
        return m_abiPermissionOnboardingInstance;
    }
    const Ref<ManualPermissionGuiController>& ManualPermission() const { return m_manualPermissionGuiInstance; }
    const Ref<MessageModalController>& DeclineMessage() const { return m_confirmDeclineMessageController; }
    const Ref<Internal::AddressBookImportGuiController>& ImportScreen() const { return m_importGuiInstance; }

private:
    void OnUpdate() override;
    void BlockInput(bool block);
    /// Asks for the completed tutorials; a failure unblocks input and ends the flow.
    void WithCompletedTutorials(Callback<void(bool)> next);
    void OnOnboardingFinished(Internal::OnboardingResult result, bool alreadyDone);
    // The future carries no value, so a caller learns only when the step ended and whether it
    // failed.
    Promises::Future<> MarkOnboardingComplete(bool isOptedInToVisibility);
    // The caller passes in what follows a missing permission, so the step itself need not know
    // which screen comes next.
    void CheckPermission(Callback<> onMissing);
    void OpenFullOnboarding();
    void OpenPermissionOnboarding();
    void RequestPermission();
    void OnRequestResult(Internal::RequestPermissionResult result);
    void OpenManualPermission();
    void OpenDeclineMessage();
    void OpenImportScreen();
    void End();

    Ref<Internal::LocalizationManager> m_localizationManager;
    Ref<InputEventService> m_parentInputEventService;
    Ref<ErrorControllerManager> m_errorControllerManager;
    // The five prefab types from here on return below as the types of the five instance fields.
    // The general message modal pairs with m_confirmDeclineMessageController.
    Ref<Internal::AbiFullOnboardingGuiController> m_abiFullOnboardingPrefab;
    Ref<Internal::AbiPermissionOnboardingGuiController> m_abiPermissionOnboardingPrefab;
    Ref<ManualPermissionGuiController> m_manualPermissionGuiPrefab;
    Ref<Internal::AddressBookImportGuiController> m_importGuiPrefab;
    Ref<MessageModalController> m_messageModalControllerPrefab;
    Ref<Transform> m_modalParent;
    Ref<ManualPermissionInfoList> m_manualPermissionInfoList;
    Ref<AppInfoList> m_appInfoList;

    std::shared_ptr<Internal::INativeRequestService> m_nativeRequestService;
    std::shared_ptr<Internal::PermissionService> m_permissionService;
    // Held by value, which needs the complete type; that is why ServiceLocator.h is included while
    // the services are only forward-declared.
    ServiceLocator m_serviceLocator;
    std::shared_ptr<OnboardingService> m_onboardingService;
    std::shared_ptr<ClientSettingsService> m_clientSettingsService;
    std::shared_ptr<AccountSettingsService> m_accountSettingsService;
    std::shared_ptr<ICrossGameSocialService> m_crossGameSocialService;
    std::shared_ptr<ISocialService> m_socialService;

    Ref<Internal::AbiFullOnboardingGuiController> m_abiFullOnboardingInstance;
    Ref<Internal::AbiPermissionOnboardingGuiController> m_abiPermissionOnboardingInstance;
    Ref<ManualPermissionGuiController> m_manualPermissionGuiInstance;
    Ref<MessageModalController> m_confirmDeclineMessageController;
    Ref<Internal::AddressBookImportGuiController> m_importGuiInstance;

    Callback<> m_onDestroy;
    // These strings are the component's own copies, so they stay valid after the arguments of
    // Initialize are gone.
    std::string m_callingAppKey;
    std::string m_referralCode;
    std::string m_referralLink;
    Ref<SceneObject> m_appPlayerIcon;
};

} // namespace Veltrix::Platform::CrossGameSocial
