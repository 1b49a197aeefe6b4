#pragma once

#include "platform/accounts/auth/IAuthProvider.h"
#include "protocol/runtime/AnyMessage.h"

namespace Veltrix::Platform::Auth {

/// What the Google, Facebook and Apple sources share: a token that is refreshed when a session finds it stale.
class TokenAuthSource : public IAuthSource {
public:
    /// Tells the callback of success, or of the failure's text.
    Task<> Login(Callback<void(bool, std::string)> resultCallback);
    /// Always answers through the main thread's queue.
    void GetCredentials(CredentialsCallback callback) override { Answer(std::move(callback)); }

    virtual bool IsTokenValid() const = 0;
    virtual std::optional<Protocol::AnyMessage> CurrentToken() const = 0;
    /// Whether the last login, which failed with this text, was given up by the user.
    virtual bool WasCanceled(std::string_view message) const = 0;

protected:
    /// Both fail by throwing an Error.
    virtual Task<> LoginSequence() = 0;
    virtual Task<> Refresh() = 0;

private:
    Task<> Answer(CredentialsCallback callback);
};

/// A provider's interactive login: clears the source and signs it in. A failure is logged after the prefix.
Task<AuthProviderLoginResult> LoginAfresh(std::shared_ptr<TokenAuthSource> source, std::string warningPrefix);

} // namespace Veltrix::Platform::Auth
