/*
 * Simulates the sign-in screens of Google, Facebook and Apple, with the player's answer set in
 * advance or while the screen is open. All three wait in SignInScreen::Show and then act on the
 * answer. Google and Facebook keep their signed-in user in device storage, so a new object finds
 * it again, while the Apple page stores nothing and replies through a promise. Tokens are not
 * stored but built by Tokens::Make when asked for. The Facebook SDK must finish Initialize before
 * LogIn.
 */
#include "sandbox/device/accounts/SignInSdks.h"

#include "engine/ports/HostSettings.h"
#include "engine/runtime/Time.h"
#include "platform/accounts/auth/AuthSettings.h"
#include "sandbox/device/Device.h"
#include "sandbox/device/accounts/Tokens.h"

namespace Sandbox {

using namespace Veltrix::Platform::Auth;

namespace {

// The Google key holds the account's email as a string; the Facebook key holds an object with user
// and expiry.
constexpr std::string_view GOOGLE_ACCOUNT = "google.account";
constexpr std::string_view FACEBOOK_SESSION = "facebook.session";

const Device::Extension SIGN_IN([](Device& device) {
    device.Add<GoogleSignIn, IGoogleSignIn>(device.Storage());
    device.Add<FacebookSdk, IFacebookSdk>(device.Storage());
    device.Add<AppleSignInPage>();

    // What a phone would keep in its keystore.
    HostSettings::Set(AuthSettings::CACHE_KEY, Encoding::ToHex(AsBytes("SANDBOX-TEST-KEY-NOT-FOR-RELEASE")));
    HostSettings::Set(AuthSettings::CACHE_VECTOR, Encoding::ToHex(AsBytes("SANDBOX-TEST-IV!")));
});

} // namespace

// Waits at least one frame even when the answer is already set, so a caller never gets it
// synchronously. The count rises before the wait, which lets a run see that the screen is open
// while the answer is None. The answer is not reset and serves the next screen too.
Task<SignInScreen::Answer> SignInScreen::Show()
{
    ++timesShown;
    do
        co_await NextFrame();
    while (answer == Answer::None);
    co_return answer;
}

GoogleSignIn::GoogleSignIn(DeviceStorage& storage)
    : m_storage(storage)
{
}

bool GoogleSignIn::IsSignedIn() const
{
    return m_storage.Get(GOOGLE_ACCOUNT).IsString();
}

Task<IGoogleSignIn::User> GoogleSignIn::SignIn()
{
    const Answer given = co_await Show();
    // Cancelling has its own exception type, so a caller can tell it from a failure. Both leave
    // storage as it was.
    if (given == Answer::Cancel)
        throw CancelledError("The sign-in was cancelled");
    if (given == Answer::Fail)
        throw Error("The sign-in failed");
    // Must come before SignedInUser, which reads the account back from storage.
    m_storage.Set(GOOGLE_ACCOUNT, user);
    co_return SignedInUser();
}

// Shows no screen and ignores the prepared answer: the stored account alone decides.
Task<IGoogleSignIn::User> GoogleSignIn::SignInSilently()
{
    co_await NextFrame();
    if (!IsSignedIn())
        throw Error("A sign-in is required");
    co_return SignedInUser();
}

void GoogleSignIn::SignOut()
{
    m_storage.Set(GOOGLE_ACCOUNT, {});
}

// Fills in what Configure asked for and leaves the rest as empty strings. Each call makes a new
// token that expires tokenLife from now, with the web client id as its audience.
IGoogleSignIn::User GoogleSignIn::SignedInUser() const
{
    const std::string email = m_storage.Get(GOOGLE_ACCOUNT).AsString();
    const Json claims = Json::Members{{"aud", m_configuration.webClientId}};
    return {m_configuration.requestsEmail ? email : "",
            m_configuration.requestsIdToken ? Tokens::Make(email, Time::UtcNow() + tokenLife, claims) : ""};
}

FacebookSdk::FacebookSdk(DeviceStorage& storage)
    : m_storage(storage)
{
}

// The flag is set one frame later, so a LogIn that does not await this throws, and CurrentToken
// stays empty until then.
Task<> FacebookSdk::Initialize()
{
    co_await NextFrame();
    m_isInitialized = true;
}

Task<IFacebookSdk::Result> FacebookSdk::LogIn(std::vector<std::string>)
{
    if (!m_isInitialized)
        throw InvalidOperationError("The SDK is not initialised");
    const Answer given = co_await Show();
    if (given == Answer::Accept)
        Issue(user);
    // Accept gives no cancellation and no error, Cancel gives true and no error, Fail gives false
    // and a message. Cancel and Fail keep a session that was already stored.
    co_return Result{given == Answer::Cancel, given == Answer::Fail ? "The login failed" : ""};
}

void FacebookSdk::LogOut()
{
    m_storage.Set(FACEBOOK_SESSION, {});
}

// No screen opens, but a prepared answer of Fail makes the refresh fail too. The new expiry goes
// to the stored user, so changing the user field does not switch accounts here.
Task<IFacebookSdk::Result> FacebookSdk::RefreshToken()
{
    co_await NextFrame();
    if (!IsLoggedIn() || answer == Answer::Fail)
        co_return Result{.error = "The token can't be refreshed"};
    Issue(m_storage.Get(FACEBOOK_SESSION)["user"].AsString());
    co_return Result();
}

// Rebuilt from the stored user and expiry, so repeated calls describe the same session. The expiry
// is handed out with the token and not compared with the clock.
std::optional<IFacebookSdk::AccessToken> FacebookSdk::CurrentToken() const
{
    const Json session = m_storage.Get(FACEBOOK_SESSION);
    if (!m_isInitialized || session.IsNull())
        return std::nullopt;
    const auto expiry = DateTime::FromUnixSeconds(session["expiry"].AsInteger());
    return AccessToken{Tokens::Make(session["user"].AsString(), expiry), expiry};
}

// The expiry is kept in whole Unix seconds: a one-hour token issued at second 1000 is stored as
// 4600.
void FacebookSdk::Issue(const std::string& subject)
{
    m_storage.Set(FACEBOOK_SESSION,
                  Json::Members{{"user", subject}, {"expiry", (Time::UtcNow() + tokenLife).ToUnixSeconds()}});
}

// Cancel completes the promise with an error field in the response text, as a page's redirect
// would; Fail alone rejects it. The address is kept before the wait, so a run can read it while
// the page is open.
Task<> AppleSignInPage::Open(std::string address, Veltrix::Promises::Promise<std::string> response)
{
    lastAddress = std::move(address);
    const Answer given = co_await Show();
    if (given == Answer::Accept)
        response.Complete("code=test&id_token=" + Tokens::Make(user, Time::UtcNow() + tokenLife));
    else if (given == Answer::Cancel)
        response.Complete("error=user_cancelled_authorize");
    else
        response.Error("The page did not load");
}

} // namespace Sandbox
