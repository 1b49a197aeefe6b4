#pragma once

#include "debug/api/entry/IDebugEntryScreen.h"
#include "ui/screens/UIViewController.h"

namespace Veltrix::Platform::CrossGameSocial {
class FriendVeltrixProfileGuiController;
class MyVeltrixProfileGuiController;
class OnlineOnboardingGuiController;
} // namespace Veltrix::Platform::CrossGameSocial

namespace Tavro {

class IAuthenticationService;
class ISocialService;
class SignalBus;

/// The developers' way into tools that have no place in the game's own flow: one row each, authored in the
/// screen's layout, each calling one of the operations below.
class DebugEntryViewController final : public UIViewController, public IDebugEntryScreen {
public:
    static void Describe(TypeBuilder<DebugEntryViewController>& type);

    static constexpr const char* NO_FRIENDS = "There is no friend to show";
    static constexpr const char* ONBOARDING_DONE = "The online onboarding has been seen";
    static constexpr const char* ONBOARDING_FAILED = "The online onboarding could not open";
    static constexpr const char* CALLING_APP_KEY = "cv";
    static constexpr const char* RELIC_CHOSEN = "The relic picker chose";

    void OpenVivurFightEntry();
    /// The player's own cross-game profile, over this screen until it closes.
    void OpenOwnProfile();
    /// The first friend's cross-game profile.
    void OpenFriendProfile();
    /// The online-status onboarding, when the player has not yet been through it.
    void OpenOnlineOnboarding();
    /// The relic picker in a navigation stack of its own; the chosen relic is logged and the stack closes.
    void OpenRelicPicker();
    /// The preview of the screens with a 3-D robot, over the scene that is open, whose services those screens use.
    void OpenHalvornPreview();

private:
    void ConfigureViews() override {}
    void PlaceFriendProfile(const std::string& playerId);

    /// Where the cross-game screens go: above everything of the game.
    Ref<Transform> m_overlay;
    Ref<Veltrix::Platform::CrossGameSocial::MyVeltrixProfileGuiController> m_ownProfileTemplate;
    Ref<Veltrix::Platform::CrossGameSocial::FriendVeltrixProfileGuiController> m_friendProfileTemplate;
    Ref<Veltrix::Platform::CrossGameSocial::OnlineOnboardingGuiController> m_onlineOnboardingTemplate;

    Ref<IAuthenticationService> m_authenticationService;
    Ref<ISocialService> m_socialService;
    Ref<SignalBus> m_signalBus;
};

} // namespace Tavro
