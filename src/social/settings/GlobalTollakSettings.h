#pragma once

#include "protocol/Protos.h"
#include "protocol/settings/GlobalSettings.h"
#include "social/api/settings/IGlobalTollakSettings.h"

namespace Tavro {

/// The section as the settings service fills it.
class GlobalTollakSettings final : public IGlobalTollakSettings {
public:
    const std::string& FrontendUrl() const override { return m_frontendUrl; }
    void SetFrontendUrl(std::string frontendUrl) override { m_frontendUrl = std::move(frontendUrl); }
    const std::string& BackendUrl() const override { return m_backendUrl; }
    void SetBackendUrl(std::string backendUrl) override { m_backendUrl = std::move(backendUrl); }
    const std::string& ClientId() const override { return m_clientId; }
    void SetClientId(std::string clientId) override { m_clientId = std::move(clientId); }

    /// What the settings service does with each reply that carries the section.
    void Update(const Protos::Settings::TollakSettingsProto& proto)
    {
        SetFrontendUrl(proto.FrontendUrl);
        SetBackendUrl(proto.BackendUrl);
        SetClientId(proto.ClientId);
    }

private:
    std::string m_frontendUrl;
    std::string m_backendUrl;
    std::string m_clientId;
};

} // namespace Tavro
