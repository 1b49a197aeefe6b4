#pragma once

#include "engine/base/DateTime.h"
#include "platform/accounts/signin/TokenAuthSource.h"

namespace Veltrix::Platform::Auth {

/// Hands over the access token that the Facebook SDK holds.
class FacebookAuthSource final : public TokenAuthSource {
public:
    static constexpr const char* ID = "facebook";
    static constexpr Duration REFRESH_TIME_SLOP = Duration::FromMinutes(5);

    std::string AuthenticationProviderId() const override { return ID; }
    std::string AccountName() const override { return ""; }
    void ClearCredentials() override;

    bool IsTokenValid() const override;
    std::optional<Protocol::AnyMessage> CurrentToken() const override;
    bool WasCanceled(std::string_view message) const override;

private:
    Task<> LoginSequence() override;
    Task<> Refresh() override;
};

} // namespace Veltrix::Platform::Auth
