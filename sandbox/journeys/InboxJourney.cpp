/*
 * Posts three gift notices and one friend notice straight into the first account's inbox on the
 * server, then waits for the client to show them as banners and for the server to count none
 * unread.
 */
#include "protocol/platform/NotificationClient.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/server/features/socialmodule/Inbox.h"

namespace Sandbox {

namespace {

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    Server& server = journey.GetServer();
    {
        const auto account = server.GetAccount(server.AccountIds().at(0));
        const int64_t now = server.Now().ToUnixMilliseconds();
        for (const char* id : {"gift-1", "gift-2", "gift-3"})
            Inbox::Post(*account, Inbox::FromAPlayer(id, "NOTIFICATION_GIFTBOX_SENT", "Ada", now));
        Inbox::Post(*account, Inbox::FromAPlayer("friend-1", "notification_friend_invite_accepted", "Ada", now));
    }
    // The waits run one after the other, so the gifts' banner has to come first: a friend banner
    // that came and went before it could be missed.
    journey.WaitForText("You have received new gifts.");
    journey.Screenshot("gifts");
    journey.WaitForText("Ada accepted your friend request.");
    journey.Screenshot("friend");
    // The account is fetched afresh at each check, not held across frames.
    journey.WaitFor("every notice marked read on the server",
                    [&] { return Inbox::UnreadIds(*server.GetAccount(server.AccountIds().at(0))).empty(); });
    // Read notices are not shown again at the next refresh.
    journey.RunSecondsQuietly(70);
    journey.Expect(!journey.GetServer().AccountIds().empty(), "the player's account");
}

const Script SCRIPT("Shows the inbox's unread notices as banners on the map, the gifts as one, and marks them read",
                    &Play);

} // namespace

} // namespace Sandbox
