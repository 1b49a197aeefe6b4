#include "protocol/Protos.h"
#include "protocol/core/Rpc.h"
#include "protocol/time/TimeRpc.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/MapScreen.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/Server.h"

#include <cmath>

namespace Sandbox {

namespace {

/// What a player on the map waits at most before being told that the server has gone.
constexpr double SOON_SECONDS = 40;
constexpr double PATIENCE_SECONDS = 60;
/// Pixels between Retry and the map's menu button beneath it, enough that a thumb meant for one misses the other.
constexpr float THUMB_GAP = 12;

size_t TimesAsked(Server& server)
{
    return server.Received<Protos::Method::GET_SERVER_TIME>().size();
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    // The warnings are pictured on their own, without the map's banner of a story call: it comes a moment after the
    // map, so it is waited for before it is waited out.
    journey.WaitForText("Aldric Vane is calling");
    MapScreen::WaitForTheBannerToGo(journey);

    // The server stops. The client asks for the inventory's changes every half minute, and so the player is told
    // soon; a server that takes no connection at all reads as one that is not answering.
    Server& server = journey.GetServer();
    journey.Log().AllowError("RPC error");
    journey.SetPatience(SOON_SECONDS);
    server.SetListening(false);
    journey.WaitForText("The connection is slow");
    journey.Screenshot("warning");
    journey.WaitForText("The server is not answering");
    journey.Screenshot("error");
    journey.WaitForText("Retry");
    // Retry stands centred over the map's menu button, with a gap between them.
    const auto retry = Sight::Bounds("Retry");
    const auto menu = Sight::Bounds("Menu");
    journey.Expect(retry && menu && std::abs(retry->Center().x - menu->Center().x) <= 1
                       && retry->y - menu->YMax() >= THUMB_GAP,
                   "Retry to stand centred over the menu button, clear of it");
    journey.Screenshot("retry");

    // It comes back, and play goes on from the map.
    journey.SetPatience(PATIENCE_SECONDS);
    server.SetListening(true);
    journey.Log().ExpectError("Reset client after failing to receive response");
    const auto oldMap = FirstLaunch::TheMapsTileManager();
    journey.Expect(oldMap != nullptr, "the map scene before the retry");
    journey.Tap("Retry");
    journey.WaitForNoText("The server is not answering");
    FirstLaunch::WaitForTheMap(journey);
    // The reset loads the map's scene again; the town must be drawn anew in it.
    journey.WaitFor("the map scene loaded again", [&] {
        const auto map = FirstLaunch::TheMapsTileManager();
        return map && map != oldMap;
    });
    FirstLaunch::WaitForTheTown(journey);
    const size_t asked = TimesAsked(server);
    journey.RunSecondsQuietly(310);
    journey.Expect(TimesAsked(server) > asked, "the client to ask the server again");
    journey.Expect(!Sight::ShowsText("The connection is slow") && !Sight::ShowsText("Retry"),
                   "the server's answers to arrive again");
    journey.Screenshot("back");
}

const Script SCRIPT("On the map the server goes silent, then comes back", &Play);

} // namespace

} // namespace Sandbox
