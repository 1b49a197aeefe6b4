#include "core/rpc/VXTimeService.h"
#include "di/Context.h"
#include "engine/scene/Scene.h"
#include "map/regions/raids/MapRegionRaidPOI.h"
#include "protocol/core/Rpc.h"
#include "raid/lobby/RaidLobbyViewController.h"
#include "sandbox/journeys/RaidSteps.h"
#include "sandbox/journeys/driver/Journey.h"

namespace Sandbox {

namespace {

void Play(Journey& journey)
{
    RaidSteps::PlayToTheRaid(journey);
    const DateTime closing = RaidSteps::TheRaid()->RaidData()->ClosingTime;
    RaidSteps::OpenPreRaid(journey);
    RaidSteps::MakePrivateLobby(journey);
    journey.WaitForText("Ready 0/1");

    // Nobody gets ready, and the raid's closing time passes while the lobby waits.
    // The server's clock moves on to just after the closing, and the phone takes the server's time anew.
    journey.GetServer().SetNow(closing + Duration::FromSeconds(2));
    Contexts::Root()->Resolve<Tavro::ITimeService>().As<Tavro::VXTimeService>()->UpdateServerTime(
        journey.GetServer().Now().ToUnixMilliseconds());
    journey.WaitForText("The raid has closed");
    journey.RunSeconds(0.5);
    journey.Screenshot("closed");
    const int leaves = journey.GetServer().Count(Protos::Method::LEAVE_LOBBY);
    journey.Tap("OK");
    journey.WaitFor("the lobby to close",
                    [] { return Scenes::FindComponent<Tavro::RaidLobbyViewController>() == nullptr; });
    journey.WaitFor("the leave", [&] { return journey.GetServer().Count(Protos::Method::LEAVE_LOBBY) == leaves + 1; });

    // Back on the map the region shows its signal post again.
    journey.WaitFor("the raid to leave the map", [] { return RaidSteps::TheRaid() == nullptr; });
    journey.RunSeconds(1);
    journey.Screenshot("map-without-raid");
}

const Script SCRIPT("Makes a private lobby for the raid on the home region and waits in it until the raid closes, "
                    "then leaves it, and the region loses its raid",
                    &Play);

} // namespace

} // namespace Sandbox
