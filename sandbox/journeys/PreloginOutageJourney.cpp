/*
 * Plays a first launch while the server refuses the pre-login telemetry, then launches again in a
 * second process with the fault cleared. The refused records have to survive the first process and
 * arrive from the second, each exactly once. The server's state outlives both launches, so the
 * counts are read from it at the end.
 */
#include "protocol/platform/ClientTelemetryPlatform.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/telemetry/PreloginTelemetry.h"

namespace Sandbox {

namespace {

using Scope = Veltrix::Platform::Analytics::Telemetry::ClientTelemetryBatchProto::Types::TelemetryScopeId;

/// The same player again, with the server back: signed in from the cache.
void ComeBack(Journey& journey)
{
    journey.Launch();
    journey.WaitFor("the map", &FirstLaunch::IsOnTheMap);
    journey.RunSeconds(10);
    FirstLaunch::WaitForTheMapsScreen(journey);
    journey.Screenshot("map-again");
}

const Script COMING_BACK(Script::Stage{"server-back"}, &ComeBack);

void Play(Journey& journey)
{
    Server& server = journey.GetServer();
    // Set before the first launch, so that no batch can slip through; the log's error about the
    // failed POST is then expected.
    server.Inject(PreloginTelemetryState::PATH, Fault::Refuse());
    journey.Log().AllowError("Failed to POST");
    FirstLaunch::PlayToTheMapUnseen(journey);
    journey.RunSeconds(10);
    journey.Expect(server.State<PreloginTelemetryState>()->batches.empty(), "no pre-login batch taken");
    // The player never learns of the refused batches: the map is as on any first launch.
    FirstLaunch::WaitForTheMapsScreen(journey);
    journey.Screenshot("map-while-refused");

    // Has to come before the second process starts, or its batches would be refused too.
    server.ClearFaults();
    journey.RunInSecondProcess(COMING_BACK);
    std::vector<std::string> ageGateIds;
    size_t preLoginEvents = 0;
    {
        const auto state = server.State<PreloginTelemetryState>();
        ageGateIds = state->PreLoginUserIds(Scope::PRE_AGE_GATE);
        preLoginEvents = state->PreLoginUserIds(Scope::PRE_LOGIN).size();
    }
    journey.Expect(ageGateIds.size() == 2, "the launch and the age gate of the first run");
    // One outcome of the intro video plus two logins makes 3.
    journey.Expect(preLoginEvents == 3, "the intro video's outcome of the first run and the logins of both");

    std::map<std::string, int> arrivals;
    {
        const auto state = server.State<PreloginTelemetryState>();
        for (const auto& batch : state->batches) {
            for (const auto& record : batch.Events)
                ++arrivals[record.RecordId];
        }
    }
    // A record sent again after it had arrived would count 2 and fail here.
    journey.Expect(std::ranges::all_of(arrivals, [](const auto& entry) { return entry.second == 1; }),
                   "every pre-login record once");
}

const Script SCRIPT("The pre-login telemetry of a first launch without its server goes out on the next launch", &Play);

} // namespace

} // namespace Sandbox
