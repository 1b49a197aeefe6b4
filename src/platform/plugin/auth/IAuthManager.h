#pragma once

#include "engine/base/Bytes.h"
#include "engine/object/SharedEvent.h"
#include "platform/plugin/native/NativeRecords.h"

#include <optional>
#include <string>

namespace Veltrix::Quarnix {

enum class AuthEvent {
    Undefined,
    Unauthorized,
    DeviceIncompatible,
    AuthorizationPending,
    Authorized,
    UserNotFound,
    AccessDenied,
    AccessSuspended,
    SessionStarted,
    SessionStopped,
};

/// Takes an encoded token message, or nothing when no token can be had. It may be called on any thread.
using CredentialsCallback = Callback<void(std::optional<Bytes>)>;

/// Where a session gets the player's credentials from.
class IAuthSource : public virtual Object {
public:
    virtual std::string AuthenticationProviderId() const = 0;
    virtual std::string AccountName() const = 0;
    virtual void GetCredentials(CredentialsCallback credentialsCallback) = 0;
    virtual void ClearCredentials() = 0;
};

class SessionOptions {
public:
    void SetPreventAccountCreation(bool prevent) { m_data.preventAccountCreation = prevent; }
    const SessionOptionsData& Data() const { return m_data; }

private:
    SessionOptionsData m_data;
};

/// Starts and stops the session under which the native plugin talks to the server.
class IAuthManager : public virtual Object {
public:
    /// Empty outside a session.
    virtual const std::string& ServerHostPort() const = 0;
    /// Raised from the task queue, never inside the call that causes the event.
    virtual SharedEvent<AuthEvent>& AuthEvents() = 0;
    virtual void StartSession(std::optional<std::string> serverHostPort, std::shared_ptr<IAuthSource> authSource,
                              const SessionOptions& sessionOptions = {}) = 0;
    virtual void StopSession() = 0;
};

} // namespace Veltrix::Quarnix
