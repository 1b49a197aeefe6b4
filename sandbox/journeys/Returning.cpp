/*
 * Takes a player who already has an account through a restart and the news that follows it. The
 * steps hand their state on through the server's first account: the tutorial is recorded there
 * before the restart, so that the login finds it, and the news leaves its read articles there.
 */
#include "sandbox/journeys/Returning.h"

#include "account/news/NewsFeedViewController.h"
#include "engine/scene/Scene.h"
#include "protocol/Protos.h"
#include "protocol/player/ClientPlayer.h"
#include "protocol/tutorial/Tutorial.h"
#include "sandbox/device/Device.h"
#include "sandbox/device/accounts/SignInSdks.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/features/account/News.h"

namespace Sandbox::Returning {

namespace {

bool IsTheNewsOpen()
{
    return bool(Scenes::FindComponent<Tavro::NewsFeedViewController>());
}

} // namespace

void RestartSignedIn(Journey& journey, const std::function<void()>& whileClosed)
{
    using namespace FirstLaunch;
    // Counted before the game closes, so that the last check can tell a return to the old account
    // from a sign-up that made another.
    const size_t accounts = journey.GetServer().AccountIds().size();
    journey.Quit();
    // Calling an empty std::function throws, and empty is the default here.
    if (whileClosed)
        whileClosed();
    journey.Launch();
    std::string question;
    // The condition also keeps watch: each pass looks for the sign-up texts before it answers, and
    // the first one found is kept. A question on the way does not end the wait; it fails the check
    // below, which names it.
    journey.WaitFor("the map after the restart", [&] {
        for (const char* asked : {AGE_GATE, ENLIST, SIGN_IN, TERMS, PRIVACY, LOCATION})
            if (question.empty() && Sight::ShowsText(asked))
                question = asked;
        return IsOnTheMap();
    });
    journey.Expect(question.empty(), fmt::format("no sign-up question after the restart, not \"{}\"", question));
    // The phone after the restart is a new handle: its sign-in screen has not been shown since.
    journey.Expect(journey.GetDevice().Get<GoogleSignIn>().timesShown == 0, "the sign-in from the cache alone");
    journey.Expect(journey.GetServer().AccountIds().size() == accounts, "the same account");
}

void MeetTheBountyBoard(Journey& journey)
{
    const auto account = journey.GetServer().GetAccount(journey.GetServer().AccountIds().at(0));
    auto& completed = account->Get<Protos::Player::ClientPlayerProto>().CompletedTutorials;
    const auto tutorial = Protos::Tutorial::Tutorial::TUTORIAL_JIT_BOUNTY_BOARD;
    // Replaces an entry that is already there, so a repeated call leaves one record.
    completed.insert_or_assign(int32_t(tutorial),
                               Protos::Tutorial::TutorialProto{.Tutorial = tutorial, .CompletionMs = 1});
}

void ReadTheNews(Journey& journey)
{
    journey.WaitFor("the news", IsTheNewsOpen);
    journey.WaitForText("A new bounty board");
    journey.WaitFor("the articles marked read on the server", [&] {
        const auto account = journey.GetServer().GetAccount(journey.GetServer().AccountIds().at(0));
        // Exactly three: the wait goes on with fewer or more, so this number follows the articles
        // that the server offers.
        return account->Get<NewsState>().readArticleIds.size() == 3;
    });
    journey.RunSeconds(1);
    journey.Screenshot("news");
    journey.Tap("NewsFeedViewController (Clone)/View/SafeArea/Close");
    journey.WaitFor("the news closed", [] { return !IsTheNewsOpen(); });
}

void ComeBackToTheNews(Journey& journey)
{
    MeetTheBountyBoard(journey);
    RestartSignedIn(journey);
    ReadTheNews(journey);
}

} // namespace Sandbox::Returning
