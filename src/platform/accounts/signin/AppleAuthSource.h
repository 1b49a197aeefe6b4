#pragma once

#include "platform/accounts/signin/ParsedIdToken.h"
#include "platform/accounts/signin/TokenAuthSource.h"

namespace Veltrix::Platform::Auth {

/// Shows the sign-in page at the address, and completes the promise with the form that the page posts.
using GetAppleTokenFromWeb = Callback<void(const std::string& address, Promise<std::string> response)>;

/// Holds an Apple identity token, which comes from a web page and is kept in the credential cache.
class AppleAuthSource final : public TokenAuthSource {
public:
    static constexpr const char* ID = "apple";
    static constexpr Duration REFRESH_TIME_SLOP = Duration::FromMinutes(2);

    enum class FailureReason { Unknown = 1000, Canceled, InvalidResponse, NotHandled, Failed };

    AppleAuthSource(std::string webClientId, GetAppleTokenFromWeb getAppleTokenFromWeb);

    /// The first "id_token" of the form text, not URL-decoded.
    static std::optional<std::string> IdTokenOf(std::string_view response);

    FailureReason LastFailureReason() const { return m_lastFailureReason; }

    std::string AuthenticationProviderId() const override { return ID; }
    std::string AccountName() const override { return ""; }
    void ClearCredentials() override;

    bool IsTokenValid() const override { return m_parsedAppleIdToken && m_parsedAppleIdToken->IsValid(); }
    std::optional<Protocol::AnyMessage> CurrentToken() const override;
    bool WasCanceled(std::string_view) const override { return m_lastFailureReason == FailureReason::Canceled; }

private:
    Task<> LoginSequence() override;
    Task<> Refresh() override;
    std::string SignInAddress() const;
    Task<std::string> AskTheWeb() const;

    const std::string m_webClientId;
    const GetAppleTokenFromWeb m_getAppleTokenFromWebMethod;
    FailureReason m_lastFailureReason = FailureReason::Unknown;
    std::string m_idToken;
    std::optional<ParsedAppleIdToken> m_parsedAppleIdToken;
};

} // namespace Veltrix::Platform::Auth
