#include "characters/roster/BotFocusedBotInfoCell_V2.h"
#include "characters/roster/BotsViewController_V2.h"
#include "characters/screens/BotLoadoutViewController_V2.h"
#include "combat/screens/CombatViewController.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "protocol/core/Rpc.h"
#include "raid/api/matchmaking/ILobby.h"
#include "raid/api/matchmaking/LobbyPlayer.h"
#include "raid/lobby/RaidLobbyViewController.h"
#include "robots/loadout/CharacterLoadout.h"
#include "sandbox/device/accounts/SignInSdks.h"
#include "sandbox/journeys/FriendsSteps.h"
#include "sandbox/journeys/RaidSteps.h"
#include "sandbox/journeys/driver/Journey.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/features/raid/Raids.h"

#include <algorithm>

namespace Sandbox {

namespace {

using namespace FriendsSteps;
using Protos::Common::Character;

constexpr const char* ADA = "ada@example.test";
constexpr const char* BO = "bo@example.test";
/// Both phones wait on each other through the lobby's polls.
constexpr double PATIENCE_SECONDS = 300;
/// How far the server's clock is moved on once the lobby is public: past the joining minute and the phones' drift.
constexpr int64_t LATE_MS = 4 * RaidWorld::PUBLIC_JOIN_MS;

std::shared_ptr<Tavro::ILobby> TheLobby()
{
    const auto screen = Scenes::FindComponent<Tavro::RaidLobbyViewController>();
    return screen ? screen->Lobby() : nullptr;
}

/// The lobby's member of that name, as the phone last heard of it.
std::optional<Tavro::LobbyPlayer> Member(std::string_view name)
{
    const auto lobby = TheLobby();
    Tavro::LobbyPlayer player;
    return lobby && lobby->TryGetPlayer(std::string(name), player) ? std::optional(player) : std::nullopt;
}

bool IsInFight()
{
    return Scenes::FindComponent<Tavro::CombatViewController>() != nullptr;
}

// Ada's phone: the owner makes the private lobby, invites a friend once Bo is in, and makes it public once Bo is
// ready.

void PlayAdaHosting(Journey& journey)
{
    journey.SetPatience(PATIENCE_SECONDS);
    journey.GetDevice().Get<GoogleSignIn>().user = ADA;
    RaidSteps::ReachTheRaid(journey);
    RaidSteps::OpenPreRaid(journey);
    journey.Tap("Make a private lobby");
    journey.WaitForText("Use your daily raid pass?");
    journey.Tap("Use pass");
    journey.WaitForText("Your private lobby");
    journey.RunSeconds(0.5);
    journey.Screenshot("ada-code");
    journey.Tap("OK");
    journey.WaitForNoText("Your private lobby");

    journey.WaitFor("Bo in the lobby", [] { return Member("Bo").has_value(); });
    journey.RunSeconds(1);
    journey.Screenshot("ada-bo-joined");

    journey.Tap("Invite");
    journey.WaitForText("Invite friends");
    journey.Tap("Search");
    journey.Type("ab");
    journey.WaitForNoText("Tomek");
    journey.Tap("Pick");
    journey.RunFrames(2);
    journey.Tap("Invite");
    journey.WaitForNoText("Invite friends");
    journey.WaitFor("the lobby to list the invitation",
                    [] { return TheLobby() && TheLobby()->RemotePlayerInvites() == std::vector<std::string>{"xAbc"}; });

    // Bo is ready and Ada is not, so the private lobby has no start yet: Ada opens it to the public instead.
    journey.WaitFor("Bo ready", [] { return Member("Bo") && Member("Bo")->IsReady; });
    journey.RunSeconds(1);
    journey.Screenshot("ada-bo-ready");
    // A phone's clock may run a little ahead of the server's: a start asked for a moment early is refused, and the
    // raid asks again.
    journey.Log().AllowError("ERROR_LOBBY_STILL_WAITING_FOR_PLAYERS");
    journey.Tap("Make public");
    journey.WaitForText("Make the lobby public?");
    journey.Tap("DangerousConfirm");
    journey.WaitFor("the lobby public", [] { return TheLobby() && !TheLobby()->IsPrivate(); });
    journey.WaitForText("Wren");
    journey.RunSeconds(1);
    journey.Screenshot("ada-public");

    journey.WaitFor("the first floor's fight", &IsInFight);
    // The floor's picture shows the dealt hand, and the three team-mates' robots each in sight.
    RaidSteps::WaitForTheFirstTurn(journey);
    RaidSteps::ExpectTheTeamInSight(journey, 3);
    journey.RunSeconds(0.5);
    journey.Screenshot("ada-floor-1");
}

const Script ADA_HOSTS(Script::Stage{"ada-hosts"}, &PlayAdaHosting);

// Bo's phone.

/// Ada's private lobby as the server holds it; none before she has made it.
const SandboxLobby* AdasLobby(Server& server)
{
    auto world = server.State<RaidWorld>();
    for (const auto& [key, lobby] : world->lobbies)
        if (lobby.lobby.OwnerCodename == "Ada")
            return &lobby;
    return nullptr;
}

/// Whether the server has started the raid for that user.
bool HasStarted(Server& server, std::string_view user)
{
    auto world = server.State<RaidWorld>();
    const auto* standings = world->standings.TryGet(AccountOf(server, user));
    return standings && std::ranges::any_of(*standings, [](const auto& entry) { return entry.second.hasStarted; });
}

/// Types a code on the keypad, whose first row holds the values 0 to 4 and whose second 5 to 9.
void TypeCode(Journey& journey, const std::vector<int32_t>& code)
{
    for (const int32_t value : code)
        journey.Tap(fmt::format("Keys/{}/K{}", value < 5 ? "A" : "B", value));
    journey.RunFrames(2);
}

/// The roster's cell of a robot.
Ref<Tavro::BotFocusedBotInfoCell_V2> RosterCellOf(Character robot)
{
    const auto roster = Scenes::FindComponent<Tavro::BotsViewController_V2>();
    if (!roster)
        return nullptr;
    for (const auto& cell : roster->Cells())
        if (cell && cell->Character() == robot)
            return cell;
    return nullptr;
}

void TapIn(Journey& journey, const Component& cell, std::string_view part)
{
    for (const Ref<Transform>& child : cell.GetComponentsInChildren<Transform>(true)) {
        if (child->GetSceneObject().Name() == part) {
            journey.TapAt(RectTransform::Of(*child).ScreenRect().Center());
            return;
        }
    }
    journey.Expect(false, "the cell's part");
}

/// From the lobby's change button, through the roster, to another robot in the lobby.
void ChangeTheRobot(Journey& journey, Server& server, Character robot)
{
    journey.Tap("Change");
    journey.WaitFor("the robot's loadout",
                    [] { return Scenes::FindComponent<Tavro::BotLoadoutViewController_V2>() != nullptr; });
    journey.Tap("BotLoadoutViewController_V2 (Clone)/View/SafeArea/Close");
    journey.WaitFor("the roster", [robot] {
        return !Scenes::FindComponent<Tavro::BotLoadoutViewController_V2>() && RosterCellOf(robot) != nullptr;
    });
    journey.RunSeconds(1);
    journey.Screenshot("bo-roster");
    TapIn(journey, *RosterCellOf(robot), "Activate");
    journey.WaitFor("the lobby's robot changed on the server", [&server, robot] {
        const SandboxLobby* lobby = AdasLobby(server);
        const auto& players = lobby ? lobby->lobby.Players : decltype(lobby->lobby.Players){};
        return std::ranges::any_of(players, [robot](const auto& player) {
            return player.Name == "Bo" && player.CharacterLoadout.OrDefault().Character == robot;
        });
    });
    journey.Tap("BotsViewController_V2 (Clone)/View/SafeArea/Close");
    journey.WaitFor("the lobby again", [] { return !Scenes::FindComponent<Tavro::BotsViewController_V2>(); });
    journey.WaitFor("the lobby showing the robot", [robot] {
        const auto bo = Member("Bo");
        return bo && bo->Loadout && bo->Loadout->Character() == robot;
    });
}

void Play(Journey& journey)
{
    Server& server = journey.GetServer();
    Name(server, ADA, "Ada");
    Name(server, BO, "Bo");
    RaidSteps::OpenRaids(server);
    // The two phones play at once: Bo types the code that Ada's lobby has, and each waits for the other's steps.
    journey.StartInSecondProcess(ADA_HOSTS, "ada");

    journey.SetPatience(PATIENCE_SECONDS);
    journey.GetDevice().Get<GoogleSignIn>().user = BO;
    RaidSteps::ReachTheRaid(journey);
    journey.WaitFor("Ada's private lobby on the server", [&] { return AdasLobby(server) != nullptr; });
    const std::vector<int32_t> code = AdasLobby(server)->lobby.LobbyId;
    journey.Expect(code.size() == 3, "a code of three values");

    RaidSteps::OpenPreRaid(journey);
    journey.Tap("Join with a code");
    journey.WaitForText("Use your daily raid pass?");
    journey.Tap("Use pass");
    journey.WaitForText("Enter the lobby's code");

    // A wrong code first: no lobby has it.
    std::vector<int32_t> wrong = code;
    for (int32_t& value : wrong)
        value = (value + 1) % 10;
    TypeCode(journey, wrong);
    journey.Log().ExpectError("ERROR_EXISTING_LOBBY_NOT_FOUND");
    journey.Tap("Enter");
    journey.WaitForText("No such lobby");
    journey.RunSeconds(0.5);
    journey.Screenshot("bo-wrong-code");
    journey.Tap("OK");
    journey.WaitForNoText("No such lobby");

    // Three more values push the wrong ones out.
    TypeCode(journey, code);
    journey.Screenshot("bo-code-typed");
    const int joins = server.Count(Protos::Method::JOIN_LOBBY);
    journey.Tap("Enter");
    journey.WaitFor("Ada's lobby", [&] { return TheLobby() && TheLobby()->LobbyID().Values == code; });
    journey.Expect(server.Count(Protos::Method::JOIN_LOBBY) == joins + 1, "one join");
    journey.WaitForText("Ada");
    journey.RunSeconds(1);
    journey.Screenshot("bo-in-adas-lobby");

    const Character before = Member("Bo")->Loadout->Character();
    const Character other =
        before == Character::CHARACTER_BRENNIC ? Character::CHARACTER_KESTRIN : Character::CHARACTER_BRENNIC;
    ChangeTheRobot(journey, server, other);

    const int readies = server.Count(Protos::Method::SET_LOBBY_PLAYER_READY);
    journey.Tap("Ready");
    journey.WaitForText("Ready 1/2");
    journey.Expect(server.Count(Protos::Method::SET_LOBBY_PLAYER_READY) == readies + 1, "one ready");
    journey.RunSeconds(0.5);
    journey.Screenshot("bo-ready");

    // Ada opens the lobby to the public: the scripted team-mates come in, and the raid starts when the joining
    // minute ends, for both phones.
    journey.Log().AllowError("ERROR_LOBBY_STILL_WAITING_FOR_PLAYERS");
    journey.WaitFor("the lobby public", [] { return TheLobby() && !TheLobby()->IsPrivate(); });
    journey.WaitForText("Wren");
    journey.RunSeconds(1);
    journey.Screenshot("bo-public");
    // Each phone counts the joining minute down by its own clock, and the two phones' clocks run apart from the
    // server's between their time checks. The server's clock is moved past the minute, so that neither phone asks to
    // start before the server's start time.
    server.AdvanceClock(Duration::FromMilliseconds(LATE_MS));
    journey.WaitFor("the first floor's fight", &IsInFight);
    journey.Expect(HasStarted(server, BO), "the raid started for Bo");
    journey.WaitFor("the raid started for Ada", [&] { return HasStarted(server, ADA); });
    RaidSteps::WaitForTheFirstTurn(journey);
    RaidSteps::ExpectTheTeamInSight(journey, 3);
    journey.RunSeconds(0.5);
    journey.Screenshot("bo-floor-1");
    // Ada's phone ends its part in the fight.
    journey.EndSecondProcess();
}

const Script SCRIPT("Two phones in one private raid lobby: the owner makes it and shows its code; the other types a "
                    "wrong code, then the right one, changes robot and gets ready; the owner invites a friend and "
                    "makes the lobby public, and the raid starts on both",
                    &Play);

} // namespace

} // namespace Sandbox
