#include "di/Container.h"
#include "di/Context.h"
#include "engine/runtime/Time.h"
#include "protocol/Protos.h"
#include "protocol/player/ClientPlayer.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/server/Account.h"
#include "sandbox/server/Server.h"
#include "telemetry/ITelemetryManager.h"

namespace Sandbox {

namespace {

/// Longer than the way from the launch to the map takes.
const Duration MOST_START_UP = Duration::FromMinutes(10);

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey, true);

    Server& server = journey.GetServer();
    const std::vector<std::string> accounts = server.AccountIds();
    journey.Expect(accounts.size() == 1, "one account on the server");
    const std::string& account = accounts.at(0);
    const auto player = server.GetAccount(account)->Get<Protos::Player::ClientPlayerProto>();
    journey.Expect(!player.Codename.empty(), "the account to have a codename");
    journey.Expect(player.TermsOfUseAcceptanceTimeMs > 0, "the terms of use to be accepted");
    journey.Expect(player.PrivacyPolicyAcceptanceTimeMs > 0, "the privacy policy to be accepted");

    // The game's start is taken from the server's clock, once that is set.
    const Ref<Tavro::ITelemetryManager> telemetry = Contexts::Root()->Resolve<Tavro::ITelemetryManager>();
    const Duration sinceStart = Time::UtcNow() - DateTime::FromTicks(telemetry->GameStartTime());
    journey.Expect(sinceStart > Duration() && sinceStart < MOST_START_UP, "the game's start to lie in this launch");
}

const Script SCRIPT("A new player's first launch, from the splash to the map", &Play);

} // namespace

} // namespace Sandbox
