/*
 * Leads the user through the address-book import: onboarding, the contacts permission, then the
 * import screen. Initialize builds the services and the locator that the screens receive, so it
 * must run before a flow starts. Both ways into the flow first ask which tutorials are completed;
 * after that, each answer or closed screen chooses the next step, until End calls the owner's
 * callback. Each screen has an instance field that keeps a second copy from opening and is cleared
 * when the screen goes.
 */
#include "platform/social/contacts/AddressBookManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "foundation/logging/Log.h"
#include "foundation/promises/PromiseUtil.h"
#include "platform/plugin/IDeviceManager.h"
#include "platform/plugin/rpc/IRpcManager.h"
#include "platform/social/core/AccountServices.h"
#include "platform/social/core/AndroidRequestService.h"
#include "platform/social/core/AppInfo.h"
#include "platform/social/core/ClientSettingsService.h"
#include "platform/social/core/ICrossGameSocialService.h"
#include "platform/social/core/ISocialService.h"
#include "platform/social/core/SocialException.h"
#include "platform/social/core/SocialServiceFactories.h"
#include "platform/social/onboarding/LocalizationManager.h"
#include "platform/social/onboarding/OnboardingServices.h"
#include "platform/social/screens/InputEventService.h"
#include "platform/social/screens/Modals.h"
#include "platform/social/screens/addressbook/AddressBookImportGuiController.h"
#include "platform/social/screens/addressbook/ManualPermissionGuiController.h"
#include "protocol/platform/PlatformSocial.h"
#include "protocol/platform/SocialV2.h"

namespace Veltrix::Platform::CrossGameSocial {

using namespace Promises;
using namespace Internal;
using Protos::SetAccountSettingsOutProto;
using Tutorial = Protos::SocialSettings_TutorialType;
namespace Log = Debugging::Log;
namespace Assert = Debugging::Assert;

// Names these fields to the reflection builder. Initialize and the methods that open screens use
// them without assigning the services, prefabs, parent or lists, so those must be in place
// beforehand.
void AddressBookManager::Describe(TypeBuilder<AddressBookManager>& type)
{
    type.Field<&AddressBookManager::m_localizationManager>()
        .Field<&AddressBookManager::m_parentInputEventService>()
        .Field<&AddressBookManager::m_errorControllerManager>()
        .Field<&AddressBookManager::m_abiFullOnboardingPrefab>()
        .Field<&AddressBookManager::m_abiPermissionOnboardingPrefab>()
        .Field<&AddressBookManager::m_manualPermissionGuiPrefab>()
        .Field<&AddressBookManager::m_importGuiPrefab>()
        .Field<&AddressBookManager::m_messageModalControllerPrefab>()
        .Field<&AddressBookManager::m_modalParent>()
        .Field<&AddressBookManager::m_manualPermissionInfoList>()
        .Field<&AddressBookManager::m_appInfoList>();
}

AddressBookManager::AddressBookManager() = default;
AddressBookManager::~AddressBookManager() = default;

// Works in three passes: it creates the services, registers them in the locator, then initializes
// them. The order matters because several initializers receive the locator, and whatever they look
// up there must already be registered.
void AddressBookManager::Initialize(Ref<Quarnix::IRpcManager> rpcManager, Ref<Quarnix::IDeviceManager> deviceManager,
                                    const std::string& callingAppKey, Callback<> onDestroy,
                                    Ref<SceneObject> appPlayerIcon, const std::string& referralLink,
                                    const std::string& referralCode)
{
    m_onDestroy = std::move(onDestroy);
    m_callingAppKey = callingAppKey;
    m_referralCode = referralCode;
    m_referralLink = referralLink;
    m_appPlayerIcon = std::move(appPlayerIcon);
    // Starts from an empty locator, so that a repeated call does not add to the instances of the
    // one before.
    m_serviceLocator = ServiceLocator();

    m_clientSettingsService = std::make_shared<ClientSettingsService>();
    m_nativeRequestService = NativeRequestServiceFactory::Create();
    m_permissionService = std::make_shared<PermissionService>();
    m_accountSettingsService = std::make_shared<AccountSettingsService>();
    m_crossGameSocialService = CrossGameSocialServiceFactory::Create(rpcManager);
    m_socialService = SocialServiceFactory::Create(rpcManager);
    // Receives a plain pointer, so m_socialService has to be created first and must outlive its
    // use by the onboarding service.
    m_onboardingService = std::make_shared<OnboardingService>(m_socialService.get());

    m_serviceLocator.AddInstance(deviceManager);
    m_serviceLocator.AddInstance(rpcManager);
    m_serviceLocator.AddInstance(m_crossGameSocialService);
    m_serviceLocator.AddInstance(m_socialService);
    m_serviceLocator.AddInstance(m_parentInputEventService);
    m_serviceLocator.AddInstance(m_nativeRequestService);
    m_serviceLocator.AddInstance(m_permissionService);
    // The type argument registers the object as its interface; without it, the concrete type would
    // be deduced.
    m_serviceLocator.AddInstance<ILocalizationManager>(Ref<ILocalizationManager>(m_localizationManager));
    m_serviceLocator.AddInstance(m_manualPermissionInfoList);
    m_serviceLocator.AddInstance(m_appInfoList);
    m_serviceLocator.AddInstance<IClientSettingsService>(m_clientSettingsService);
    m_serviceLocator.AddInstance(m_errorControllerManager);
    m_serviceLocator.AddInstance<IAccountSettingsService>(m_accountSettingsService);
    m_serviceLocator.AddInstance(m_onboardingService);

    m_localizationManager->Initialize(m_serviceLocator);
    m_parentInputEventService->Initialize(Ref<Transform>(&GetTransform()));
    m_permissionService->Initialize(m_serviceLocator);
    m_errorControllerManager->Initialize(m_serviceLocator);
    m_accountSettingsService->Initialize(m_socialService.get());
    // Asked for only after the localization manager has been initialized above. The locale service
    // may be absent, which the next line allows for.
    const Ref<ILocaleService> locale = m_localizationManager->LocaleService();
    m_clientSettingsService->Initialize(m_crossGameSocialService.get(), locale ? locale->CountryCode() : "");
}

void AddressBookManager::OnUpdate()
{
    // The service exists only once Initialize has created it, and an update may come earlier.
    if (m_nativeRequestService)
        m_nativeRequestService->Update();
}

// Turns input off while an answer is awaited. Whoever blocks it must give it back on success and
// on failure alike, or the user cannot go on.
void AddressBookManager::BlockInput(bool block)
{
    if (m_parentInputEventService)
        m_parentInputEventService->EnableInputEvents(!block, true, true);
}

// Tells the owner that the flow is over. It closes no screen itself, which is why several steps
// attach it to a screen's OnCloseComplete instead of calling it directly.
void AddressBookManager::End()
{
    m_onDestroy();
}

// Passes next true when the completed list holds ADDRESS_BOOK_DISCOVERABILITY, and false
// otherwise, as for an empty list. When the request fails, next is not called.
void AddressBookManager::WithCompletedTutorials(Callback<void(bool)> next)
{
    BlockInput(true);
    m_onboardingService->GetCompletedTutorials()
        .OnSucceeded({this,
                      [this, next](const std::vector<Tutorial>& completed) {
                          // Given back before next runs, because next may block input for a
                          // request of its own, as OnOnboardingFinished does. The other order
                          // would undo that block.
                          BlockInput(false);
                          next(std::ranges::find(completed, Tutorial::ADDRESS_BOOK_DISCOVERABILITY) != completed.end());
                      }})
        // Without the answer the flow cannot go on: input is given back and the flow ends.
        .OnFailed({this,
                   [this](const Failure& failure) {
                       if (!failure.As<CancelledError>()) // One that was let go ends the flow unreported.
                           Log::Error("Failed to get completed tutorials: {0}", failure.Message());
                       BlockInput(false);
                       End();
                   }})
        .Dispose();
}

// Opens the full onboarding for a user who has not completed the tutorial. Anyone else goes
// straight to the permission check and sees the shorter permission onboarding only if the
// permission is missing.
void AddressBookManager::StartAbiOnboardingFlow()
{
    WithCompletedTutorials({this, [this](bool done) {
                                if (!done)
                                    return OpenFullOnboarding();
                                CheckPermission({this, &AddressBookManager::OpenPermissionOnboarding});
                            }});
}

// Enters the flow with the two onboarding answers supplied by the caller, and joins the path that
// the full onboarding screen takes. The tutorial state is looked up first, so that a completed
// tutorial is not recorded again.
void AddressBookManager::OnCustomAbiOnboardingFlowComplete(bool isOptedInToVisibility, bool acceptedOnboarding)
{
    const OnboardingResult result{isOptedInToVisibility, acceptedOnboarding};
    WithCompletedTutorials({this, [this, result](bool done) { OnOnboardingFinished(result, done); }});
}

void AddressBookManager::OpenFullOnboarding()
{
    if (m_abiFullOnboardingInstance)
        return;
    const Ref<AbiFullOnboardingGuiController> screen = Instantiate(m_abiFullOnboardingPrefab, m_modalParent);
    m_abiFullOnboardingInstance = screen;
    // Passes false for alreadyDone, since StartAbiOnboardingFlow opens this screen only when the
    // tutorial is not completed.
    screen->Initialize(m_serviceLocator, m_callingAppKey,
                       {this, [this](const OnboardingResult& result) { OnOnboardingFinished(result, false); }});
    screen->OnCloseComplete += {this, [this, screen] {
                                    Destroy(&screen->GetSceneObject());
                                    // Cleared only if the field still names this screen, so that a
                                    // late close cannot wipe out a newer one.
                                    if (m_abiFullOnboardingInstance == screen)
                                        m_abiFullOnboardingInstance = nullptr;
                                }};
    screen->Open();
}

// Saves the onboarding unless that was done before, then goes on to the permission or ends the
// flow. The continuation is a lambda because it runs either at once or after the save has
// succeeded.
void AddressBookManager::OnOnboardingFinished(OnboardingResult result, bool alreadyDone)
{
    const auto goOn = [this, result] {
        // After an accepted onboarding a missing permission is requested directly, without the
        // separate permission onboarding.
        if (result.IsOnboardingAccepted)
            return CheckPermission({this, &AddressBookManager::RequestPermission});
        // A declined onboarding ends the flow once its screen has closed. With no screen, or one
        // that has already closed, no close event is left to wait for, so End runs at once.
        if (const Ref<AbiFullOnboardingGuiController> screen = m_abiFullOnboardingInstance;
            screen && screen->CurrentState() != TransitionState::CloseComplete)
            screen->OnCloseComplete += {this, &AddressBookManager::End};
        else
            End();
    };
    // Nothing is sent in this case, not even the visibility choice in result.
    if (alreadyDone)
        return goOn();
    BlockInput(true);
    // Completion covers success and failure, so input is given back in one place for both.
    MarkOnboardingComplete(result.IsOptedInToVisibility)
        .OnCompleted({this, [this] { BlockInput(false); }})
        .OnSucceeded({this, goOn})
        .OnFailed({this,
                   [this](const Failure& failure) {
                       if (!failure.As<CancelledError>()) // One that was let go ends the flow unreported.
                           Log::Error("Failed to complete the address-book onboarding: {0}", failure.Message());
                       End();
                   }})
        .Dispose();
}

// Starts two requests side by side and reports them through one future. It succeeds when the
// tutorial is recorded, the visibility choice is accepted and, for a user who opted in, the call
// to notify friends has succeeded.
Future<> AddressBookManager::MarkOnboardingComplete(bool isOptedInToVisibility)
{
    Future<> future;
    const auto promise = Promise<>::Create(future);
    const Future<> tutorial = m_onboardingService->CompleteTutorials({Tutorial::ADDRESS_BOOK_DISCOVERABILITY});
    const Future<SetAccountSettingsOutProto> consent = m_accountSettingsService->SetAccountSettings(
        std::nullopt, std::nullopt, std::nullopt, isOptedInToVisibility, "");
    const auto forward = Unowned([promise](const Failure& failure) { promise.CompleteFailed(failure); });
    // Two successful calls are not enough, since the settings reply carries a result of its own.
    // The handler keeps the consent future in order to read that result.
    PromiseUtil::WhenAll({tutorial, consent})
        .OnSucceeded({this,
                      [this, promise, consent, forward, isOptedInToVisibility] {
                          // A refused choice is not saved: the onboarding is not complete then.
                          if (const auto result = consent.SucceededValue().Result;
                              result != SetAccountSettingsOutProto::Types::Result::SUCCESS)
                              return promise.CompleteFailed(SocialException("Failed to set consent status with result "
                                                                            + std::string(EnumName(result))));
                          // Without the opt-in the work is done here, and no friends are notified.
                          if (!isOptedInToVisibility)
                              return promise.CompleteSucceeded();
                          m_crossGameSocialService->NotifyContactListFriends(0)
                              .OnSucceeded(Unowned([promise](const Protos::NotifyContactListFriendsResponse& reply) {
                                  // The result in this reply is only logged, and the onboarding
                                  // counts as complete whatever it says. A call that fails
                                  // outright does fail the promise, through forward.
                                  Log::Verbose("Response of notify contact list friends {0}", EnumName(reply.Result));
                                  promise.CompleteSucceeded();
                              }))
                              .OnFailed(forward)
                              .Dispose();
                      }})
        .OnFailed(forward)
        .OnCompleted(Unowned([tutorial, consent] {
            // Disposed here and not where they are created, because WhenAll and the success
            // handler above still need both futures.
            tutorial.Dispose();
            consent.Dispose();
        }))
        .Dispose();
    return future;
}

// Opens the import screen when contacts may be read, and otherwise leaves the next step to the
// caller. At the start of the flow that is the permission onboarding, after an accepted onboarding
// the request itself, and after the manual permission screen the end.
void AddressBookManager::CheckPermission(Callback<> onMissing)
{
    m_nativeRequestService->HasReadContactPermission()
        .OnSucceeded({this,
                      [this, onMissing](bool granted) {
                          if (granted)
                              return OpenImportScreen();
                          onMissing();
                      }})
        // Without the answer the flow cannot go on.
        .OnFailed({this, [this](const Failure&) { End(); }})
        .Dispose();
}

void AddressBookManager::OpenPermissionOnboarding()
{
    if (m_abiPermissionOnboardingInstance)
        return;
    const Ref<AbiPermissionOnboardingGuiController> screen =
        Instantiate(m_abiPermissionOnboardingPrefab, m_modalParent);
    m_abiPermissionOnboardingInstance = screen;
    // Attached before Initialize and Open, so that the screen is cleaned up however early it
    // closes.
    screen->OnCloseComplete += {this, [this, screen] {
                                    Destroy(&screen->GetSceneObject());
                                    if (m_abiPermissionOnboardingInstance == screen)
                                        m_abiPermissionOnboardingInstance = nullptr;
                                }};
    screen->Initialize(m_serviceLocator, m_callingAppKey,
                       {this, [this, screen](bool accepted) {
                            // Accepting goes on to the request without waiting for the screen to
                            // close; only a refusal waits.
                            if (accepted)
                                return RequestPermission();
                            // The screen may already be destroyed or closed when the answer comes,
                            // and then the flow ends directly.
                            if (screen && screen->CurrentState() != TransitionState::CloseComplete)
                                screen->OnCloseComplete += {this, &AddressBookManager::End};
                            else
                                End();
                        }});
    screen->Open();
}

// A request that fails has no result to act on, so the flow ends.
void AddressBookManager::RequestPermission()
{
    m_permissionService->RequestPermission()
        .OnSucceeded({this, &AddressBookManager::OnRequestResult})
        .OnFailed({this, [this](const Failure&) { End(); }})
        .Dispose();
}

// Turns the answer into the next screen, and the closing of that screen carries the flow on.
void AddressBookManager::OnRequestResult(RequestPermissionResult result)
{
    switch (result) {
    case RequestPermissionResult::Granted:
        return OpenImportScreen();
    case RequestPermissionResult::AlreadyRequested:
        return OpenManualPermission();
    case RequestPermissionResult::Denied:
        return OpenDeclineMessage();
    default:
        // If the assertion returns, End still runs, so that the owner is not left waiting for a
        // flow that has no next step.
        Assert::Fail("Unhandled request result {0}", EnumName(result));
        End();
    }
}

void AddressBookManager::OpenManualPermission()
{
    if (m_manualPermissionGuiInstance)
        return;
    const Ref<ManualPermissionGuiController> screen = Instantiate(m_manualPermissionGuiPrefab, m_modalParent);
    m_manualPermissionGuiInstance = screen;
    screen->Initialize(m_serviceLocator, m_callingAppKey, PermissionType::READ_CONTACTS);
    screen->OnCloseComplete += {this, [this, screen] {
                                    Destroy(&screen->GetSceneObject());
                                    if (m_manualPermissionGuiInstance == screen)
                                        m_manualPermissionGuiInstance = nullptr;
                                }};
    // The buttons only choose what follows the close. Confirming checks the permission again, and
    // if it is still missing the flow ends instead of showing this screen once more.
    screen->OnConfirm = {this, [this, screen] {
                             screen->OnCloseComplete +=
                                 {this, [this] { CheckPermission({this, &AddressBookManager::End}); }};
                         }};
    screen->OnCancel = {this, [this, screen] { screen->OnCloseComplete += {this, &AddressBookManager::End}; }};
    screen->Open();
}

void AddressBookManager::OpenDeclineMessage()
{
    if (m_confirmDeclineMessageController)
        return;
    const Ref<MessageModalController> message = Instantiate(m_messageModalControllerPrefab, m_modalParent);
    m_confirmDeclineMessageController = message;
    // The last callback only asks the message to close. The one before it destroys the message,
    // clears the field and ends the flow.
    message->Initialize(m_serviceLocator, ConfirmDeclinePermissionCloseKey, ConfirmDeclinePermissionTitleKey, {},
                        ConfirmDeclinePermissionMessageKey, {},
                        {this,
                         [this, message] {
                             Destroy(&message->GetSceneObject());
                             if (m_confirmDeclineMessageController == message)
                                 m_confirmDeclineMessageController = nullptr;
                             End();
                         }},
                        {this, [message] { message->Close(); }});
    message->Open();
}

// The last step, reached only once the permission is granted. The flow ends when this screen
// closes, whatever the user did in it.
void AddressBookManager::OpenImportScreen()
{
    if (m_importGuiInstance)
        return;
    const Ref<AddressBookImportGuiController> screen = Instantiate(m_importGuiPrefab, m_modalParent);
    m_importGuiInstance = screen;
    screen->Initialize(m_serviceLocator, m_modalParent, m_callingAppKey, m_appPlayerIcon, m_referralCode,
                       m_referralLink);
    screen->OnCloseComplete += {this, [this, screen] {
                                    Destroy(&screen->GetSceneObject());
                                    if (m_importGuiInstance == screen)
                                        m_importGuiInstance = nullptr;
                                    // Comes last because it runs the owner's callback: by then the
                                    // screen is destroyed and its field cleared, and the handler
                                    // does not use the manager afterwards.
                                    End();
                                }};
    screen->Open();
}

} // namespace Veltrix::Platform::CrossGameSocial
