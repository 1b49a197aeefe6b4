#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "platform/accounts/signin/IGoogleSignIn.h"
#include "platform/accounts/signin/TokenAuthSource.h"

namespace Veltrix::Platform::Auth {

/// Holds a Google identity token. None is ever stored: a new source signs in silently when it is first asked.
class GoogleAuthSource final : public TokenAuthSource {
public:
    static constexpr const char* ID = "google";
    static constexpr Duration REFRESH_TIME_SLOP = Duration::FromMinutes(5);

    enum class FailureReason { Unknown, Canceled };

    explicit GoogleAuthSource(std::string clientId);
    /// The identity token of an OAuth token reply. Throws Error when it holds none.
    static std::string IdTokenOf(std::string_view reply);

    FailureReason LastFailureReason() const { return m_lastFailureReason; }

    std::string AuthenticationProviderId() const override { return ID; }
    std::string AccountName() const override { return m_user.email; }
    void ClearCredentials() override;

    bool IsTokenValid() const override;
    std::optional<Protocol::AnyMessage> CurrentToken() const override;
    bool WasCanceled(std::string_view) const override { return m_lastFailureReason == FailureReason::Canceled; }

private:
    Task<> LoginSequence() override;
    Task<> Refresh() override;
    /// False if the SDK's task is faulted.
    Task<bool> TakeUser(Task<IGoogleSignIn::User> signIn);
    Task<> GetTokenForEditor();

    FailureReason m_lastFailureReason = FailureReason::Unknown;
    Json m_veltrixRcContents;
    IGoogleSignIn::User m_user;
};

} // namespace Veltrix::Platform::Auth
