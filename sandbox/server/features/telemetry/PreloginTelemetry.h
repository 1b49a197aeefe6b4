#pragma once

#include "protocol/platform/ClientTelemetryPlatform.h"

#include <vector>

namespace Sandbox {

/// What the server received before login: `server.State<PreloginTelemetryState>()`.
struct PreloginTelemetryState {
    /// Where the client posts its batches before login.
    static constexpr const char* PATH = "/prelogin/post";

    using Batch = Veltrix::Platform::Analytics::Telemetry::ClientTelemetryBatchProto;
    using Status = Veltrix::Platform::Analytics::Telemetry::ClientTelemetryResponseProto::Types::Status;

    /// In the order of arrival, also those it refused.
    std::vector<Batch> batches;
    /// The answer to every batch.
    Status replyStatus = Status::SUCCESS;
    /// The answer lists a retryable failure for each record, naming it and its event's type: the fullest honest one.
    bool listsEveryRecord = false;
    /// Made-up failures that the answer lists besides: many make a reply bomb.
    size_t extraResults = 0;

    /// The pre-login user ids of the records of one scope, in the order of arrival.
    std::vector<std::string> PreLoginUserIds(Batch::Types::TelemetryScopeId scope) const;
    size_t EventCount() const;
};

} // namespace Sandbox
