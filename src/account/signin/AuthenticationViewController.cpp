/*
 * Turns button taps into login calls and signals into view changes. A tap goes through TryLogin,
 * which locks the buttons and shows progress before it starts the login; the outcome arrives as a
 * signal, not as a return value. AuthDidFailSignal opens the choice of sources again, while
 * LoginDidSucceedSignal greets the player and, after a delay, hands control to the bootstrapper.
 * On entry to GameState::Authentication, ShowViews picks the view from the service's status, so a
 * login with cached credentials that is already running is shown as progress.
 */
#include "account/signin/AuthenticationViewController.h"

#include "account/api/player/IPlayerManager.h"
#include "account/api/signin/IAuthenticationService.h"
#include "account/signin/VXAuthenticationService.h"
#include "account/signin/VeltrixKidsAuthenticationViewController.h"
#include "core/api/boot/IGameBootstrapper.h"
#include "engine/ports/SystemInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/Image.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "ui/controls/UIButton.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

void AuthenticationViewController::Describe(TypeBuilder<AuthenticationViewController>& type)
{
    // ShowAuthProviderImage tests the fields marked Optional before use; the other views are
    // needed while the screen runs. EnlistButtonTapped is listed because ViewWillLoad subscribes
    // only the four login buttons.
    type.Field<&AuthenticationViewController::m_loginButton>()
        .Field<&AuthenticationViewController::m_loginWithAppleButton>()
        .Field<&AuthenticationViewController::m_loginWithFacebookButton>()
        .Field<&AuthenticationViewController::m_loginWithVeltrixKidsButton>()
        .Field<&AuthenticationViewController::m_statusText>()
        .Field<&AuthenticationViewController::m_notLoggedInGroup>()
        .Field<&AuthenticationViewController::m_enlistGroup>()
        .Field<&AuthenticationViewController::m_inProgressText>()
        .Field<&AuthenticationViewController::m_authProviderImage>(Optional)
        .Field<&AuthenticationViewController::m_googleSprite>(Optional)
        .Field<&AuthenticationViewController::m_facebookSprite>(Optional)
        .Field<&AuthenticationViewController::m_appleSprite>(Optional)
        .Field<&AuthenticationViewController::m_loginFeedbackDisplayTimeSeconds>()
        .Method<&AuthenticationViewController::EnlistButtonTapped>()
        .Inject(&AuthenticationViewController::m_authService)
        .Inject(&AuthenticationViewController::m_uiWindow)
        .Inject(&AuthenticationViewController::m_player)
        .Inject(&AuthenticationViewController::m_signalBus)
        .Inject(&AuthenticationViewController::m_bootstrapper);
}

void AuthenticationViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_loginButton->OnTap() += {this, &AuthenticationViewController::OnLoginButtonPressed};
    m_loginWithAppleButton->OnTap() += {this, &AuthenticationViewController::OnLoginWithAppleButtonPressed};
    m_loginWithFacebookButton->OnTap() += {this, &AuthenticationViewController::OnLoginWithFacebookButtonPressed};
    m_loginWithVeltrixKidsButton->OnTap() += {this, &AuthenticationViewController::OnLoginWithVeltrixKidsButtonPressed};
}

void AuthenticationViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    // Takes back the subscriptions from ViewWillLoad, passing over a button that is already null.
    // A button added there belongs in this list too.
    for (const Ref<UIButton>& button :
         {m_loginButton, m_loginWithAppleButton, m_loginWithFacebookButton, m_loginWithVeltrixKidsButton}) {
        if (button)
            button->OnTap().RemoveAllOf(*this);
    }
}

void AuthenticationViewController::OnSignalFired(const GameStateDidChangeSignal& signal)
{
    if (signal.CurrentState == GameState::Authentication)
        ShowViews();
}

void AuthenticationViewController::ShowViews()
{
    m_loginWithAppleButton->GetSceneObject().SetActive(SystemInfo::Current().platform == HostPlatform::IOS);
    if (m_loginFeedbackRoutine)
        return; // The player is in already, and is being greeted.
    // Cached credentials alone are not enough: the status must still be pending. While a cached
    // google login runs, the Google sprite and the progress text appear; once it has failed, the
    // player gets the Initial view with enabled buttons instead.
    if (m_authService->HasCachedCredentials() && m_authService->Status() == AuthStatus::AuthorizationPending) {
        ShowAuthProviderImage(m_authService->CachedAuthProviderId());
        SetState(State::LoginInProgress);
    } else if (m_authService->Status() == AuthStatus::Authorized) {
        SetState(State::LoginInProgress); // Signed in on the kids-account screen: the player record is on its way.
    } else {
        SetState(State::Initial);
    }
}

// Initial leaves m_statusText and m_notLoggedInGroup as they are, while LoginInProgress swaps the
// group for the text. Only TryLogin disables the buttons, so progress shown for a cached login
// does not touch them.
void AuthenticationViewController::SetState(State state)
{
    m_state = state;
    m_enlistGroup->SetActive(state == State::Initial);
    if (state == State::Initial) {
        SetButtonsInteractable(true);
    } else if (state == State::LoginInProgress) {
        m_statusText->GetSceneObject().SetActive(true);
        m_statusText->SetText(m_inProgressText);
        m_notLoggedInGroup->SetActive(false);
    }
}

void AuthenticationViewController::ShowAuthProviderImage(const std::string& authProviderId)
{
    if (!m_authProviderImage)
        return;
    Ref<Sprite> sprite;
    if (authProviderId == VXAuthenticationService::GOOGLE)
        sprite = m_googleSprite;
    else if (authProviderId == VXAuthenticationService::FACEBOOK)
        sprite = m_facebookSprite;
    else if (authProviderId == VXAuthenticationService::APPLE)
        sprite = m_appleSprite;
    // An id with no sprite, such as super_awesome, hides the image.
    m_authProviderImage->GetSceneObject().SetActive(sprite != nullptr);
    if (sprite)
        m_authProviderImage->SetSprite(sprite);
}

void AuthenticationViewController::SetButtonsInteractable(bool interactable)
{
    for (const Ref<UIButton>& button :
         {m_loginButton, m_loginWithAppleButton, m_loginWithFacebookButton, m_loginWithVeltrixKidsButton})
        button->SetInteractable(interactable);
}

void AuthenticationViewController::EnlistButtonTapped()
{
    m_enlistGroup->SetActive(false);
    m_notLoggedInGroup->SetActive(true);
}

void AuthenticationViewController::OnLoginButtonPressed()
{
    ShowAuthProviderImage(VXAuthenticationService::GOOGLE);
    TryLogin({this, [this] { m_authService->LoginWithGoogle(); }});
}

void AuthenticationViewController::OnLoginWithAppleButtonPressed()
{
    ShowAuthProviderImage(VXAuthenticationService::APPLE);
    TryLogin({this, [this] { m_authService->LoginWithApple(); }});
}

void AuthenticationViewController::OnLoginWithFacebookButtonPressed()
{
    ShowAuthProviderImage(VXAuthenticationService::FACEBOOK);
    TryLogin({this, [this] { m_authService->LoginWithFacebook(); }});
}

void AuthenticationViewController::OnLoginWithVeltrixKidsButtonPressed()
{
    // The login itself is left to the presented screen, so no service call is made here.
    TryLogin({this, [this] { m_uiWindow->Present<VeltrixKidsAuthenticationViewController>(true); }});
}

void AuthenticationViewController::TryLogin(Callback<> login)
{
    // The views change before login() because LoginWithGoogle, when its service is null, reaches
    // HandleLoginResult before it returns. Set afterwards, the progress view could cover a failure
    // that was already reported and leave the buttons disabled.
    SetButtonsInteractable(false);
    SetState(State::LoginInProgress);
    login();
}

void AuthenticationViewController::OnSignalFired(const AuthDidSucceedSignal&)
{
    // The greeting waits for LoginDidSucceedSignal, because it needs the player's e-mail address
    // and not just an authorised session.
    m_enlistGroup->SetActive(false);
}

void AuthenticationViewController::OnSignalFired(const AuthDidFailSignal& signal)
{
    // Undoes the progress view. m_enlistGroup is not shown again, so the player can choose another
    // source without repeating the enlist step.
    SetButtonsInteractable(true);
    m_statusText->GetSceneObject().SetActive(false);
    m_notLoggedInGroup->SetActive(true);
    m_signalBus->Fire(
        ShowUIToastSignal{fmt::format("Failed to Login: {}", EnumName(signal.Status)), UIToastType::Error, false});
}

void AuthenticationViewController::OnSignalFired(const LoginDidSucceedSignal&)
{
    // The e-mail address is shown to the player, never written to the log.
    LogInfo("Login Succeeded:");
    LogInfo("{}", m_authService->CachedAuthProviderId());
    m_statusText->GetSceneObject().SetActive(true);
    m_statusText->SetText("Welcome\r\n" + m_player->UserEmail());
    // The handle is kept after the routine ends, so a repeated signal rewrites the text but does
    // not call FinishLoginFeedback a second time.
    if (!m_loginFeedbackRoutine)
        m_loginFeedbackRoutine = StartRoutine(ShowLoginFeedback());
}

// Checks once a frame, so the wait ends on the first frame at or past the limit: with the default
// of 2 and a start at 10.0, that is the first reading of 12.0 or more. A limit of zero or less
// finishes without waiting.
Routine AuthenticationViewController::ShowLoginFeedback()
{
    const float start = Time::UnscaledNow();
    while (Time::UnscaledNow() - start < m_loginFeedbackDisplayTimeSeconds)
        co_await NextFrame();
    m_bootstrapper->FinishLoginFeedback();
}

} // namespace Tavro
