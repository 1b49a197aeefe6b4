#pragma once

#include "core/api/rpc/IGlobalConnectivityMonitorSettings.h"
#include "protocol/Protos.h"
#include "protocol/settings/GlobalSettings.h"

namespace Tavro {

/// The section as the settings service fills it. A value that is not positive leaves the one in force.
class GlobalConnectivityMonitorSettings final : public IGlobalConnectivityMonitorSettings {
public:
    int32_t WarnThresholdMs() const override { return m_warnThresholdMs; }
    int32_t ErrorThresholdMs() const override { return m_errorThresholdMs; }

    void Update(const Protos::Settings::ConnectivitySettingsProto& proto)
    {
        if (proto.ConnectivityWarnThresholdMs > 0)
            m_warnThresholdMs = proto.ConnectivityWarnThresholdMs;
        if (proto.ConnectivityErrorThresholdMs > 0)
            m_errorThresholdMs = proto.ConnectivityErrorThresholdMs;
    }

private:
    int32_t m_warnThresholdMs = 900;
    int32_t m_errorThresholdMs = 5000;
};

} // namespace Tavro
