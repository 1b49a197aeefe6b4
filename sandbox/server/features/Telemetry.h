#pragma once

#include "protocol/platform/ClientTelemetryPlatform.h"
#include "protocol/platform/ClientTelemetrySettings.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Sandbox {

/// What the server holds of telemetry: `server.State<TelemetryState>()`.
struct TelemetryState {
    using Settings = Veltrix::Platform::Analytics::Telemetry::ClientTelemetryClientSettingsProto;
    using Batch = Veltrix::Platform::Analytics::Telemetry::ClientTelemetryBatchProto;

    TelemetryState();

    /// Served to every account; an empty id of either marketing service becomes one made from the account's id.
    Settings settings;
    /// The accounts that opted out of the attribution or the messaging service.
    std::set<std::string> uaOptedOut;
    std::set<std::string> pandexOptedOut;

    /// The uploaded batches of each account, in the order of arrival.
    std::map<std::string, std::vector<Batch>> batches;
    /// The pre-login ids each account joined.
    std::map<std::string, std::vector<std::string>> joinedPreLoginIds;

    /// The record ids of one account, and how often each arrived.
    std::map<std::string, int> RecordIds(const std::string& accountId) const;
};

} // namespace Sandbox
