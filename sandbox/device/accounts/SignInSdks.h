#pragma once

#include "foundation/callback_promises/Promise.h"
#include "platform/accounts/signin/IFacebookSdk.h"
#include "platform/accounts/signin/IGoogleSignIn.h"

namespace Sandbox {

class DeviceStorage;

/// A provider's sign-in screen, and the player in front of it.
class SignInScreen : public virtual Object {
public:
    enum class Answer {
        Accept,
        Cancel,
        Fail,
        None, ///< The screen stays open until another answer is set.
    };

    std::string user = "ada@example.test";
    Answer answer = Answer::Accept;
    Duration tokenLife = Duration::FromHours(1);
    int timesShown = 0;

protected:
    Task<Answer> Show();
};

/// The Google sign-in SDK. Its account stays signed in between runs.
class GoogleSignIn final : public SignInScreen, public Veltrix::Platform::Auth::IGoogleSignIn {
public:
    explicit GoogleSignIn(DeviceStorage& storage);

    bool IsSignedIn() const;

    void Configure(const Configuration& configuration) override { m_configuration = configuration; }
    Task<User> SignIn() override;
    Task<User> SignInSilently() override;
    void SignOut() override;

private:
    User SignedInUser() const;

    DeviceStorage& m_storage;
    Configuration m_configuration;
};

/// The Facebook SDK. Its token lasts between runs, and can be read once it is initialised.
class FacebookSdk final : public SignInScreen, public Veltrix::Platform::Auth::IFacebookSdk {
public:
    explicit FacebookSdk(DeviceStorage& storage);

    bool IsInitialized() const override { return m_isInitialized; }
    Task<> Initialize() override;
    Task<Result> LogIn(std::vector<std::string> readPermissions) override;
    bool IsLoggedIn() const override { return CurrentToken().has_value(); }
    void LogOut() override;
    Task<Result> RefreshToken() override;
    std::optional<AccessToken> CurrentToken() const override;

private:
    void Issue(const std::string& subject);

    DeviceStorage& m_storage;
    bool m_isInitialized = false;
};

/// Apple's sign-in page, for a caller that has a method to show one.
class AppleSignInPage final : public SignInScreen {
public:
    Task<> Open(std::string address, Veltrix::Promises::Promise<std::string> response);

    std::string lastAddress;
};

} // namespace Sandbox
