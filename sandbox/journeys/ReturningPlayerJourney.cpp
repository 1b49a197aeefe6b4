/*
 * Checks the order in which a returning player gets the messages that came in while the game was
 * closed: the news, one banner for three gifts, then a friend's acceptance that leads to the
 * social hub. The notices are put straight into the server's inbox, and seeing them must leave
 * nothing unread there. The second restart builds on that, since it expects silence.
 */
#include "account/news/NewsFeedViewController.h"
#include "engine/scene/Scene.h"
#include "protocol/platform/NotificationClient.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/FriendsSteps.h"
#include "sandbox/journeys/Returning.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/features/social/Friends.h"
#include "sandbox/server/features/socialmodule/Inbox.h"
#include "social/hub/SocialViewController.h"

namespace Sandbox {

namespace {

// Both texts are looked for on the screen, and the second is also what gets tapped, so the name in
// it has to match the sender that PostTheNotices gives.
constexpr const char* GIFTS = "You have received new gifts.";
constexpr const char* ACCEPTED = "Ada accepted your friend request.";

/// While the game is closed, three friends' gifts and an accepted invite reach the player's inbox, and Ada, who
/// accepted it, is among the friends.
void PostTheNotices(Journey& journey)
{
    Server& server = journey.GetServer();
    const auto account = server.GetAccount(server.AccountIds().at(0));
    const int64_t now = server.Now().ToUnixMilliseconds();
    // The gifts differ in their ids alone, with the same sender and time, and are expected to come
    // up as a single banner.
    for (const char* id : {"gift-1", "gift-2", "gift-3"})
        Inbox::Post(*account, Inbox::FromAPlayer(id, "NOTIFICATION_GIFTBOX_SENT", "Ada", now));
    Inbox::Post(*account, Inbox::FromAPlayer("accepted-1", "NOTIFICATION_FRIEND_INVITE_ACCEPTED", "Ada", now));
    BefriendScriptedStranger(*account, SCRIPTED_STRANGER_ADA);
}

bool IsTheNewsOpen()
{
    return bool(Scenes::FindComponent<Tavro::NewsFeedViewController>());
}

/// The news comes first, then one banner for the three gifts, then the accepted invite, whose banner opens the friends
/// in the social hub.
void SeeTheMessagesInTurn(Journey& journey)
{
    std::string early;
    // Banners are looked for before the news on each pass, so one that shows early is remembered
    // even if it has gone when the news opens. One found on the same pass as the news counts as
    // early too.
    journey.WaitFor("the news first", [&] {
        for (const char* banner : {GIFTS, ACCEPTED})
            if (early.empty() && Sight::ShowsText(banner))
                early = banner;
        return IsTheNewsOpen();
    });
    journey.Expect(early.empty(), fmt::format("no banner before the news, not \"{}\"", early));
    Returning::ReadTheNews(journey);

    journey.WaitForText(GIFTS);
    // Checked while the gifts' banner is up; the mirrored check below, once the second banner has
    // come, shows that the first has made way for it.
    journey.Expect(!Sight::ShowsText(ACCEPTED), "the accepted invite after the gifts");
    journey.Screenshot("gifts");
    journey.WaitForText(ACCEPTED);
    journey.Expect(!Sight::ShowsText(GIFTS), "one banner at a time");
    FirstLaunch::ExpectTheBuddyInTheOpen(journey);
    journey.Screenshot("accepted");
    journey.Tap(ACCEPTED);
    journey.WaitFor("the social hub on the friends' tab", [] {
        const Ref<Tavro::SocialViewController> hub = Scenes::FindComponent<Tavro::SocialViewController>();
        // A hub that is still fading does not count yet, so the steps after this one start on a
        // settled screen.
        return hub && hub->SelectedMode() == Tavro::SocialViewController::Mode::Friends && !hub->IsFading();
    });
    journey.WaitFor("Ada among the friends", [] { return FriendsSteps::ListsFriend("Ada"); });
    journey.RunSeconds(1);
    journey.Screenshot("friends");
    journey.Back();
    journey.WaitFor("the hub closed", [] { return !Scenes::FindComponent<Tavro::SocialViewController>(); });

    Server& server = journey.GetServer();
    // The account is looked up afresh on each pass. This has to hold before the next restart,
    // which expects no banner for these notices.
    journey.WaitFor("every notice marked read on the server",
                    [&] { return Inbox::UnreadIds(*server.GetAccount(server.AccountIds().at(0))).empty(); });
}

/// After another restart the news and the notices, all read, stay away.
void ComeBackToNothingNew(Journey& journey)
{
    Returning::RestartSignedIn(journey);
    FirstLaunch::WaitForTheMapsScreen(journey);
    // An absence cannot be waited for, so the screen is sampled instead: twenty times, one second
    // apart, for the news and both banners.
    for (int second = 0; second < 20; ++second) {
        journey.RunSeconds(1);
        journey.Expect(!IsTheNewsOpen(), "no news again");
        journey.Expect(!Sight::ShowsText(GIFTS) && !Sight::ShowsText(ACCEPTED), "no banner again");
    }
    journey.Screenshot("nothing-again");
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    Returning::MeetTheBountyBoard(journey);
    // The notices are posted between Quit and Launch. RestartSignedIn calls the function before it
    // returns, so capturing by reference is enough.
    Returning::RestartSignedIn(journey, [&] { PostTheNotices(journey); });
    SeeTheMessagesInTurn(journey);
    ComeBackToNothingNew(journey);
}

const Script SCRIPT("A player with an account comes back, signed in from the cache: the news, then the three gifts "
                    "as one banner and the friend's notice, all marked read, and nothing again after the next restart",
                    &Play);

} // namespace

} // namespace Sandbox
