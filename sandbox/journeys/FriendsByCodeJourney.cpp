/*
 * Plays two players becoming friends by a typed friend code. Ada signs up in a second process, Bo
 * then types her code here and sends a request, and Ada's phone is started again to accept it. The
 * stages hand over through the server: Ada's code is read from her account, and the friendship is
 * checked there before Bo's list is opened afresh.
 */
#include "engine/scene/Scene.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/FriendsSteps.h"
#include "sandbox/journeys/driver/Journey.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/features/social/Friends.h"
#include "social/friends/SearchFriendViewController.h"

namespace Sandbox {

namespace {

using namespace FriendsSteps;

constexpr const char* ADA = "ada@example.test";
constexpr const char* BO = "bo@example.test";

void PlayAdaSigningUp(Journey& journey)
{
    SignUp(journey, ADA);
    OpenTheFriends(journey);
    journey.RunSeconds(1);
    journey.Screenshot("ada-friends");
}

const Script ADA_SIGNS_UP(Script::Stage{"ada-signs-up"}, &PlayAdaSigningUp);

// Runs under the same process name as her sign-up, and so starts again as a player who is already
// past it.
void PlayAdaAccepting(Journey& journey)
{
    RelaunchAndAccept(journey, "Bo");
}

const Script ADA_ACCEPTS(Script::Stage{"ada-accepts"}, &PlayAdaAccepting);

// False while the search screen is not open, so it can be polled at any time.
bool CanInvite()
{
    const Ref<Tavro::SearchFriendViewController> screen = Scenes::FindComponent<Tavro::SearchFriendViewController>();
    return screen && screen->CanInvite();
}

void Play(Journey& journey)
{
    Server& server = journey.GetServer();
    Name(server, ADA, "Ada");
    Name(server, BO, "Bo");
    journey.RunInSecondProcess(ADA_SIGNS_UP, "ada");
    // Read after Ada's stage has run, from the account that her sign-up used.
    const std::string adaCode = server.GetAccount(AccountOf(server, ADA))->Get<FriendshipState>().friendCode;
    journey.Expect(adaCode.size() == 12, "Ada has a friend code of twelve digits");

    SignUp(journey, BO);
    OpenTheFriends(journey);
    journey.WaitFor("the scripted friends", [] { return ListsFriend("Brisa"); });
    journey.RunSeconds(1);
    journey.Screenshot("bo-friends");

    journey.Tap("Add friend");
    journey.WaitFor("the search screen",
                    [] { return bool(Scenes::FindComponent<Tavro::SearchFriendViewController>()); });
    journey.Tap("Body/Input");
    journey.Type(adaCode);
    journey.WaitFor("the code complete", &CanInvite);
    // The field groups the digits by four: a code of 123456789012 has to show as 1234-5678-9012.
    // The size check above keeps the three pieces whole.
    journey.WaitForText(adaCode.substr(0, 4) + "-" + adaCode.substr(4, 4) + "-" + adaCode.substr(8));
    journey.Screenshot("code-typed");
    journey.Tap("Find");
    journey.WaitForText("Player found");
    journey.Expect(Sight::ShowsText("Ada"), "the found player named");
    journey.Screenshot("ada-found");
    SendTheRequest(journey, BO, ADA);
    journey.Tap("SearchFriend/View/SafeArea/Close");
    journey.WaitForText("Requests sent");
    journey.RunSeconds(1);
    journey.Screenshot("bo-asked-ada");

    journey.RunInSecondProcess(ADA_ACCEPTS, "ada");
    // Checked on the server before Bo's screen, so a missing friendship is told apart from a list
    // that has not caught up.
    journey.Expect(AreFriends(server, *server.GetAccount(AccountOf(server, BO)), AccountOf(server, ADA)),
                   "the server holds both as friends");
    SeeTheNewFriend(journey, "Ada");
}

const Script SCRIPT("Two players become friends: one types the other's friend code and sends a request, the other "
                    "accepts it, and each lists the other",
                    &Play);

} // namespace

} // namespace Sandbox
