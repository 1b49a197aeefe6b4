/*
 * Drives three onboarding screens for a host: a list of features, a paged flow about online
 * status, and a single opt-in screen. Each builds its own services into a locator and hides its
 * parent object until the screen opens. The first two ask a helper service what is left to show
 * and answer through a Future<bool>: true once set up, false when nothing is left. Finishing is
 * asynchronous: input goes off, the request is sent, and the screen closes on success. Both online
 * screens leave the sending to the same toggle component.
 */
#include "platform/social/screens/onboarding/OnboardingScreens.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "foundation/logging/Log.h"
#include "platform/plugin/IDeviceManager.h"
#include "platform/plugin/rpc/IRpcManager.h"
#include "platform/social/core/AccountServices.h"
#include "platform/social/core/ClientSettingsService.h"
#include "platform/social/core/ICrossGameSocialService.h"
#include "platform/social/core/ISocialService.h"
#include "platform/social/core/SocialException.h"
#include "platform/social/core/SocialServiceFactories.h"
#include "platform/social/onboarding/LocalizationManager.h"
#include "platform/social/screens/Indicators.h"
#include "platform/social/screens/InputEventService.h"
#include "platform/social/screens/LocalizedText.h"
#include "platform/social/screens/widgets/MultipleDisplay.h"
#include "protocol/platform/PlatformSocial.h"
#include "ui/kit/UITextView.h"

namespace Veltrix::Platform::CrossGameSocial {

using namespace Promises;
using namespace Internal;
using Protos::SetAccountSettingsOutProto;
namespace Log = Debugging::Log;

namespace {

void Localize(const Ref<LocalizedText>& label, const ServiceLocator& serviceLocator)
{
    // Some labels are registered as Optional, so null is accepted and skipped.
    if (label)
        label->Initialize(serviceLocator);
}

/// A custom description is shown as it stands; otherwise the label's own key.
void Describe(const Ref<LocalizedText>& label, const ServiceLocator& serviceLocator, const std::string& custom)
{
    if (!label)
        return;
    // Returning here keeps the two sources apart: the label either looks up its own key or takes
    // the host's words, not one after the other.
    if (custom.empty())
        return label->Initialize(serviceLocator);
    // The label itself is not initialised on this path; the words go straight to its text view,
    // and nothing happens when it has none.
    if (const auto& text = label->GetText())
        text->SetText(custom);
}

/// The picture, once: the host's or the page's own.
void CreatePicture(Ref<SceneObject>& instance, const Ref<SceneObject>& custom, const Ref<SceneObject>& fallback,
                   const Ref<Transform>& parent)
{
    // The page widgets can be initialised again, for instance on each page change of the online
    // flow. The instance kept from the first time stops a second picture from being added under
    // the same parent.
    if (instance)
        return;
    // The host's picture wins over the page's own. With neither, the instance stays null, so a
    // later call that brings a picture can still create it.
    const Ref<SceneObject>& picture = custom ? custom : fallback;
    if (picture)
        instance = Instantiate(picture, parent);
}

/// The host's callbacks on the four events, then the screen shown while open.
void Subscribe(GuiController& screen, const Ref<SceneObject>& guiParent, Callback<> onOpen, Callback<> onClose,
               Callback<> onOpenComplete, Callback<> onCloseComplete)
{
    // Handlers are added to the events and none is removed, so this belongs in the set-up of a
    // screen, once per set-up.
    screen.OnClose += std::move(onClose);
    screen.OnOpen += std::move(onOpen);
    screen.OnCloseComplete += std::move(onCloseComplete);
    screen.OnOpenComplete += std::move(onOpenComplete);
    if (!guiParent)
        return;
    // The parent turns on with OnOpen but off only with OnCloseComplete, not OnClose, so it stays
    // active while the screen is closing. The handlers hold their own reference to the parent.
    // Since the host's handlers were added above, these come after them on the same events.
    screen.OnOpen += {&screen, [guiParent] { guiParent->SetActive(true); }};
    screen.OnCloseComplete += {&screen, [guiParent] { guiParent->SetActive(false); }};
}

} // namespace

void InitialOnboardingInfo::Describe(TypeBuilder<InitialOnboardingInfo>& type)
{
    type.Field<&InitialOnboardingInfo::InfoList>(Optional);
}

// Creates the services, registers them, then initialises them, in that order, because several take
// the filled locator in their Initialize. isOnline picks the variant: true creates the account
// settings service, false the helper that selects the initial onboarding's widgets.
void OnboardingScreenServices::Build(Ref<Quarnix::IRpcManager> rpcManager, Ref<Quarnix::IDeviceManager> deviceManager,
                                     Ref<LocalizationManager> localizationManager,
                                     Ref<CrossGameSocial::InputEventService> inputEventService, bool isOnline)
{
    // Starting from an empty locator keeps registrations of an earlier Build from mixing with the
    // new ones.
    locator = ServiceLocator();
    onboardingHelperService = std::make_shared<OnboardingHelperService>();
    clientSettingsService = std::make_shared<ClientSettingsService>();
    if (isOnline)
        accountSettingsService = std::make_shared<AccountSettingsService>();
    else
        initialOnboardingHelperService = std::make_shared<InitialOnboardingHelperService>();
    crossGameSocialService = CrossGameSocialServiceFactory::Create(rpcManager);
    socialService = SocialServiceFactory::Create(rpcManager);

    locator.AddInstance(deviceManager);
    locator.AddInstance(rpcManager);
    locator.AddInstance(crossGameSocialService);
    locator.AddInstance(socialService);
    // Registered under the interface type, so lookups have to ask for ILocalizationManager rather
    // than the concrete class. The settings services below follow the same rule.
    locator.AddInstance<ILocalizationManager>(Ref<ILocalizationManager>(localizationManager));
    locator.AddInstance(inputEventService);
    locator.AddInstance<IClientSettingsService>(clientSettingsService);
    // OnlineToggleOnboardingGuiController looks both of these up in the locator. In the other
    // variant the helper still exists and is initialised below, but it is reached through the
    // member, as InitialOnboardingGuiController does.
    if (isOnline) {
        locator.AddInstance<IAccountSettingsService>(accountSettingsService);
        locator.AddInstance(onboardingHelperService);
    }

    // The localization manager has to be initialised before its locale service is asked for the
    // country, and the client settings need that country below. Without a manager or a locale
    // service the code stays empty.
    std::string countryCode;
    if (localizationManager) {
        localizationManager->Initialize(locator);
        if (const Ref<ILocaleService> locale = localizationManager->LocaleService())
            countryCode = locale->CountryCode();
    }
    // The settings services get plain pointers to the social services, while the owning references
    // stay in this object.
    clientSettingsService->Initialize(crossGameSocialService.get(), countryCode);
    onboardingHelperService->Initialize(locator);
    // This helper and the account settings service exist only in their own variant, hence the null
    // checks.
    if (initialOnboardingHelperService)
        initialOnboardingHelperService->Initialize(locator);
    if (accountSettingsService)
        accountSettingsService->Initialize(socialService.get());
}

void OnboardingFeatureWidget::Describe(TypeBuilder<OnboardingFeatureWidget>& type)
{
    type.Field<&OnboardingFeatureWidget::m_defaultFeatureImagePrefab>(Optional)
        .Field<&OnboardingFeatureWidget::m_featureImageParent>()
        .Field<&OnboardingFeatureWidget::m_featureTitle>()
        .Field<&OnboardingFeatureWidget::m_featureDescription>();
}

void OnboardingFeatureWidget::Initialize(const ServiceLocator& serviceLocator, Ref<SceneObject> featureImagePrefab)
{
    // Safe to repeat for the picture: CreatePicture keeps an instance that is already there, while
    // the two labels are simply initialised again.
    CreatePicture(m_featureImageInstance, featureImagePrefab, m_defaultFeatureImagePrefab, m_featureImageParent);
    Localize(m_featureTitle, serviceLocator);
    Localize(m_featureDescription, serviceLocator);
}

void InitialOnboardingGuiController::Describe(TypeBuilder<InitialOnboardingGuiController>& type)
{
    type.Field<&InitialOnboardingGuiController::m_parentInputEventService>()
        .Field<&InitialOnboardingGuiController::m_onboardingScreenInfo>()
        .Field<&InitialOnboardingGuiController::m_localizationManager>()
        .Field<&InitialOnboardingGuiController::m_topTitleText>()
        .Field<&InitialOnboardingGuiController::m_bottomTitleText>()
        .Field<&InitialOnboardingGuiController::m_continueButtonText>()
        .Field<&InitialOnboardingGuiController::m_rolloutText>()
        .Field<&InitialOnboardingGuiController::m_featureWidgetParent>()
        .Field<&InitialOnboardingGuiController::m_guiParent>()
        .Field<&InitialOnboardingGuiController::m_rolloutTextParent>()
        .Method<&InitialOnboardingGuiController::CompleteOnboarding>();
}

// The returned future tells the host whether there is anything to open. A failed lookup of the
// widgets fails the future; onError is kept for failures after the player presses continue.
Future<bool> InitialOnboardingGuiController::Initialize(Ref<Quarnix::IRpcManager> rpcManager,
                                                        Ref<Quarnix::IDeviceManager> deviceManager,
                                                        std::vector<CustomOnboardingFeatureInfo> custom, bool isMinor,
                                                        Callback<> onOpen, Callback<> onClose,
                                                        Callback<> onOpenComplete, Callback<> onCloseComplete,
                                                        Callback<void(const Failure&)> onError)
{
    // Hidden before the lookup starts, so the parent does not show while the answer is pending or
    // when there is nothing to show. The OnOpen handler added in SetUp turns it on.
    m_guiParent->SetActive(false);
    m_services.Build(rpcManager, deviceManager, m_localizationManager, m_parentInputEventService, false);
    Future<bool> future;
    const auto promise = Promise<bool>::Create(future);
    m_onError = std::move(onError);
    // A missing info asset counts as an empty list here, while OnlineOnboardingGuiController fails
    // its future in that case.
    const auto items =
        m_onboardingScreenInfo ? m_onboardingScreenInfo->InfoList : std::vector<InitialOnboardingFeatureWidgetInfo>();
    m_services.initialOnboardingHelperService->WidgetsToShowFromInfo(items, isMinor)
        .OnSucceeded({this,
                      [=, this](const OnboardingWidgetStatus& status) {
                          // Nothing to show is a normal result, not a failure. SetUp is skipped,
                          // so the host's callbacks are not attached to the screen.
                          if (status.WidgetsToShow.empty()) {
                              Log::Warn("All onboarding items in info completed or unsupported.");
                              return promise.CompleteSucceeded(false);
                          }
                          SetUp(status, custom, onOpen, onClose, onOpenComplete, onCloseComplete);
                          // Completed after SetUp, so a host that reacts to true finds the labels
                          // and widgets in place.
                          promise.CompleteSucceeded(true);
                      }})
        .OnFailed(Unowned([promise](const Failure& failure) { promise.CompleteFailed(failure); }))
        .Dispose();
    return future;
}

void InitialOnboardingGuiController::SetUp(const OnboardingWidgetStatus& status,
                                           const std::vector<CustomOnboardingFeatureInfo>& custom, Callback<> onOpen,
                                           Callback<> onClose, Callback<> onOpenComplete, Callback<> onCloseComplete)
{
    GuiController::Initialize(m_parentInputEventService);
    Subscribe(*this, m_guiParent, onOpen, onClose, onOpenComplete, onCloseComplete);
    if (m_parentInputEventService)
        m_parentInputEventService->Initialize(Ref<Transform>(&GetTransform()));
    const ServiceLocator& locator = m_services.locator;
    Localize(m_bottomTitleText, locator);
    Localize(m_continueButtonText, locator);
    // Kept for CompleteOnboarding, which reports exactly these entries as done.
    m_displayedFeatureWidgetInfo = status.WidgetsToShow;
    // First-time players get the initial title and no rollout text. Everyone else gets the updates
    // title, and the rollout parent is switched on along with its label.
    m_topTitleText->InitializeWithKey(locator,
                                      status.IsFirstOnboarding ? INITIAL_ONBOARDING_TITLE : UPDATES_ONBOARDING_TITLE);
    m_rolloutTextParent->SetActive(!status.IsFirstOnboarding);
    if (!status.IsFirstOnboarding)
        Localize(m_rolloutText, locator);
    for (const InitialOnboardingFeatureWidgetInfo& info : m_displayedFeatureWidgetInfo) {
        // Matches the host's picture to the entry by onboarding type; with duplicate types the
        // first one wins. Without a match the widget gets null and falls back to its default
        // picture.
        const auto match = std::ranges::find(custom, info.OnboardingType, &CustomOnboardingFeatureInfo::OnboardingType);
        // Instantiate needs a prefab, so an entry without one adds no widget to the list. It stays
        // in m_displayedFeatureWidgetInfo all the same.
        if (!info.OnboardingFeatureWidget)
            continue;
        const Ref<SceneObject> made = Instantiate(info.OnboardingFeatureWidget, m_featureWidgetParent);
        // The made object may lack the component; it then stays in the list as the prefab defines
        // it.
        if (const Ref<OnboardingFeatureWidget> widget = made->GetComponent<OnboardingFeatureWidget>())
            widget->Initialize(locator, match != custom.end() ? match->FeatureImagePrefab : nullptr);
    }
}

// Marks the displayed types as done in one request. On success the screen closes; on failure the
// host's onError is called and the screen stays open, so the player can press again.
void InitialOnboardingGuiController::CompleteOnboarding()
{
    // Input is off while the request runs, so a second press cannot send it twice. The OnCompleted
    // handler turns it on again whichever way the request ends.
    if (m_parentInputEventService)
        m_parentInputEventService->EnableInputEvents(false);
    std::vector<OnboardingType> types;
    for (const InitialOnboardingFeatureWidgetInfo& info : m_displayedFeatureWidgetInfo)
        types.push_back(info.OnboardingType);
    m_services.onboardingHelperService->CompleteOnboardings(types)
        .OnSucceeded({this, [this] { Close(); }})
        .OnFailed({this, [this](const Failure& failure) { m_onError(failure); }})
        .OnCompleted({this,
                      [this] {
                          if (m_parentInputEventService)
                              m_parentInputEventService->EnableInputEvents(true);
                      }})
        .Dispose();
}

void OnlineStatusOnboardingGuiController::Describe(TypeBuilder<OnlineStatusOnboardingGuiController>& type)
{
    type.Field<&OnlineStatusOnboardingGuiController::m_defaultOnlineStatusOnboardingImage>(Optional)
        .Field<&OnlineStatusOnboardingGuiController::m_prefabParent>()
        .Field<&OnlineStatusOnboardingGuiController::m_titleText>()
        .Field<&OnlineStatusOnboardingGuiController::m_descriptionText>()
        .Field<&OnlineStatusOnboardingGuiController::m_continueButtonText>();
}

// Called by OnlineOnboardingGuiController when a page holding this component becomes the current
// one, so it can run more than once on the same object.
void OnlineStatusOnboardingGuiController::Initialize(const ServiceLocator& serviceLocator,
                                                     Ref<SceneObject> customOnlineStatusPrefab,
                                                     const std::string& customDescription)
{
    Localize(m_titleText, serviceLocator);
    Localize(m_continueButtonText, serviceLocator);
    // The namespace is needed: inside the class, a plain Describe would find the static member for
    // type registration and hide the free helper.
    CrossGameSocial::Describe(m_descriptionText, serviceLocator, customDescription);
    CreatePicture(m_instance, customOnlineStatusPrefab, m_defaultOnlineStatusOnboardingImage, m_prefabParent);
}

void OnlineToggleOnboardingGuiController::Describe(TypeBuilder<OnlineToggleOnboardingGuiController>& type)
{
    type.Field<&OnlineToggleOnboardingGuiController::m_defaultOnlineToggleOnboardingImage>(Optional)
        .Field<&OnlineToggleOnboardingGuiController::m_prefabParent>()
        .Field<&OnlineToggleOnboardingGuiController::m_titleText>()
        .Field<&OnlineToggleOnboardingGuiController::m_descriptionText>()
        .Field<&OnlineToggleOnboardingGuiController::m_privacyText>(Optional)
        .Field<&OnlineToggleOnboardingGuiController::m_confirmButtonText>()
        .Field<&OnlineToggleOnboardingGuiController::m_declineButtonText>()
        .Method<&OnlineToggleOnboardingGuiController::OnConfirmToggle>()
        .Method<&OnlineToggleOnboardingGuiController::OnDeclineToggle>();
}

// Prepares the opt-in page for either owner, the paged flow or the standalone screen. The owner
// supplies onClose, as the page cannot close the screen around it, and decides through onError
// what a failure does. A repeated call replaces the callbacks and types but keeps the picture.
void OnlineToggleOnboardingGuiController::Initialize(const ServiceLocator& serviceLocator,
                                                     std::vector<OnboardingType> onboardingTypes,
                                                     Ref<SceneObject> customOnlineTogglePrefab,
                                                     const std::string& customDescription, Callback<> onClose,
                                                     Callback<> onToggleConfirm, Callback<> onToggleDecline,
                                                     Callback<void(const Failure&)> onError)
{
    for (const auto& label : {m_titleText, m_confirmButtonText, m_declineButtonText, m_privacyText})
        Localize(label, serviceLocator);
    CrossGameSocial::Describe(m_descriptionText, serviceLocator, customDescription);
    // Each lookup may give null, and the users check for it. Without the helper, an answer is
    // saved but no onboarding is marked as completed.
    m_inputEventService = serviceLocator.TryGet<CrossGameSocial::InputEventService>();
    m_onboardingHelperService = serviceLocator.TryGet<OnboardingHelperService>();
    m_accountSettingsService = serviceLocator.TryGet<IAccountSettingsService>();
    CreatePicture(m_instance, customOnlineTogglePrefab, m_defaultOnlineToggleOnboardingImage, m_prefabParent);
    m_onClose = std::move(onClose);
    m_onToggleConfirm = std::move(onToggleConfirm);
    m_onToggleDecline = std::move(onToggleDecline);
    m_onError = std::move(onError);
    m_onboardingTypes = std::move(onboardingTypes);
}

// Saves the choice, then marks the onboarding types as completed, then calls Finish. The second
// request starts only once the first has reported SUCCESS, so a refused setting does not count the
// onboarding as done.
void OnlineToggleOnboardingGuiController::Answer(bool optIn)
{
    // Tested before input is switched off, so this early return cannot leave the screen locked.
    if (!m_accountSettingsService)
        return;
    // Every path below has to end in release, or input would stay off. The handlers keep copies of
    // it, since they run after Answer may have returned.
    const auto release = [this] {
        if (m_inputEventService)
            m_inputEventService->EnableInputEvents(true);
    };
    if (m_inputEventService)
        m_inputEventService->EnableInputEvents(false);
    m_accountSettingsService->SetAccountSettings(optIn, std::nullopt, std::nullopt, std::nullopt, "")
        .OnSucceeded({this,
                      [this, optIn, release](const SetAccountSettingsOutProto& reply) {
                          // A request that arrives can still be refused, so the result in the
                          // reply is checked apart from OnFailed. The refusal is wrapped in a
                          // SocialException that names the result and takes the same onError
                          // route.
                          if (reply.Result != SetAccountSettingsOutProto::Types::Result::SUCCESS) {
                              m_onError(SocialException("Failed to set consent status with result "
                                                        + std::string(EnumName(reply.Result))));
                              return release();
                          }
                          // The standalone screen passes no types and ends here: its screen closes
                          // and the answer is reported without a second request.
                          if (m_onboardingTypes.empty() || !m_onboardingHelperService) {
                              Finish(optIn);
                              return release();
                          }
                          // Input stays off through this second request too, as release is handed
                          // to its OnCompleted and not called here. When the request fails, the
                          // setting is already saved, but Finish does not run: the host gets
                          // onError and neither toggle callback.
                          m_onboardingHelperService->CompleteOnboardings(m_onboardingTypes)
                              .OnSucceeded({this, [this, optIn] { Finish(optIn); }})
                              .OnFailed({this, [this](const Failure& failure) { m_onError(failure); }})
                              .OnCompleted({this, release})
                              .Dispose();
                      }})
        .OnFailed({this,
                   [this, release](const Failure& failure) {
                       m_onError(failure);
                       release();
                   }})
        .Dispose();
}

// Closes the surrounding screen first and then reports, so the host's confirm or decline handler
// runs after the close has begun. For optIn true the order is m_onClose, m_onToggleConfirm.
void OnlineToggleOnboardingGuiController::Finish(bool optIn)
{
    m_onClose();
    if (optIn)
        m_onToggleConfirm();
    else
        m_onToggleDecline();
}

void OnlineOnboardingGuiController::Describe(TypeBuilder<OnlineOnboardingGuiController>& type)
{
    type.Field<&OnlineOnboardingGuiController::m_parentInputEventService>()
        .Field<&OnlineOnboardingGuiController::m_onboardingInfo>()
        .Field<&OnlineOnboardingGuiController::m_localizationManager>()
        .Field<&OnlineOnboardingGuiController::m_onboardingScreens>()
        .Field<&OnlineOnboardingGuiController::m_onboardingProgressIndicator>()
        .Field<&OnlineOnboardingGuiController::m_guiParent>();
}

// Sets up the paged flow if the helper finds something left to show. Failures before that go to
// the returned future; onError is for those that come later, from the toggle page.
Future<bool> OnlineOnboardingGuiController::Initialize(
    Ref<Quarnix::IRpcManager> rpcManager, Ref<Quarnix::IDeviceManager> deviceManager,
    Ref<SceneObject> customOnlineStatusPrefab, Ref<SceneObject> customOnlineTogglePrefab,
    const std::string& customOnlineStatusDescription, const std::string& customOnlineToggleDescription,
    Callback<> onOpen, Callback<> onClose, Callback<> onOpenComplete, Callback<> onCloseComplete,
    Callback<void(const Failure&)> onError, Callback<> onToggleConfirm, Callback<> onToggleDecline)
{
    m_guiParent->SetActive(false);
    m_services.Build(rpcManager, deviceManager, m_localizationManager, m_parentInputEventService, true);
    Future<bool> future;
    const auto promise = Promise<bool>::Create(future);
    // Without the info asset there is nothing to ask about, so the future is returned already
    // failed. OnPageChanged relies on this check when it reads the onboarding types.
    const Ref<GenericOnboardingInfo> info = m_onboardingInfo;
    if (!info) {
        promise.CompleteFailed(SocialException("No onboarding info"));
        return future;
    }
    m_services.onboardingHelperService->ShowOnboardingFromInfo(*info)
        .OnSucceeded({this,
                      [=, this](bool show) {
                          // The host's callbacks, prefabs and texts are stored only past this
                          // point, so a flow with nothing to show leaves the screen untouched.
                          if (!show) {
                              Log::Warn("All onboarding items in info completed or unsupported");
                              return promise.CompleteSucceeded(false);
                          }
                          GuiController::Initialize(m_parentInputEventService);
                          Subscribe(*this, m_guiParent, onOpen, onClose, onOpenComplete, onCloseComplete);
                          // The callbacks, pictures and descriptions must be stored before the
                          // pages are initialised below, because OnPageChanged passes them on to
                          // the page it finds. The handler copied them, as the lookup can finish
                          // after Initialize has returned.
                          m_onError = onError;
                          m_onToggleConfirm = onToggleConfirm;
                          m_onToggleDecline = onToggleDecline;
                          m_customOnlineStatusPrefab = customOnlineStatusPrefab;
                          m_customOnlineTogglePrefab = customOnlineTogglePrefab;
                          m_customOnlineStatusDescription = customOnlineStatusDescription;
                          m_customOnlineToggleDescription = customOnlineToggleDescription;
                          if (m_parentInputEventService)
                              m_parentInputEventService->Initialize(Ref<Transform>(&GetTransform()));
                          m_onboardingScreens->Initialize({this, &OnlineOnboardingGuiController::OnPageChanged}, 0);
                          m_onboardingProgressIndicator->Initialize(m_onboardingScreens->NumItems(),
                                                                    m_onboardingScreens->SelectedIndex());
                          // Completed last, so the host sees true only when the pages and the
                          // progress indicator are ready.
                          promise.CompleteSucceeded(true);
                      }})
        .OnFailed(Unowned([promise](const Failure& failure) { promise.CompleteFailed(failure); }))
        .Dispose();
    return future;
}

// Brings the indicator, the current page and the back key in line with the new page. Pages are
// filled when they become current, not all in advance.
void OnlineOnboardingGuiController::OnPageChanged()
{
    m_onboardingProgressIndicator->SetIndex(m_onboardingScreens->SelectedIndex());
    // There may be no current page; the back key is still set below.
    if (const auto& page = m_onboardingScreens->CurrentDisplayItem()) {
        const ServiceLocator& locator = m_services.locator;
        // A page is recognised by the component found among its children, so the order of pages is
        // free and a page with neither component needs no filling.
        if (const auto status = page->GetComponentInChildren<OnlineStatusOnboardingGuiController>())
            status->Initialize(locator, m_customOnlineStatusPrefab, m_customOnlineStatusDescription);
        if (const auto toggle = page->GetComponentInChildren<OnlineToggleOnboardingGuiController>())
            toggle->Initialize(locator, m_onboardingInfo->OnboardingTypes, m_customOnlineTogglePrefab,
                               m_customOnlineToggleDescription, {this, &OnlineOnboardingGuiController::Close},
                               m_onToggleConfirm, m_onToggleDecline, {this, [this](const Failure& failure) {
                                                                          // The host hears of the failure before the screen
                                                                          // closes. Unlike the initial onboarding, the online
                                                                          // flow does not stay open for another try.
                                                                          m_onError(failure);
                                                                          Close();
                                                                      }});
    }
    // Back goes to the page display and not straight to Close, so it can step between pages.
    SetBackButtonResponse(BackButtonResponse::Action, {m_onboardingScreens.Get(), &MultipleDisplayGuiController::Back});
}

void StandaloneOnlineToggleGuiController::Describe(TypeBuilder<StandaloneOnlineToggleGuiController>& type)
{
    type.Field<&StandaloneOnlineToggleGuiController::m_onlineToggleComponent>()
        .Field<&StandaloneOnlineToggleGuiController::m_parentInputEventService>()
        .Field<&StandaloneOnlineToggleGuiController::m_localizationManager>()
        .Field<&StandaloneOnlineToggleGuiController::m_guiParent>();
}

// Shows the opt-in component by itself. There is no lookup of what is left to show and so no
// future to wait for: the screen is set up when this returns, and the host decides when it is
// wanted.
void StandaloneOnlineToggleGuiController::Initialize(Ref<Quarnix::IRpcManager> rpcManager,
                                                     Ref<Quarnix::IDeviceManager> deviceManager,
                                                     Ref<SceneObject> customOnlineTogglePrefab,
                                                     const std::string& customOnlineToggleDescription,
                                                     Callback<> onToggleConfirm, Callback<> onToggleDecline,
                                                     Callback<> onOpen, Callback<> onClose, Callback<> onOpenComplete,
                                                     Callback<> onCloseComplete, Callback<void(const Failure&)> onError)
{
    GuiController::Initialize(m_parentInputEventService);
    m_guiParent->SetActive(false);
    Subscribe(*this, m_guiParent, onOpen, onClose, onOpenComplete, onCloseComplete);
    // Built as online, because the component takes its account settings service from this locator;
    // without that service Answer would do nothing.
    m_services.Build(rpcManager, deviceManager, m_localizationManager, m_parentInputEventService, true);
    m_onError = std::move(onError);
    // No onboarding types: this screen completes no tutorial.
    m_onlineToggleComponent->Initialize(m_services.locator, {}, customOnlineTogglePrefab, customOnlineToggleDescription,
                                        {this, &StandaloneOnlineToggleGuiController::Close}, onToggleConfirm,
                                        onToggleDecline, {this, [this](const Failure& failure) {
                                                              // Same order as in the paged flow: the host is told
                                                              // first, then the screen closes. A failed save
                                                              // therefore ends the screen without a confirm or
                                                              // decline callback.
                                                              m_onError(failure);
                                                              Close();
                                                          }});
}

} // namespace Veltrix::Platform::CrossGameSocial
