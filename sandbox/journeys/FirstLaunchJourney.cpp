/*
 * Plays a new player's launch up to the map, with pictures, then checks what it left on the
 * account and in the start-up telemetry. The launch is split at the age gate: the root's telemetry
 * manager can be resolved by then, and the terms have not come up yet. Measurements are looked at
 * from both ends: a listener collects the client's own while the second half plays, and the
 * uploads are read back from the server afterwards.
 */
#include "di/Container.h"
#include "di/Context.h"
#include "engine/runtime/Time.h"
#include "protocol/Protos.h"
#include "protocol/player/ClientPlayer.h"
#include "protocol/telemetry/CorvaneClientTelemetry.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/server/Account.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/telemetry/Telemetry.h"
#include "telemetry/api/ITelemetryManager.h"

namespace Sandbox {

namespace {

/// Longer than the way from the launch to the map takes.
const Duration MOST_START_UP = Duration::FromMinutes(10);

using Protos::Telemetry::CorvaneClientTelemetryPandexProto;
using Protos::Telemetry::StartupMeasurementTelemetry;
using Tavro::Signals::Telemetry::StartupMeasurementTelemetryRecord;

/// The start-up measurements that the server has received from the account, by their type's name.
std::map<std::string, StartupMeasurementTelemetry> ReceivedMeasurements(Server& server, const std::string& account)
{
    std::map<std::string, StartupMeasurementTelemetry> measurements;
    const auto events = server.State<TelemetryState>()->Uploaded<CorvaneClientTelemetryPandexProto>(
        account, TelemetryState::Scope::GAME);
    for (const auto& event : events) {
        // Events without a start-up part are skipped. When a type was uploaded more than once, the
        // last one in the server's order is kept.
        if (const auto* startup = event.StartupTelemetry().Get())
            measurements.insert_or_assign(startup->Type, *startup);
    }
    return measurements;
}
using Component = Protos::Telemetry::StartupComponentType;

/// The milestones of a new player's way to the map, without the tutorial.
constexpr const char* STARTUP_MEASUREMENTS[] = {
    "STARTUP_COMPONENT_TYPE_LOGIN",
    "STARTUP_COMPONENT_TYPE_BASE_BUNDLES_DID_START",
    "STARTUP_COMPONENT_TYPE_BASE_BUNDLES_DID_FINISH",
    "STARTUP_COMPONENT_TYPE_TOS_REQUESTED",
    "STARTUP_COMPONENT_TYPE_TOS_ACCEPTED",
    "STARTUP_COMPONENT_TYPE_MAP_SCENE_LOAD_START",
    "STARTUP_COMPONENT_TYPE_MAP_SCENE_LOAD_FINISH",
};

void Play(Journey& journey)
{
    FirstLaunch::LaunchToTheAgeGate(journey, true);
    const Ref<Tavro::ITelemetryManager> telemetry = Contexts::Root()->Resolve<Tavro::ITelemetryManager>();
    const Object listening;
    std::vector<Component> measured;
    // Subscribed before the second half plays, since the milestones of the terms fire during it
    // and a later listener would miss them.
    telemetry->OnStartupMeasurementTriggered += {&listening, [&](const StartupMeasurementTelemetryRecord& record) {
                                                     // Records marked as components stay out of the list,
                                                     // so they cannot raise the counts checked below.
                                                     if (!record.IsComponent)
                                                         measured.push_back(record.StartupComponentType);
                                                 }};
    FirstLaunch::PlayOnFromTheAgeGate(journey, true);

    Server& server = journey.GetServer();
    const std::vector<std::string> accounts = server.AccountIds();
    // With a single account, the first id must be the player who just signed in.
    journey.Expect(accounts.size() == 1, "one account on the server");
    const std::string& account = accounts.at(0);
    const auto player = server.GetAccount(account)->Get<Protos::Player::ClientPlayerProto>();
    // Made of the texts' words, which come after the new account's first record.
    journey.Expect(!player.Codename.empty() && !player.Codename.starts_with("player"),
                   "the account to have a codename of the texts' words");
    // An acceptance time of zero counts as not accepted, and each document needs a time of its
    // own.
    journey.Expect(player.TermsOfUseAcceptanceTimeMs > 0, "the terms of use to be accepted");
    journey.Expect(player.PrivacyPolicyAcceptanceTimeMs > 0, "the privacy policy to be accepted");

    // The terms were asked for and accepted; the game's start is taken from the server's clock, once that is set.
    const auto wasMeasured = [&](Component component) { return std::ranges::count(measured, component) == 1; };
    // Each milestone of the terms must have fired exactly once: a count of 0 or 2 fails alike.
    journey.Expect(wasMeasured(Component::STARTUP_COMPONENT_TYPE_TOS_REQUESTED)
                       && wasMeasured(Component::STARTUP_COMPONENT_TYPE_TOS_ACCEPTED)
                       && !wasMeasured(Component::STARTUP_COMPONENT_TYPE_UPGRADE_REQUIRED),
                   "the start-up measurements of the terms");
    // Reads the uploads anew on each call, because they may arrive after the map is up. Types
    // beyond the listed ones do no harm.
    const auto hasArrived = [&] {
        const auto received = ReceivedMeasurements(server, account);
        return std::ranges::all_of(STARTUP_MEASUREMENTS, [&](const char* type) { return received.contains(type); });
    };
    journey.WaitFor("the start-up telemetry on the server", hasArrived);
    // Covers every type received, not just the listed ones. An elapsed time of 90000 ms is a
    // minute and a half and passes, while 600000 ms is already too long; a time counted from a
    // distant epoch would be far over.
    for (const auto& [type, measurement] : ReceivedMeasurements(server, account))
        journey.Expect(Duration::FromMilliseconds(double(measurement.LoadToElapsedDurationMs)) < MOST_START_UP,
                       "each measurement to be timed from this launch's start");
    const Duration sinceStart = Time::UtcNow() - DateTime::FromTicks(telemetry->GameStartTime());
    // The lower bound rejects a start that lies in the future, the upper one a start left at zero
    // ticks or taken from a clock that is far behind.
    journey.Expect(sinceStart > Duration() && sinceStart < MOST_START_UP, "the game's start to lie in this launch");
}

const Script SCRIPT("A new player's first launch, from the splash to the map", &Play);

} // namespace

} // namespace Sandbox
