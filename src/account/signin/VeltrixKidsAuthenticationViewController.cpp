/*
 * Signs a child in with a user name and password, and shows the service's registration and
 * password-reset pages in an embedded web view. ViewWillLoad wires up the buttons and text fields
 * and prepares the web view, which the page handlers and CloseOpenPanel then use; ViewWillUnload
 * takes the handlers off again. The login itself runs in m_authService and its call gives nothing
 * back here: the screen closes when AuthDidSucceedSignal arrives.
 */
#include "account/signin/VeltrixKidsAuthenticationViewController.h"

#include "account/api/signin/IAuthenticationService.h"
#include "account/signin/WebViewObject.h"
#include "core/api/plugin/PluginSingleton.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Text.h"
#include "engine/ports/HostSettings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/TextField.h"
#include "platform/accounts/kids/SuperAwesomeUtil.h"
#include "ui/controls/UIButton.h"

namespace Tavro {

namespace Auth = Veltrix::Platform::Auth;

// Sent with the login and put into the registration address alike, so a change here reaches both.
// The password-reset address does without it.
const std::vector<std::string> VeltrixKidsAuthenticationViewController::REQUIRED_PERMISSIONS{"Location"};

namespace {

Callback<void(const std::string&)> LogLine(const Object& owner, std::string_view name)
{
    // The lambda keeps only a view of the name, so the characters must outlive the web view's
    // callbacks. The string literals passed in ViewWillLoad do, as they last for the whole run.
    return {&owner, [name](const std::string& message) { LogError("{}[{}]", name, message); }};
}

// The client the kids account signs in with, so that a child registers under the same one.
std::string ClientId()
{
    // A missing setting is no error here: the page address is built all the same.
    return HostSettings::Find(PluginSingleton::SUPER_AWESOME_CLIENT_ID_SETTING).value_or("");
}

} // namespace

void VeltrixKidsAuthenticationViewController::Describe(TypeBuilder<VeltrixKidsAuthenticationViewController>& type)
{
    type.Field<&VeltrixKidsAuthenticationViewController::m_usernameInputField>()
        .Field<&VeltrixKidsAuthenticationViewController::m_passwordInputField>()
        .Field<&VeltrixKidsAuthenticationViewController::m_loginButton>()
        .Field<&VeltrixKidsAuthenticationViewController::m_newUserButton>()
        .Field<&VeltrixKidsAuthenticationViewController::m_forgotPasswordButton>()
        .Field<&VeltrixKidsAuthenticationViewController::m_superAwesomeRegisterUrl>()
        .Field<&VeltrixKidsAuthenticationViewController::m_superAwesomeForgotPasswordUrl>()
        .Inject(&VeltrixKidsAuthenticationViewController::m_authService);
}

void VeltrixKidsAuthenticationViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    // A control that gets a handler in this method also needs a place in the lists of
    // ViewWillUnload.
    m_loginButton->OnTap() += {this, &VeltrixKidsAuthenticationViewController::OnLoginWithVeltrixKidsButtonPressed};
    m_newUserButton->OnTap() += {this, &VeltrixKidsAuthenticationViewController::OnNewUserButtonPressed};
    m_forgotPasswordButton->OnTap() += {this, &VeltrixKidsAuthenticationViewController::OnForgotPasswordButtonPressed};
    // Enter goes on from the user name to the password, and logs in from there, as on any login form.
    m_usernameInputField->Submitted += {this, [this](const std::string&) { m_passwordInputField->Focus(); }};
    m_passwordInputField->Submitted += {this, [this](const std::string&) { OnLoginWithVeltrixKidsButtonPressed(); }};

    // A web view component already on the scene object is used again, so loading the view twice
    // adds no second one.
    m_webViewObject = GetSceneObject().GetOrAddComponent<WebViewObject>();
    // The five web view events only write a log line; none of them changes this screen.
    m_webViewObject->Init(false, "",
                          {.OnJavaScriptMessage = LogLine(*this, "CallFromJS"),
                           .OnError = LogLine(*this, "CallOnError"),
                           .OnLoaded = LogLine(*this, "CallOnLoaded"),
                           .OnStarted = LogLine(*this, "CallOnStarted"),
                           .OnHooked = LogLine(*this, "CallOnHooked")});
}

void VeltrixKidsAuthenticationViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    for (const Ref<UIButton>& button : {m_loginButton, m_newUserButton, m_forgotPasswordButton}) {
        if (button)
            button->OnTap().RemoveAllOf(*this);
    }
    // RemoveAllOf goes by owner, so the lambdas added to the fields need no handle kept for their
    // removal.
    for (const Ref<TextField>& field : {m_usernameInputField, m_passwordInputField}) {
        if (field)
            field->Submitted.RemoveAllOf(*this);
    }
}

void VeltrixKidsAuthenticationViewController::OnLoginWithVeltrixKidsButtonPressed()
{
    // Blanks around both entries are dropped, so " kid7 " is sent as "kid7". Enter in the password
    // field comes here as well as the button.
    m_authService->LoginWithSuperAwesome(Text::Trim(m_usernameInputField->GetText()),
                                         Text::Trim(m_passwordInputField->GetText()), REQUIRED_PERMISSIONS);
}

void VeltrixKidsAuthenticationViewController::OnNewUserButtonPressed()
{
    // The member holds a text id, which Localized turns into the address, so the page can differ
    // by language.
    ShowPage(Auth::SuperAwesomeUtil::GetRegistrationUrl(
        Localized(m_superAwesomeRegisterUrl), {.ClientId = ClientId(), .RequiredPermissions = REQUIRED_PERMISSIONS}));
}

void VeltrixKidsAuthenticationViewController::OnForgotPasswordButtonPressed()
{
    ShowPage(Auth::SuperAwesomeUtil::GetForgotPasswordUrl(Localized(m_superAwesomeForgotPasswordUrl),
                                                          {.ClientId = ClientId()}));
}

void VeltrixKidsAuthenticationViewController::ShowPage(const std::string& url)
{
    // On a device without a web view both calls do nothing, and the login stays as it is.
    m_webViewObject->LoadURL(url);
    m_webViewObject->SetVisibility(true);
}

bool VeltrixKidsAuthenticationViewController::CloseOpenPanel()
{
    // The component is null until ViewWillLoad has run, and GetVisibility is false where the
    // device has no web view. In both cases the base class decides.
    if (!m_webViewObject || !m_webViewObject->GetVisibility())
        return UIViewController::CloseOpenPanel();
    // Only the page is hidden and the base class is not asked, so the login under it stays open.
    m_webViewObject->SetVisibility(false);
    return true;
}

void VeltrixKidsAuthenticationViewController::OnSignalFired(const AuthDidSucceedSignal&)
{
    Dismiss();
}

} // namespace Tavro
