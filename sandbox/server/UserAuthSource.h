/*
 * Signs a user in by name alone: the credentials are a token whose text is the user's name, handed
 * to the callback before GetCredentials returns.
 */
#pragma once

#include "platform/plugin/auth/IAuthManager.h"
#include "sandbox/server/Wire.h"

namespace Sandbox {

/// Credentials that the sandbox's server takes for those of the named user.
class UserAuthSource final : public Quarnix::IAuthSource {
public:
    static constexpr const char* PROVIDER = "test";

    explicit UserAuthSource(std::string user)
        : m_user(std::move(user))
    {
    }

    std::string AuthenticationProviderId() const override { return PROVIDER; }
    std::string AccountName() const override { return m_user; }
    void GetCredentials(Quarnix::CredentialsCallback callback) override
    {
        callback(Wire::Token{.Text = m_user}.ToBytes());
    }
    // Empties the account name as well, since both come from the same string.
    void ClearCredentials() override { m_user.clear(); }

private:
    std::string m_user;
};

} // namespace Sandbox
