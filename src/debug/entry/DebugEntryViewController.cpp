/*
 * Developer menu whose operations each put up one tool. The fight entry, the relic picker and the
 * robot preview are presented as view controllers, and a callback can set up the new screen. The
 * cross-game screens are instead copied from templates into the overlay, initialized with the
 * plugin's managers and then opened, and this code must destroy each copy itself. The friend
 * profile and the onboarding wait for an asynchronous answer before they show anything, and report
 * an empty or failed outcome as an error toast on the signal bus.
 */
#include "debug/entry/DebugEntryViewController.h"

#include "account/api/signin/IAuthenticationService.h"
#include "ar/api/vivur/CombinerCombatContext.h"
#include "core/api/plugin/AuthSingleton.h"
#include "core/api/plugin/PluginSingleton.h"
#include "debug/entry/DebugVivurCombatBootstrapViewController.h"
#include "debug/entry/FakeInventorySelectionViewController.h"
#include "debug/preview/HalvornPreview.h"
#include "di/Context.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "platform/accounts/tokens/TokenProviderService.h"
#include "platform/plugin/IQuarnixPlugin.h"
#include "platform/social/screens/onboarding/OnboardingScreens.h"
#include "platform/social/screens/profile/FriendProfileScreen.h"
#include "platform/social/screens/profile/MyProfileScreen.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "social/api/ISocialService.h"
#include "social/api/friends/IFriend.h"
#include "ui/navigation/MainNavigationController.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

namespace {

using Self = DebugEntryViewController;
using Veltrix::Platform::CrossGameSocial::FriendVeltrixProfileGuiController;
using Veltrix::Platform::CrossGameSocial::MyVeltrixProfileGuiController;
using Veltrix::Platform::CrossGameSocial::OnlineOnboardingGuiController;

/// The robot of the developers' vivur fights.
constexpr Protos::Common::Character DEBUG_FIGHT_CHARACTER = Protos::Common::Character::CHARACTER_KESTRIN;

/// A cross-game screen lives until it has closed.
Callback<> DestroyWhenClosed(const Ref<SceneObject>& screen)
{
    // The copies sit in the overlay outside any presentation stack, so this callback is what
    // removes them. It captures the plain object pointer, which keeps the lambda from holding a
    // reference to the screen that it destroys.
    return {screen.Get(), [object = screen.Get()] { Destroy(object); }};
}

} // namespace

void DebugEntryViewController::Describe(TypeBuilder<DebugEntryViewController>& type)
{
    // The two services marked Optional are tested for null before use. The signal bus is not
    // optional, and the code fires on it without a test.
    type.Field<&Self::m_overlay>()
        .Field<&Self::m_ownProfileTemplate>()
        .Field<&Self::m_friendProfileTemplate>()
        .Field<&Self::m_onlineOnboardingTemplate>()
        .Inject(&Self::m_authenticationService, Optional)
        .Inject(&Self::m_socialService, Optional)
        .Inject(&Self::m_signalBus)
        .Method<&Self::OpenVivurFightEntry>()
        .Method<&Self::OpenOwnProfile>()
        .Method<&Self::OpenFriendProfile>()
        .Method<&Self::OpenOnlineOnboarding>()
        .Method<&Self::OpenRelicPicker>()
        .Method<&Self::OpenHalvornPreview>();
}

void DebugEntryViewController::OpenVivurFightEntry()
{
    // The callback fills in the debug context for the chosen robot. Prepare's second argument is
    // left out, so its default, an empty callback, applies and Start skips that step.
    Present<DebugVivurCombatBootstrapViewController>(
        true, {this, [](DebugVivurCombatBootstrapViewController& entry) {
                   entry.Prepare(CombinerCombatContext::GetDebugContext(DEBUG_FIGHT_CHARACTER));
               }});
}

void DebugEntryViewController::OpenOwnProfile()
{
    const Ref<MyVeltrixProfileGuiController> profile = Instantiate(m_ownProfileTemplate, m_overlay);
    const Ref<Quarnix::IQuarnixPlugin> plugin = PluginSingleton::Get();
    Ref<Veltrix::Platform::Auth::ITokenProviderService> tokens;
    // Both the service and its provider may be absent. The tokens then stay a null reference and
    // the profile is still initialized and opened with it.
    if (m_authenticationService && m_authenticationService->TokenProviderService())
        tokens =
            Ref<Veltrix::Platform::Auth::ITokenProviderService>(m_authenticationService->TokenProviderService().get());
    profile->Initialize(plugin->RpcManager(), plugin->DeviceManager(), AuthSingleton::Get(), tokens, CALLING_APP_KEY,
                        {}, {}, {}, DestroyWhenClosed(Ref(&profile->GetSceneObject())), {});
    // Opening comes last, once the screen has its managers, its tokens and the callback that
    // destroys it on closing.
    profile->Open();
}

void DebugEntryViewController::OpenFriendProfile()
{
    // Without a social service the tap has no effect, not even a toast.
    if (!m_socialService)
        return;
    m_socialService->GetFriendsList(
        true, {this, [this](const std::vector<std::shared_ptr<IFriend>>& friends) {
                   // The list must be tested before front() is called, since front() on an empty
                   // vector is undefined behaviour. Only the first entry is used, so with three
                   // friends the other two are ignored.
                   if (friends.empty()) {
                       m_signalBus->Fire(ShowUIToastSignal{.Message = NO_FRIENDS, .Type = UIToastType::Error});
                       return;
                   }
                   PlaceFriendProfile(friends.front()->PlayerId());
               }});
}

void DebugEntryViewController::PlaceFriendProfile(const std::string& playerId)
{
    // Runs only once the friends list has arrived, so the copy is made late and an empty list
    // never leaves one in the overlay.
    const Ref<FriendVeltrixProfileGuiController> profile = Instantiate(m_friendProfileTemplate, m_overlay);
    const Ref<Quarnix::IQuarnixPlugin> plugin = PluginSingleton::Get();
    profile->Initialize(playerId, plugin->RpcManager(), plugin->DeviceManager(), CALLING_APP_KEY, {}, {}, {},
                        DestroyWhenClosed(Ref(&profile->GetSceneObject())), {}, {});
    profile->Open();
}

void DebugEntryViewController::OpenOnlineOnboarding()
{
    const Ref<OnlineOnboardingGuiController> onboarding = Instantiate(m_onlineOnboardingTemplate, m_overlay);
    const Ref<Quarnix::IQuarnixPlugin> plugin = PluginSingleton::Get();
    // The dismiss helper and the closing callback both need the same object, so its pointer is
    // taken once here.
    SceneObject* object = &onboarding->GetSceneObject();
    // Shared ending for the two cases in which the onboarding never opens. No closing callback can
    // be expected from a screen that was not opened, so the copy is destroyed here before the
    // toast explains why nothing appeared.
    const auto dismiss = [this, object](const char* message) {
        Destroy(object);
        m_signalBus->Fire(ShowUIToastSignal{.Message = message, .Type = UIToastType::Error});
    };
    // Initialize answers later. Success with true opens the screen, success with false means there
    // is nothing to show and ends in ONBOARDING_DONE, and a failure ends in ONBOARDING_FAILED.
    onboarding
        ->Initialize(plugin->RpcManager(), plugin->DeviceManager(), nullptr, nullptr, "", "", {}, {}, {},
                     DestroyWhenClosed(Ref(object)), {}, {}, {})
        .OnSucceeded({this,
                      [onboarding, dismiss](bool show) {
                          if (show)
                              onboarding->Open();
                          else
                              dismiss(ONBOARDING_DONE);
                      }})
        .OnFailed({this, [dismiss](const Veltrix::Platform::Promises::Failure&) { dismiss(ONBOARDING_FAILED); }});
}

void DebugEntryViewController::OpenRelicPicker()
{
    Window()->Present<MainNavigationController>(
        true, {this, [this](MainNavigationController& navigation) {
                   navigation.SetShouldShowDismissButton(true);
                   // SetRelics is not called on this path, so the picker lists whatever its own
                   // m_relics field holds.
                   navigation.SetInitialViewController<FakeInventorySelectionViewController>(
                       {this, [this, stack = Ref(&navigation)](FakeInventorySelectionViewController& picker) {
                            // The picker pops itself before it raises this event, so the handler
                            // only has to close the navigation stack around it. The stack is
                            // captured as a Ref and tested first, because it may be gone by then.
                            picker.OnSelectRelic() +=
                                {this, [stack](FakeInventorySelectionViewController::Relic relic) {
                                     LogInfo("{} {}", RELIC_CHOSEN, EnumName(relic));
                                     if (stack)
                                         stack->Dismiss();
                                 }};
                        }});
               }});
}

void DebugEntryViewController::OpenHalvornPreview()
{
    // This window outlives the scene; the screens that the preview opens need the scene's services.
    const Ref<Container> scene = Contexts::Of(Scenes::Active());
    // With no container for the active scene the preview is not presented at all.
    if (!scene)
        return;
    Window()->PresentWith<HalvornPreviewViewController>(*scene);
}

} // namespace Tavro
