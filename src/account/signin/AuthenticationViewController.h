/*
 * Declares a screen driven from two sides: button taps start a login, and four signals report the
 * game state and the outcome. Both sides work on the same views, while SetState alone writes
 * m_state.
 */
#pragma once

#include "engine/routine/Routine.h"
#include "signals/GameStateSignals.h"
#include "signals/ISignalListener.h"
#include "signals/PlayerSignals.h"
#include "ui/kit/UITextView.h"
#include "ui/screens/UIViewController.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Tavro {

class IAuthenticationService;
class IGameBootstrapper;
class IPlayerManager;
class SignalBus;
class UIButton;
class UIWindow;

/// The login screen of the start-up scene: the sign-in sources, progress and failures, and a greeting after login,
/// after which start-up goes on.
class AuthenticationViewController final : public UIViewController,
                                           public ISignalListener<GameStateDidChangeSignal>,
                                           public ISignalListener<AuthDidSucceedSignal>,
                                           public ISignalListener<AuthDidFailSignal>,
                                           public ISignalListener<LoginDidSucceedSignal> {
public:
    enum class State : int32_t { Initial, LoginInProgress, LoginFinished };

    static void Describe(TypeBuilder<AuthenticationViewController>& type);

    State CurrentState() const { return m_state; }

    void OnSignalFired(const GameStateDidChangeSignal& signal) override;
    void OnSignalFired(const AuthDidSucceedSignal& signal) override;
    void OnSignalFired(const AuthDidFailSignal& signal) override;
    void OnSignalFired(const LoginDidSucceedSignal& signal) override;

    void EnlistButtonTapped();
    void OnLoginButtonPressed();
    void OnLoginWithAppleButtonPressed();
    void OnLoginWithFacebookButtonPressed();
    void OnLoginWithVeltrixKidsButtonPressed();

private:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    // Nothing is set here: ShowViews arranges the views on entry to GameState::Authentication,
    // when the service's status can be read.
    void ConfigureViews() override {}

    void ShowViews();
    void SetState(State state);
    void ShowAuthProviderImage(const std::string& authProviderId);
    void SetButtonsInteractable(bool interactable);
    // Takes the login as a callback so that all four sources share one order: lock the buttons,
    // show progress, start.
    void TryLogin(Callback<> login);
    Routine ShowLoginFeedback();

    // Injected through Describe; the methods use these without a null test.
    Ref<IAuthenticationService> m_authService;
    Ref<UIWindow> m_uiWindow;
    Ref<IPlayerManager> m_player;
    Ref<SignalBus> m_signalBus;
    Ref<IGameBootstrapper> m_bootstrapper;

    Ref<UIButton> m_loginButton;
    Ref<UIButton> m_loginWithAppleButton;
    Ref<UIButton> m_loginWithFacebookButton;
    Ref<UIButton> m_loginWithVeltrixKidsButton;
    Ref<Nerin::UITextView> m_statusText;
    Ref<SceneObject> m_notLoggedInGroup;
    Ref<SceneObject> m_enlistGroup;
    std::string m_inProgressText = "Logging in...";
    // May be null, like the three sprites below: with no image ShowAuthProviderImage returns at
    // once, and with no sprite it hides the image.
    Ref<Image> m_authProviderImage;
    Ref<Sprite> m_googleSprite;
    Ref<Sprite> m_facebookSprite;
    Ref<Sprite> m_appleSprite;
    // How long the greeting stays before the bootstrapper is told; a larger value holds up the
    // start by as much.
    float m_loginFeedbackDisplayTimeSeconds = 2;

    State m_state = State::Initial;
    // Empty until the first LoginDidSucceedSignal. Once it is set, ShowViews no longer replaces
    // the greeting with another state.
    std::optional<RoutineHandle> m_loginFeedbackRoutine;
};

} // namespace Tavro
