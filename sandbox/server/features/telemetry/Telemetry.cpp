/*
 * Serves telemetry to accounts: it takes their batches, hands out the client settings and notes
 * the pre-login ids they join. The handlers share one TelemetryState, whose records are kept by
 * account id, and a registration below them binds each to its action. RecordIds then counts what
 * Collect stored.
 */
#include "sandbox/server/features/telemetry/Telemetry.h"

#include "protocol/Protos.h"
#include "protocol/core/Rpc.h"
#include "protocol/platform/PlatformGameAction.h"
#include "protocol/sample/PlayerRpc.h"
#include "sandbox/server/Server.h"

namespace Sandbox {

namespace {

using namespace Veltrix::Platform::Analytics::Telemetry;
using Corvane::SharedProtos::Sample::JoinPreloginTelemetryOutProto;
using Corvane::SharedProtos::Sample::JoinPreloginTelemetryProto;
using Veltrix::Platform::Protos::PlatformClientAction;

constexpr const char* OPT_OUT = "OPT_OUT";

ClientTelemetryResponseProto Collect(Call& call, const ClientTelemetryBatchProto& batch)
{
    call.server.State<TelemetryState>()->batches[call.account.Id()].push_back(batch);
    // Events and metrics both count as rows: 3 events and 2 metrics give 5.
    return {.Status = ClientTelemetryResponseProto::Types::Status::SUCCESS,
            .RowsWritten = static_cast<int32_t>(batch.Events.size() + batch.Metrics.size())};
}

ClientTelemetryClientSettingsProto GetSettings(Call& call, const ClientTelemetrySettingsRequestProto&)
{
    const auto state = call.server.State<TelemetryState>();
    // A copy, because the ids filled in below belong to this account and must not reach the shared
    // settings.
    ClientTelemetryClientSettingsProto settings = state->settings;
    const std::string& id = call.account.Id();
    // An id set in the settings wins even over an opt-out. Otherwise account a1 gets OPT_OUT or
    // ua-a1, and the next id follows the same rule.
    if (settings.PlayerExternalUaId.empty())
        settings.PlayerExternalUaId = state->uaOptedOut.contains(id) ? OPT_OUT : "ua-" + id;
    if (settings.PlayerExternalPandexId.empty())
        settings.PlayerExternalPandexId = state->pandexOptedOut.contains(id) ? OPT_OUT : "pandex-" + id;
    return settings;
}

JoinPreloginTelemetryOutProto JoinPreLogin(Call& call, const JoinPreloginTelemetryProto& request)
{
    // Refused before anything is recorded. A valid id is appended at each call, so a repeated join
    // shows up twice.
    if (request.PreLoginUserId.empty())
        return {.Status = JoinPreloginTelemetryOutProto::Types::Status::ERROR_EMPTY_ID};
    call.server.State<TelemetryState>()->joinedPreLoginIds[call.account.Id()].push_back(request.PreLoginUserId);
    return {.Status = JoinPreloginTelemetryOutProto::Types::Status::SUCCESS, .PreLoginUserId = request.PreLoginUserId};
}

const Server::Feature TELEMETRY([](Server& server) {
    server.On<PlatformClientAction::COLLECT_CLIENT_TELEMETRY>(&Collect);
    server.On<PlatformClientAction::GET_CLIENT_TELEMETRY_SETTINGS>(&GetSettings);
    server.On<Protos::Method::JOIN_PRELOGIN_TELEMETRY>(&JoinPreLogin);
});

} // namespace

TelemetryState::TelemetryState()
{
    settings = {
        .IsUploadEnabled = true,
        .MaxUploadSizeInBytes = 200000,
        .UpdateIntervalInSec = 60,
        .SettingsUpdateIntervalInSec = 300,
        .MaxEnvelopeQueueSize = 3,
        .SamplingProbability = 1,
    };
}

std::map<std::string, int> TelemetryState::RecordIds(const std::string& accountId) const
{
    std::map<std::string, int> ids;
    if (const auto found = batches.find(accountId); found != batches.end()) {
        for (const ClientTelemetryBatchProto& batch : found->second) {
            // Counts across batches: a record sent in two of them ends at 2. An account without
            // batches gets an empty map.
            for (const ClientTelemetryRecordProto& record : batch.Events)
                ++ids[record.RecordId];
        }
    }
    return ids;
}

} // namespace Sandbox
