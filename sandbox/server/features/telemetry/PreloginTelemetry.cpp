/*
 * Takes the telemetry batches that a client posts before login and lets them be read back. Post
 * parses a body, builds the reply from the switches in PreloginTelemetryState and then appends the
 * batch to that same state. PreLoginUserIds and EventCount read the stored batches, whatever
 * answer those got.
 */
#include "sandbox/server/features/telemetry/PreloginTelemetry.h"

#include "protocol/telemetry/CorvaneClientPreloginTelemetry.h"
#include "sandbox/server/Server.h"

namespace Sandbox {

namespace {

using namespace Veltrix::Platform::Analytics::Telemetry;
using Scope = ClientTelemetryBatchProto::Types::TelemetryScopeId;

HttpReply Post(Server& server, const HttpRequest& request)
{
    // Parsed before the state is touched: a malformed body gets 400 and leaves no trace in
    // batches.
    ClientTelemetryBatchProto batch;
    try {
        batch = ClientTelemetryBatchProto::Parse(request.body);
    } catch (const FormatError&) {
        return HttpReply::Status(400);
    }
    const auto state = server.State<PreloginTelemetryState>();
    const auto rows = static_cast<int32_t>(batch.Events.size());
    // Only SUCCESS reports rows: a batch of 5 events gets 5 then and 0 with another status, though
    // it is stored either way.
    const bool isStored = state->replyStatus == PreloginTelemetryState::Status::SUCCESS;
    ClientTelemetryResponseProto reply{.Status = state->replyStatus, .RowsWritten = isStored ? rows : 0};
    using Result = ClientTelemetryRecordResult;
    const std::string typeName =
        batch.TelemetryScopeId == Scope::PRE_AGE_GATE ? "PreAgeGateTrackingPandexproto" : "PreLoginTrackingPandexproto";
    if (state->listsEveryRecord)
        for (const ClientTelemetryRecordProto& record : batch.Events)
            reply.RetryableFailures.push_back({.RecordId = record.RecordId,
                                               .Status = Result::Types::Status::ERROR_EVENT_TELEMETRY_UNDEFINED,
                                               .TelemetryTypeName = typeName});
    // The index, padded with zeros to 26 digits, serves as the id, so these failures differ from
    // one another.
    for (size_t i = 0; i < state->extraResults; ++i)
        reply.RetryableFailures.push_back({.RecordId = fmt::format("{:026}", i),
                                           .Status = Result::Types::Status::ERROR_EVENT_TELEMETRY_UNDEFINED,
                                           .TelemetryTypeName = typeName});
    // Moved only here, as the loop above still reads the batch's records.
    state->batches.push_back(std::move(batch));
    return HttpReply::OfMessage(reply);
}

const Server::Feature PRELOGIN_TELEMETRY([](Server& server) {
    server.OnHttp("POST", PreloginTelemetryState::PATH, &Post);
});

// A message that does not parse gives an empty id instead of an error, so PreLoginUserIds keeps
// one entry for each record of the scope.
template <class Wrapper>
std::string PreLoginUserIdOf(const ClientTelemetryRecordProto& record)
{
    try {
        return Wrapper::Parse(record.EncodedMessage).CvPreLoginMetadata.OrDefault().PreLoginUserId;
    } catch (const FormatError&) {
        return {};
    }
}

} // namespace

std::vector<std::string> PreloginTelemetryState::PreLoginUserIds(Scope scope) const
{
    using namespace Corvane::SharedProtos::Telemetry;
    std::vector<std::string> ids;
    for (const Batch& batch : batches) {
        if (batch.TelemetryScopeId != scope)
            continue;
        for (const ClientTelemetryRecordProto& record : batch.Events) {
            ids.push_back(scope == Scope::PRE_AGE_GATE ? PreLoginUserIdOf<PreAgeGateTrackingPandexproto>(record)
                                                       : PreLoginUserIdOf<PreLoginTrackingPandexproto>(record));
        }
    }
    return ids;
}

size_t PreloginTelemetryState::EventCount() const
{
    size_t count = 0;
    for (const Batch& batch : batches)
        count += batch.Events.size();
    return count;
}

} // namespace Sandbox
