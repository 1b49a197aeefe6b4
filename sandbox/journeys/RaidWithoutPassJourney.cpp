/*
 * Sets the pass as spent in the server's own state, then checks the result from both ends: the
 * countdown is read from the text on screen, and the absence of a join from the server's count of
 * calls.
 */
#include "engine/scene/Scene.h"
#include "protocol/core/Rpc.h"
#include "sandbox/journeys/RaidSteps.h"
#include "sandbox/journeys/driver/Journey.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/features/raid/Raids.h"
#include "store/screens/OutOfRaidPassesViewController.h"

#include <regex>

namespace Sandbox {

namespace {

/// The time to the next daily pass as the pre-raid screen shows it; empty while it shows none.
std::string DailyPassCountdown()
{
    static const std::regex COUNTDOWN(R"(Next daily raid pass in ([0-9:]+))");
    // Kept in a named local because the match points into this string until str() copies the time
    // out.
    const std::string report = Sight::Describe();
    std::smatch match;
    return std::regex_search(report, match, COUNTDOWN) ? match[1].str() : std::string();
}

void Play(Journey& journey)
{
    RaidSteps::PlayToTheRaid(journey);
    // Today's daily pass is spent, and the bag holds no raid pass.
    Server& server = journey.GetServer();
    // One hour ahead of the server's clock, in milliseconds, so the countdown still has time to
    // run.
    server.State<RaidWorld>()->dailyPassUsedUntil[server.AccountIds().at(0)] =
        server.Now().ToUnixMilliseconds() + 3'600'000;
    RaidSteps::OpenPreRaid(journey);
    journey.WaitForText("Next daily raid pass in");
    const std::string countdown = DailyPassCountdown();
    // Longer than one second, so a countdown in seconds changes between the two readings.
    journey.RunSeconds(1.5);
    journey.Expect(!countdown.empty() && DailyPassCountdown() != countdown, "the countdown to the daily pass to tick");
    journey.Screenshot("no-daily-pass");

    // Counted before the tap, so only a join sent after it fails the check.
    const int joins = server.Count(Protos::Method::JOIN_LOBBY);
    journey.Tap("Join a team");
    journey.WaitFor("the offer of raid passes",
                    [] { return Scenes::FindComponent<Tavro::OutOfRaidPassesViewController>() != nullptr; });
    journey.RunSeconds(1);
    journey.Screenshot("out-of-passes");
    journey.Expect(server.Count(Protos::Method::JOIN_LOBBY) == joins, "no join without a pass");
}

const Script SCRIPT("Taps the raid on the home region with the daily pass spent and no raid pass in the bag: the "
                    "pre-raid screen counts down to the next daily pass, and joining offers the shop's raid passes "
                    "and sends no join",
                    &Play);

} // namespace

} // namespace Sandbox
