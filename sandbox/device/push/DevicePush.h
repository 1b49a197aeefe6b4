#pragma once

#include "sandbox/device/JavaClasses.h"

namespace Sandbox {

/// The phone's push manager. The token arrives a frame after it is first asked for, as from a back end.
class DevicePush final : public virtual Object {
public:
    explicit DevicePush(JavaClasses& java);

    const std::optional<std::string>& Token() const { return m_token; }
    /// Replaces the token and tells the client.
    void IssueToken();

private:
    std::optional<std::string> GetToken(JavaObject handler);

    std::optional<std::string> m_token;
    JavaObject m_handler;
    int m_tokensIssued = 0;
};

} // namespace Sandbox
