#pragma once

#include "signals/ISignalListener.h"
#include "signals/PlayerSignals.h"
#include "ui/screens/UIViewController.h"

namespace Engine {
class TextField;
}

namespace Tavro {

class IAuthenticationService;
class UIButton;
class WebViewObject;

/// The kids-account login: user name and password, and the service's own pages to register or to reset a password.
class VeltrixKidsAuthenticationViewController final : public UIViewController,
                                                      public ISignalListener<AuthDidSucceedSignal> {
public:
    static const std::vector<std::string> REQUIRED_PERMISSIONS;

    static void Describe(TypeBuilder<VeltrixKidsAuthenticationViewController>& type);

    void OnSignalFired(const AuthDidSucceedSignal& signal) override;

    void OnLoginWithVeltrixKidsButtonPressed();
    void OnNewUserButtonPressed();
    void OnForgotPasswordButtonPressed();
    /// The back key closes the service's page, back to the login.
    bool CloseOpenPanel() override;

private:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override {}

    void ShowPage(const std::string& url);

    Ref<IAuthenticationService> m_authService;
    Ref<TextField> m_usernameInputField;
    Ref<TextField> m_passwordInputField;
    Ref<UIButton> m_loginButton;
    Ref<UIButton> m_newUserButton;
    Ref<UIButton> m_forgotPasswordButton;
    std::string m_superAwesomeRegisterUrl = "ID_URL_SUPERAWESOME_REGISTER";
    std::string m_superAwesomeForgotPasswordUrl = "ID_URL_SUPERAWESOME_FORGOT_PASSWORD";
    Ref<WebViewObject> m_webViewObject;
};

} // namespace Tavro
