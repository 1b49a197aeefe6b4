/*
 * Plays a first launch to the map and checks the telemetry that reached the server. Batches from
 * before the login sit in PreloginTelemetryState under an id of their own, and later ones in
 * TelemetryState under the account; the joined id ties the two together. Each half first waits for
 * events to arrive and then checks once what is there, so the waits must stay ahead of the checks.
 */
#include "protocol/platform/ClientTelemetryPlatform.h"
#include "protocol/platform/CommonTelemetry.h"
#include "protocol/telemetry/CorvaneClientPreloginTelemetry.h"
#include "protocol/telemetry/CorvaneClientTelemetry.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/telemetry/PreloginTelemetry.h"
#include "sandbox/server/features/telemetry/Telemetry.h"

namespace Sandbox {

namespace {

using namespace Veltrix::Platform::Analytics::Telemetry;
using Scope = ClientTelemetryBatchProto::Types::TelemetryScopeId;
using GameEvent = Corvane::SharedProtos::Telemetry::CorvaneClientTelemetryPandexProto;

/// The events of one scope that the account uploaded after its login, decoded as that scope's union.
template <class Union>
std::vector<Union> Uploaded(Server& server, const std::string& account, Scope scope)
{
    // `Union` has to be the type that the scope's events are encoded as: below, GAME goes with
    // GameEvent and COMMON with ApprovedCommonTelemetryProto. The compiler can't check the
    // pairing.
    return server.State<TelemetryState>()->Uploaded<Union>(account, scope);
}

bool HasIntroVideoOutcome(const PreloginTelemetryState& state)
{
    using PreLoginEvent = Corvane::SharedProtos::Telemetry::PreLoginTrackingPandexproto;
    for (const ClientTelemetryBatchProto& batch : state.batches) {
        for (const ClientTelemetryRecordProto& record : batch.Events) {
            // The scope is tested first, so that records of another scope are not parsed as this
            // union.
            if (batch.TelemetryScopeId == Scope::PRE_LOGIN
                && PreLoginEvent::Parse(record.EncodedMessage).CvSizzleVidProto)
                return true;
        }
    }
    return false;
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    Server& server = journey.GetServer();
    // The account comes with the sign-up, so its id can be read only after the launch has been
    // played.
    const std::string account = server.AccountIds().at(0);

    // Before the login: the age gate's steps and the login's result, under one id that the server joins.
    journey.WaitFor("the pre-login batches", [&] {
        const auto state = server.State<PreloginTelemetryState>();
        return !state->PreLoginUserIds(Scope::PRE_AGE_GATE).empty()
               && !state->PreLoginUserIds(Scope::PRE_LOGIN).empty();
    });
    // Filled inside the block below and used after it, so that the state's handle is gone before
    // the checks.
    std::vector<std::string> ids;
    {
        const auto prelogin = server.State<PreloginTelemetryState>(); // Held by the server's threads too.
        ids = prelogin->PreLoginUserIds(Scope::PRE_AGE_GATE);
        std::ranges::copy(prelogin->PreLoginUserIds(Scope::PRE_LOGIN), std::back_inserter(ids));
    }
    // The wait above guarantees ids from both scopes, so `front()` is valid and the comparison
    // spans the age gate and the login.
    journey.Expect(std::ranges::all_of(ids, [&](const std::string& id) { return id == ids.front(); }),
                   "one pre-login id for every step");
    // The list must hold that id and nothing else; a second entry would fail, even the same id
    // again.
    journey.Expect(server.State<TelemetryState>()->joinedPreLoginIds[account] == std::vector{ids.front()},
                   "the server to join that id to the account");
    journey.Expect(HasIntroVideoOutcome(*server.State<PreloginTelemetryState>()), "the intro video's outcome");

    // After it: the login event, the start-up measurements and the heartbeats.
    const auto hasHeartbeat = [&] {
        // Decodes the uploads anew at each poll, so a heartbeat that arrives late is still seen.
        return std::ranges::any_of(Uploaded<GameEvent>(server, account, Scope::GAME),
                                   [](const GameEvent& event) { return event.StatusHeartbeat().Get() != nullptr; });
    };
    journey.WaitFor("a heartbeat", hasHeartbeat);
    const auto common = Uploaded<ApprovedCommonTelemetryProto>(server, account, Scope::COMMON);
    journey.Expect(std::ranges::any_of(common, [](const auto& event) { return event.LogIn().Get() != nullptr; }),
                   "the login event");
    const auto game = Uploaded<GameEvent>(server, account, Scope::GAME);
    journey.Expect(std::ranges::any_of(game,
                                       [](const GameEvent& event) {
                                           // An event of another kind has no start-up part, so
                                           // that is tested before its type is read.
                                           return event.StartupTelemetry()
                                                  && event.StartupTelemetry()->Type == "STARTUP_COMPONENT_TYPE_LOGIN";
                                       }),
                   "the login's start-up measurement");
    // Each entry pairs a record's id with how often it came; a record uploaded twice counts 2 and
    // fails.
    journey.Expect(std::ranges::all_of(server.State<TelemetryState>()->RecordIds(account),
                                       [](const auto& entry) { return entry.second == 1; }),
                   "every record once");
}

const Script SCRIPT("The telemetry of a first launch, before and after the login", &Play);

} // namespace

} // namespace Sandbox
