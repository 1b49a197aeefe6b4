#pragma once

#include "engine/base/Enum.h"
#include "engine/object/Object.h"

#include <memory>

namespace Veltrix::Platform::Auth {
class ITokenProviderService;
}

namespace Tavro {

/// 1 to 7 are the numbers of the platform's session events.
enum class AuthStatus : int32_t {
    Undefined,
    Unauthorized,
    DeviceIncompatible,
    AuthorizationPending,
    Authorized,
    UserNotFound,
    AccessDenied,
    AccessSuspended,
    Cancelled,
};

/// The kind of account, as telemetry reports it.
enum class AuthProvider : int32_t { Undefined, Google, Apple, Facebook, SuperAwesome };

/// Signs the player in. The outcome comes as AuthDidSucceedSignal or AuthDidFailSignal.
class IAuthenticationService : public virtual Object {
public:
    /// Pending from the start, also before anyone has tried to sign in.
    virtual AuthStatus Status() const = 0;
    virtual bool HasCachedCredentials() const = 0;
    /// Whether anyone has ever signed in on this device.
    virtual bool FirstTimeAuthCompleted() const = 0;
    virtual std::string CachedAuthProviderId() const = 0;

    virtual void LoginWithGoogle() = 0;
    virtual void LoginWithApple() = 0;
    virtual void LoginWithFacebook() = 0;
    virtual void LoginWithSuperAwesome(const std::string& username, const std::string& password,
                                       const std::vector<std::string>& permissions) = 0;
    virtual void Logout() = 0;

    /// The sign-in sources' tokens, for the cross-game screens that link accounts; none before they are made.
    virtual const std::shared_ptr<Veltrix::Platform::Auth::ITokenProviderService>& TokenProviderService() const = 0;
};

} // namespace Tavro
