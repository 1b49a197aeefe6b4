#pragma once

#include "protocol/Protos.h"
#include "protocol/settings/GlobalSettings.h"
#include "social/api/settings/IGlobalTollakSettings.h"

namespace Tavro {

/// The section as the settings service fills it.
class GlobalTollakSettings final : public IGlobalTollakSettings {
public:
    const std::string& FrontendUrl() const override { return m_frontendUrl; }
    const std::string& BackendUrl() const override { return m_backendUrl; }
    const std::string& ClientId() const override { return m_clientId; }

    void Update(const Protos::Settings::TollakSettingsProto& proto)
    {
        m_frontendUrl = proto.FrontendUrl;
        m_backendUrl = proto.BackendUrl;
        m_clientId = proto.ClientId;
    }

private:
    std::string m_frontendUrl;
    std::string m_backendUrl;
    std::string m_clientId;
};

} // namespace Tavro
