#include "combat/session/CombatSessionManager.h"
#include "di/Container.h"
#include "di/Context.h"
#include "protocol/core/Rpc.h"
#include "sandbox/journeys/Combat.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/server/Server.h"

namespace Sandbox {

namespace {

using Protos::Method;

/// A fight left open on the server by a client that went away: the next join is refused for it, the client leaves it
/// and joins again. Then the player flees, and a second fight starts clean.
void Play(Journey& journey)
{
    Combat::PlayToAFight(journey, false);
    // The client quits in the middle of the fight, which it leaves to the server.
    journey.Restart();
    FirstLaunch::WaitForTheMap(journey);

    Server& server = journey.GetServer();
    const size_t joins = size_t(server.Count(Method::JOIN_NPC_COMBAT_V2));
    Combat::OpenPreCombat(journey);
    Combat::StartFight(journey, false);
    journey.Expect(size_t(server.Count(Method::JOIN_NPC_COMBAT_V2)) == joins + 2, "the join was tried twice");
    journey.Expect(server.Count(Method::LEAVE_COMBAT_V2) > 0, "the stale fight was left");
    journey.Screenshot("rejoined");

    journey.Tap("Flee");
    journey.WaitForText("Flee the fight?");
    journey.RunSeconds(0.5); // The alert fades in.
    journey.Screenshot("flee");
    journey.Tap("Confirm");
    journey.WaitFor("the map again", [] { return FirstLaunch::IsOnTheMap() && !Combat::IsInFight(); });
    const auto sessions = Contexts::Root()->Resolve<Tavro::CombatSessionManager>();
    journey.Expect(!sessions->Session(), "fleeing ended the session");

    Combat::OpenPreCombat(journey);
    Combat::StartFight(journey, false);
    journey.Expect(sessions->Session() && sessions->Session()->Logs().size() < 40, "the second fight starts clean");
    journey.Screenshot("second-fight");
}

const Script SCRIPT("Rejoins past a stale fight, flees, and fights again", &Play);

} // namespace

} // namespace Sandbox
