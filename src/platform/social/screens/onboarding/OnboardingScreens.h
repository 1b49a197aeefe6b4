#pragma once

#include "engine/scene/Asset.h"
#include "foundation/promises/Future.h"
#include "platform/social/core/ServiceLocator.h"
#include "platform/social/onboarding/OnboardingServices.h"
#include "platform/social/screens/GuiController.h"

#include <memory>

namespace Veltrix::Quarnix {
class IDeviceManager;
class IRpcManager;
} // namespace Veltrix::Quarnix

namespace Veltrix::Platform::CrossGameSocial {

class AccountSettingsService;
class ClientSettingsService;
class IAccountSettingsService;
class ICrossGameSocialService;
class ISocialService;
class LocalizedText;
class MultipleDisplayGuiController;
class OnboardingProgressIndicator;

namespace Internal {
class LocalizationManager;
}

/// The features of the first-run overview, as the editor lists them.
class InitialOnboardingInfo final : public Asset {
public:
    static void Describe(TypeBuilder<InitialOnboardingInfo>& type);

    std::vector<InitialOnboardingFeatureWidgetInfo> InfoList;
};

/// The host's own picture for one feature of the overview.
struct CustomOnboardingFeatureInfo {
    CrossGameSocial::OnboardingType OnboardingType = CrossGameSocial::OnboardingType::UNSET;
    Ref<SceneObject> FeatureImagePrefab;
};

/// What each onboarding screen builds for itself: its own locator and services over the host's managers.
struct OnboardingScreenServices {
    ServiceLocator locator;
    std::shared_ptr<OnboardingHelperService> onboardingHelperService;
    std::shared_ptr<InitialOnboardingHelperService> initialOnboardingHelperService;
    std::shared_ptr<AccountSettingsService> accountSettingsService;
    std::shared_ptr<ClientSettingsService> clientSettingsService;
    std::shared_ptr<ICrossGameSocialService> crossGameSocialService;
    std::shared_ptr<ISocialService> socialService;

    /// The online screens add the account settings; the overview its widget helper.
    void Build(Ref<Quarnix::IRpcManager> rpcManager, Ref<Quarnix::IDeviceManager> deviceManager,
               Ref<Internal::LocalizationManager> localizationManager,
               Ref<CrossGameSocial::InputEventService> inputEventService, bool isOnline);
};

/// One feature of the first-run overview: its picture, title and description.
class OnboardingFeatureWidget final : public Component {
public:
    static void Describe(TypeBuilder<OnboardingFeatureWidget>& type);

    /// Without a picture of the host's, the widget's own.
    void Initialize(const ServiceLocator& serviceLocator, Ref<SceneObject> featureImagePrefab);

private:
    Ref<SceneObject> m_defaultFeatureImagePrefab;
    Ref<Transform> m_featureImageParent;
    Ref<LocalizedText> m_featureTitle;
    Ref<LocalizedText> m_featureDescription;
    Ref<SceneObject> m_featureImageInstance;
};

/// The first-run overview: one widget for each feature the player has not yet been introduced to.
class InitialOnboardingGuiController final : public GuiController {
public:
    static void Describe(TypeBuilder<InitialOnboardingGuiController>& type);
    static constexpr const char* INITIAL_ONBOARDING_TITLE = "initial_onboarding_title";
    static constexpr const char* UPDATES_ONBOARDING_TITLE = "updates_onboarding_title";

    /// True when there is something to show and the screen may be opened.
    Promises::Future<bool> Initialize(Ref<Quarnix::IRpcManager> rpcManager, Ref<Quarnix::IDeviceManager> deviceManager,
                                      std::vector<CustomOnboardingFeatureInfo> customOnboardingFeatureInfo,
                                      bool isMinor, Callback<> onOpen, Callback<> onClose, Callback<> onOpenComplete,
                                      Callback<> onCloseComplete, Callback<void(const Promises::Failure&)> onError);
    /// The continue button: marks the shown features done, then closes.
    void CompleteOnboarding();

    const std::vector<InitialOnboardingFeatureWidgetInfo>& DisplayedWidgets() const
    {
        return m_displayedFeatureWidgetInfo;
    }

private:
    void SetUp(const OnboardingWidgetStatus& status, const std::vector<CustomOnboardingFeatureInfo>& custom,
               Callback<> onOpen, Callback<> onClose, Callback<> onOpenComplete, Callback<> onCloseComplete);

    Ref<CrossGameSocial::InputEventService> m_parentInputEventService;
    Ref<InitialOnboardingInfo> m_onboardingScreenInfo;
    Ref<Internal::LocalizationManager> m_localizationManager;
    Ref<LocalizedText> m_topTitleText;
    Ref<LocalizedText> m_bottomTitleText;
    Ref<LocalizedText> m_continueButtonText;
    Ref<LocalizedText> m_rolloutText;
    Ref<Transform> m_featureWidgetParent;
    Ref<SceneObject> m_guiParent;
    Ref<SceneObject> m_rolloutTextParent;
    OnboardingScreenServices m_services;
    std::vector<InitialOnboardingFeatureWidgetInfo> m_displayedFeatureWidgetInfo;
    Callback<void(const Promises::Failure&)> m_onError;
};

/// A page of the online-status onboarding that explains the status.
class OnlineStatusOnboardingGuiController final : public Component {
public:
    static void Describe(TypeBuilder<OnlineStatusOnboardingGuiController>& type);

    /// A description that is not empty is shown as it stands; it is no key.
    void Initialize(const ServiceLocator& serviceLocator, Ref<SceneObject> customOnlineStatusPrefab,
                    const std::string& customDescription);

private:
    Ref<SceneObject> m_defaultOnlineStatusOnboardingImage;
    Ref<Transform> m_prefabParent;
    Ref<LocalizedText> m_titleText;
    Ref<LocalizedText> m_descriptionText;
    Ref<LocalizedText> m_continueButtonText;
    Ref<SceneObject> m_instance;
};

/// The page that asks whether friends may see the player's online status; it saves the answer.
class OnlineToggleOnboardingGuiController final : public Component {
public:
    static void Describe(TypeBuilder<OnlineToggleOnboardingGuiController>& type);

    void Initialize(const ServiceLocator& serviceLocator, std::vector<OnboardingType> onboardingTypes,
                    Ref<SceneObject> customOnlineTogglePrefab, const std::string& customDescription, Callback<> onClose,
                    Callback<> onToggleConfirm, Callback<> onToggleDecline,
                    Callback<void(const Promises::Failure&)> onError);
    void OnConfirmToggle() { Answer(true); }
    void OnDeclineToggle() { Answer(false); }

private:
    void Answer(bool optIn);
    void Finish(bool optIn);

    Ref<SceneObject> m_defaultOnlineToggleOnboardingImage;
    Ref<Transform> m_prefabParent;
    Ref<LocalizedText> m_titleText;
    Ref<LocalizedText> m_descriptionText;
    Ref<LocalizedText> m_privacyText;
    Ref<LocalizedText> m_confirmButtonText;
    Ref<LocalizedText> m_declineButtonText;
    Ref<SceneObject> m_instance;
    Callback<> m_onClose;
    Callback<void(const Promises::Failure&)> m_onError;
    Callback<> m_onToggleConfirm;
    Callback<> m_onToggleDecline;
    Ref<IAccountSettingsService> m_accountSettingsService;
    Ref<OnboardingHelperService> m_onboardingHelperService;
    std::vector<OnboardingType> m_onboardingTypes;
    Ref<CrossGameSocial::InputEventService> m_inputEventService;
};

/// The online-status onboarding: pages ending with the online-status question.
class OnlineOnboardingGuiController final : public GuiController {
public:
    static void Describe(TypeBuilder<OnlineOnboardingGuiController>& type);

    /// True when its pages are still to be seen and the screen may be opened.
    Promises::Future<bool> Initialize(Ref<Quarnix::IRpcManager> rpcManager, Ref<Quarnix::IDeviceManager> deviceManager,
                                      Ref<SceneObject> customOnlineStatusPrefab,
                                      Ref<SceneObject> customOnlineTogglePrefab,
                                      const std::string& customOnlineStatusDescription,
                                      const std::string& customOnlineToggleDescription, Callback<> onOpen,
                                      Callback<> onClose, Callback<> onOpenComplete, Callback<> onCloseComplete,
                                      Callback<void(const Promises::Failure&)> onError, Callback<> onToggleConfirm,
                                      Callback<> onToggleDecline);

private:
    void OnPageChanged();

    Ref<CrossGameSocial::InputEventService> m_parentInputEventService;
    Ref<GenericOnboardingInfo> m_onboardingInfo;
    Ref<Internal::LocalizationManager> m_localizationManager;
    Ref<MultipleDisplayGuiController> m_onboardingScreens;
    Ref<OnboardingProgressIndicator> m_onboardingProgressIndicator;
    Ref<SceneObject> m_guiParent;
    OnboardingScreenServices m_services;
    Ref<SceneObject> m_customOnlineStatusPrefab;
    Ref<SceneObject> m_customOnlineTogglePrefab;
    std::string m_customOnlineStatusDescription;
    std::string m_customOnlineToggleDescription;
    Callback<void(const Promises::Failure&)> m_onError;
    Callback<> m_onToggleConfirm;
    Callback<> m_onToggleDecline;
};

/// The online-status question alone; it completes no tutorial and always shows.
class StandaloneOnlineToggleGuiController final : public GuiController {
public:
    static void Describe(TypeBuilder<StandaloneOnlineToggleGuiController>& type);

    void Initialize(Ref<Quarnix::IRpcManager> rpcManager, Ref<Quarnix::IDeviceManager> deviceManager,
                    Ref<SceneObject> customOnlineTogglePrefab, const std::string& customOnlineToggleDescription,
                    Callback<> onToggleConfirm, Callback<> onToggleDecline, Callback<> onOpen, Callback<> onClose,
                    Callback<> onOpenComplete, Callback<> onCloseComplete,
                    Callback<void(const Promises::Failure&)> onError);

private:
    Ref<OnlineToggleOnboardingGuiController> m_onlineToggleComponent;
    Ref<CrossGameSocial::InputEventService> m_parentInputEventService;
    Ref<Internal::LocalizationManager> m_localizationManager;
    Ref<SceneObject> m_guiParent;
    OnboardingScreenServices m_services;
    Callback<void(const Promises::Failure&)> m_onError;
};

} // namespace Veltrix::Platform::CrossGameSocial
