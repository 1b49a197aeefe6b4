/*
 * Takes a lone owner through a private raid lobby, from the pass to the start of the first fight.
 * What the screens show is checked against the lobby object behind them and against the number of
 * requests the server has received. The invited friend never has to join: the owner is the only
 * member, so one ready is enough to start.
 */
#include "combat/screens/CombatViewController.h"
#include "engine/scene/Scene.h"
#include "protocol/core/Rpc.h"
#include "raid/api/matchmaking/ILobby.h"
#include "raid/lobby/RaidLobbyViewController.h"
#include "sandbox/journeys/RaidSteps.h"
#include "sandbox/journeys/driver/Journey.h"
#include "sandbox/journeys/driver/Sight.h"

namespace Sandbox {

namespace {

// Null while no lobby screen is up, so callers test it before reading the lobby.
std::shared_ptr<Tavro::ILobby> TheLobby()
{
    const auto screen = Scenes::FindComponent<Tavro::RaidLobbyViewController>();
    return screen ? screen->Lobby() : nullptr;
}

void Play(Journey& journey)
{
    RaidSteps::PlayToTheRaid(journey);
    RaidSteps::OpenPreRaid(journey);
    journey.Tap("Make a private lobby");
    journey.WaitForText("Use your daily raid pass?");
    journey.Tap("Use pass");

    // The new lobby's code shows in a notice over the lobby, and again in the lobby.
    journey.WaitForText("Your private lobby");
    journey.Expect(TheLobby() && TheLobby()->IsPrivate(), "the lobby to be private");
    journey.RunSeconds(0.5);
    journey.Screenshot("code");
    journey.Tap("OK");
    journey.WaitForNoText("Your private lobby");
    journey.WaitForText("Ready 0/1");
    journey.WaitForText("Make public");
    journey.Screenshot("private-lobby");

    // The owner picks a friend found by a part of the codename, and invites that friend alone.
    journey.Tap("Invite");
    journey.WaitForText("Invite friends");
    journey.WaitForText("Level 21");
    journey.RunSeconds(0.5);
    journey.Screenshot("friends");
    // The letters match xAbc whatever their case, while Tomek and xyz do not contain them. Waiting
    // for Tomek to vanish shows that the filter has been applied before the remaining names are
    // checked.
    journey.Tap("Search");
    journey.Type("ab");
    journey.WaitForNoText("Tomek");
    journey.Expect(Sight::ShowsText("xAbc") && !Sight::ShowsText("xyz"), "only xAbc to be found");
    journey.Tap("Pick");
    journey.RunFrames(2);
    journey.Screenshot("friend-picked");
    // Counted before the tap, so that the wait below sees exactly one new request.
    const int invites = journey.GetServer().Count(Protos::Method::INVITE_PLAYER_TO_LOBBY);
    journey.Tap("Invite");
    journey.WaitForNoText("Invite friends");
    journey.WaitFor("the invitation",
                    [&] { return journey.GetServer().Count(Protos::Method::INVITE_PLAYER_TO_LOBBY) == invites + 1; });
    // The whole list is compared, so a second invited name would keep this wait from ending.
    journey.WaitFor("the lobby to list the invitation",
                    [] { return TheLobby() && TheLobby()->RemotePlayerInvites() == std::vector<std::string>{"xAbc"}; });

    // Once all are ready the server sets the start a few seconds later, and the raid begins.
    const int readies = journey.GetServer().Count(Protos::Method::SET_LOBBY_PLAYER_READY);
    journey.Tap("Ready");
    journey.WaitForText("Ready 1/1");
    // Exactly one more request than before the tap, so a ready sent twice would fail here.
    journey.Expect(journey.GetServer().Count(Protos::Method::SET_LOBBY_PLAYER_READY) == readies + 1, "one ready");
    journey.Screenshot("ready");
    journey.WaitFor("the first floor's fight",
                    [] { return Scenes::FindComponent<Tavro::CombatViewController>() != nullptr; });
    // This is the total for the whole run, so a start asked for more than once fails even though
    // the fight has opened.
    journey.Expect(journey.GetServer().Count(Protos::Method::START_RAID) == 1, "one start of the raid");
}

const Script SCRIPT("Makes a private lobby for the raid on the home region, reads its code, gets ready alone and "
                    "starts the raid once the server's start time comes",
                    &Play);

} // namespace

} // namespace Sandbox
