/*
 * Checks how the news manager shares, keeps and retries fetches, with a service that holds each
 * callback until the test answers it. Requests made during a fetch join it and are answered in
 * order; once a feed is in, a request is answered inside the call. A failed fetch gives its
 * callers nothing and starts a cooldown, during which requests get nothing at once. One completed
 * tutorial decides between the normal and the tutorial feed, and a hard reset answers callers
 * whose fetch never came back.
 */
#include "account/news/NewsManager.h"
#include "account/api/NewsSignals.h"
#include "account/api/news/INewsService.h"
#include "account/api/news/NewsResults.h"
#include "account/messages/QueuedMessageManager.h"
#include "account/news/NewsSettings.h"
#include "engine/content/Content.h"
#include "engine/runtime/Time.h"
#include "sandbox/content/Authored.h"
#include "signals/GameStateSignals.h"
#include "signals/PlayerSignals.h"
#include "tests/support/MockPlayerManager.h"
#include "tests/ui/StageTest.h"

#include <deque>

namespace Tavro {

namespace {

using testing::Return;

/// Holds each fetch until the test answers it, which the sandbox's server cannot do on one request of many.
class HeldNewsService final : public INewsService {
public:
    void GetNewsFeed(Callback<void(const GetNewsFeedResult&)> callback) override { pending.push_back(callback); }
    // The callback is dropped, so a tutorial fetch never gets an answer. The reset test uses this
    // as its lost fetch.
    void GetTutorialNewsFeed(Callback<void(const GetTutorialNewsFeedResult&)>) override { ++tutorialFetches; }
    void MarkArticlesRead(const std::vector<std::string>& ids) override { marked.push_back(ids); }

    void Answer(bool succeeds, std::vector<std::string> articleIds = {"a", "b"})
    {
        GetNewsFeedResult result;
        result.Status = succeeds ? GetNewsFeedResult::StatusCode::SUCCESS
                                 : GetNewsFeedResult::StatusCode::ERROR_NO_NEWS_FEED_AVAILABLE;
        // The articles are filled in for a failure too, so a caller that gets "none" shows that
        // the status decided, not an empty feed.
        for (const std::string& id : articleIds)
            result.RawProto.CurrentNews.Mutable().NewsArticles.push_back({.Id = id});
        // The list is emptied before the callbacks run, so one that asks again adds to a new list
        // and not to the one being walked.
        for (const auto& callback : std::exchange(pending, {}))
            callback(result);
    }

    std::vector<Callback<void(const GetNewsFeedResult&)>> pending;
    int tutorialFetches = 0;
    std::vector<std::vector<std::string>> marked;
};

class NewsManagerTest : public WithStage<PhoneTest> {
protected:
    NewsManagerTest()
    {
        // With this tutorial done, requests go to the normal feed, the one the test can answer.
        ON_CALL(m_player, HasCompletedTutorial(PlayerTutorialType::FirstBountyBoardJit)).WillByDefault(Return(true));
        m_settings = Content::Parse<NewsSettings>(R"({"$type": "NewsSettings"})");
        Container& container = GetContainer();
        container.BindInstance<INewsService>(m_service);
        container.BindInstance<IPlayerManager>(m_player);
        container.BindInstance(m_settings);
        container.Bind<NewsManager>().WithInterfaces();
        Bus().AddSignalDeclaration<NewsDidGetImageSignal>();
        Bus().AddSignalDeclaration<LoginDidSucceedSignal>();
        Bus().AddSignalDeclaration<TutorialDidCompleteSignal>();
        Bus().AddSignalDeclaration<GameStateDidHardResetSignal>();
        StartContainer();
        m_manager = Resolve<NewsManager>();
    }

    /// What this request has been answered with so far.
    const std::vector<std::string>& Latest()
    {
        // Each request gets a list of its own. The caller holds a reference to it, so an answer
        // that comes later still appears there.
        auto& answers = m_answers.emplace_back();
        m_manager->GetLatestArticle(Unowned(
            [&answers](const NewsArticlePtr& article) { answers.push_back(article ? article->ID() : "none"); }));
        return answers;
    }

    // Adding at the end of a deque leaves references to its elements valid. A vector could move
    // them and break both the callbacks' captures and the references that tests hold.
    std::deque<std::vector<std::string>> m_answers;

    HeldNewsService m_service;
    testing::NiceMock<MockPlayerManager> m_player;
    Ref<NewsSettings> m_settings;
    Ref<NewsManager> m_manager;
};

TEST_F(NewsManagerTest, CallersWaitingForOneFetchAreAnsweredInOrderAndAFreshFeedAnswersAtOnce)
{
    std::vector<std::string> order;
    m_manager->GetLatestArticle(Unowned([&](const NewsArticlePtr& article) { order.push_back("1:" + article->ID()); }));
    m_manager->GetLatestNewsFeed(Unowned(
        [&](const INewsManager::Feed* feed) { order.push_back("2:" + std::to_string(feed ? feed->size() : 0)); }));
    ASSERT_EQ(m_service.pending.size(), 1u) << "one fetch for both";
    m_service.Answer(true);
    // The default answer holds articles a and b, so the first caller gets a and the second counts
    // 2.
    EXPECT_EQ(order, (std::vector<std::string>{"1:a", "2:2"}));
    EXPECT_EQ(Latest(), (std::vector<std::string>{"a"})) << "synchronously while fresh";
    EXPECT_TRUE(m_service.pending.empty());
}

TEST_F(NewsManagerTest, AFailedFetchAnswersNothingUntilTheCooldownHasPassed)
{
    const auto& first = Latest();
    EXPECT_TRUE(first.empty()) << "answered by the fetch, not before";
    m_service.Answer(false);
    EXPECT_EQ(first, (std::vector<std::string>{"none"}));
    EXPECT_EQ(Latest(), (std::vector<std::string>{"none"})) << "on cooldown: at once, and with nothing";
    EXPECT_TRUE(m_service.pending.empty());
    // One second past the cooldown, so the result does not hang on what happens exactly as it
    // ends.
    Time::SetUtcNow(Time::UtcNow() + m_settings->CacheRetryCooldown() + Duration::FromSeconds(1));
    // An empty list means the request is waiting for a fetch; during the cooldown it would already
    // hold "none".
    EXPECT_TRUE(Latest().empty());
    EXPECT_EQ(m_service.pending.size(), 1u) << "fetches again after the cooldown";
}

TEST_F(NewsManagerTest, ANewPlayerGetsTheTutorialFeedAndALostFetchLetsGoAtTheReset)
{
    // In gmock the later default wins, so this overrides the one set in the constructor.
    ON_CALL(m_player, HasCompletedTutorial(PlayerTutorialType::FirstBountyBoardJit)).WillByDefault(Return(false));
    const auto& waiting = Latest();
    EXPECT_EQ(m_service.tutorialFetches, 1);
    EXPECT_TRUE(waiting.empty());
    std::vector<std::string> afterReset;
    m_manager->GetLatestArticle(
        Unowned([&](const NewsArticlePtr& article) { afterReset.push_back(article ? "a" : "none"); }));
    EXPECT_EQ(m_service.tutorialFetches, 1) << "one fetch under way";
    Bus().Fire<GameStateDidHardResetSignal>();
    EXPECT_EQ(afterReset, (std::vector<std::string>{"none"}));
    // The answer does not matter here; the call is made to see whether it starts a second fetch.
    Latest();
    EXPECT_EQ(m_service.tutorialFetches, 2) << "the next request fetches again";
}

} // namespace

} // namespace Tavro
