#pragma once

#include "protocol/Protos.h"
#include "protocol/settings/ClientGameMasterTemplates.h"
#include "telemetry/api/ITelemetryTemplate.h"

namespace Tavro {

/// The telemetry template, as the template service fills it.
class TelemetryTemplate final : public ITelemetryTemplate {
public:
    Duration StatusHeartbeatInterval() const override { return m_statusHeartbeatInterval; }
    void Set(const Protos::Settings::TelemetryTemplateProto& proto)
    {
        m_statusHeartbeatInterval = Duration::FromMilliseconds(proto.HeartbeatMs);
    }

private:
    Duration m_statusHeartbeatInterval;
};

} // namespace Tavro
