#pragma once

#include "core/api/support/IHelpshiftSdk.h"

namespace Sandbox {

/// A player-support SDK that notes its calls.
class DeviceSupportSdk final : public Tavro::IHelpshiftSdk {
public:
    /// Oldest first, each as its name and arguments: "Login 17 ada@example.com".
    const std::vector<std::string>& Calls() const { return m_calls; }

    void Install(std::string_view apiKey, std::string_view domainName, std::string_view appId,
                 const Json& configuration) override;
    void RegisterDelegates() override { m_calls.emplace_back("RegisterDelegates"); }
    void SetTheme(const std::optional<std::string>& themeName) override;
    void RegisterDeviceToken(std::string_view token) override;
    void Login(const User& user) override;
    void ShowFaqs(const Json& configuration) override;
    void OnApplicationQuit() override { m_calls.emplace_back("OnApplicationQuit"); }

private:
    std::vector<std::string> m_calls;
};

} // namespace Sandbox
