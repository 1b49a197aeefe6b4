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
    using Scope = Batch::Types::TelemetryScopeId;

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

    /// The events of one account's batches of one scope, in the order of arrival, decoded as that scope's union.
    template <class Union>
    std::vector<Union> Uploaded(const std::string& accountId, Scope scope) const
    {
        std::vector<Union> events;
        if (const auto found = batches.find(accountId); found != batches.end()) {
            for (const Batch& batch : found->second) {
                if (batch.TelemetryScopeId != scope)
                    continue;
                for (const auto& record : batch.Events)
                    events.push_back(Union::Parse(record.EncodedMessage));
            }
        }
        return events;
    }
};

} // namespace Sandbox
