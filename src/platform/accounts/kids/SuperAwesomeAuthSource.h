#pragma once

#include "engine/base/Json.h"
#include "engine/ports/Web.h"
#include "platform/accounts/auth/IAuthProvider.h"
#include "platform/accounts/kids/SuperAwesomeFailureReason.h"

namespace Veltrix::Platform::Auth {

struct SuperAwesomeParsedToken;

class ISuperAwesomeAuthSource : public virtual Object {
public:
    virtual SuperAwesomeFailureReason LastFailureReason() const = 0;
    virtual bool IsMinor() const = 0;
    virtual void Login(std::string username, std::string password, std::vector<std::string> requiredPermissions,
                       Callback<void(bool)> resultCallback) = 0;
};

/// Gets and keeps an access token of the kids-account service, activating the account for the game where needed.
class SuperAwesomeAuthSource : public ISuperAwesomeAuthSource, public IAuthSource {
public:
    static constexpr const char* ID = "super_awesome";

    /// The record in the credential cache.
    struct Credentials {
        /// An empty record unless the text is one of the current format.
        static Credentials FromJson(std::string_view text);
        std::string ToJson() const;

        std::string Username;
        std::string Password;
        std::string AccessToken;
        DateTime ExpirationTime;
        bool IsMinor = false;
    };

    /// What a token request answers.
    struct AccessTokenResponse {
        std::string accessToken;
        int expiresInSeconds = 0;
    };

    /// The token of a token request's reply. Throws Error when it holds none.
    static AccessTokenResponse TokenOf(const Json& reply);
    /// The code of an authorisation's reply. Throws Error when the reply lacks it or its address.
    static std::string AuthorizationCodeOf(const Json& reply);

    SuperAwesomeAuthSource(std::string clientId, std::string clientSecret, int webRequestTimeoutMs);

    SuperAwesomeFailureReason LastFailureReason() const override { return m_lastFailureReason; }
    bool IsMinor() const override { return m_stored.IsMinor; }
    void Login(std::string username, std::string password, std::vector<std::string> requiredPermissions,
               Callback<void(bool)> resultCallback) override;

    std::string AuthenticationProviderId() const override { return ID; }
    std::string AccountName() const override { return ""; }
    void GetCredentials(CredentialsCallback callback) override;
    void ClearCredentials() override;

private:
    /// Whose Basic credential a token request carries.
    enum class Client { Game, Second };

    Task<> RunTokenRoutine(Credentials record, CredentialsCallback callback);
    // These fail by throwing an Error.
    Task<Credentials> SignIn(Credentials record);
    Task<AccessTokenResponse> RequestPasswordToken(Credentials record, Client client);
    Task<AccessTokenResponse> RequestToken(WebFields grant, Client client);
    Task<AccessTokenResponse> Authorize(std::string accessToken, Credentials record);
    Task<AccessTokenResponse> ActivateUser(std::string accessToken, Credentials record);
    Task<WebResponse> Send(WebRequest request, std::string authorization);
    Json ReadReply(const WebResponse& response);

    /// Fills the record from a reply that passes; else sets the failure reason.
    bool Validate(const AccessTokenResponse& reply, Credentials& record);
    std::optional<SuperAwesomeParsedToken> ParseClaims(std::string_view accessToken);
    std::string RedirectUrl() const;
    [[noreturn]] void FailWithReason() const;

    const std::string m_clientId;
    const std::string m_clientSecret;
    const int m_webRequestTimeoutMs;
    Credentials m_stored;
    std::vector<std::string> m_requiredPermissions;
    SuperAwesomeFailureReason m_lastFailureReason = SuperAwesomeFailureReason::Unknown;
};

} // namespace Veltrix::Platform::Auth
