/*
 * Keeps the news feed for a limited time and shares one fetch among all who ask for it. Requests
 * pass through WhenSettled, which answers at once from a valid cache or during the cooldown, and
 * otherwise queues the caller and fetches. OnFetched stores the result, starts the missing picture
 * downloads and answers those waiting. After a login the feed is requested too, and an unread
 * first article queues the news screen as a message.
 */
#include "account/news/NewsManager.h"

#include "account/api/NewsSignals.h"
#include "account/api/news/INewsService.h"
#include "account/api/news/NewsResults.h"
#include "account/api/player/IPlayerManager.h"
#include "account/messages/QueuedMessageManager.h"
#include "account/news/NewsFeedViewController.h"
#include "account/news/NewsSettings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "map/api/regions/details/POIImageDownload.h"
#include "signals/GameStateSignals.h"
#include "signals/PlayerSignals.h"
#include "signals/SignalBus.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

void NewsManager::Describe(TypeBuilder<NewsManager>& type)
{
    type.Inject(&NewsManager::m_newsService)
        .Inject(&NewsManager::m_newsSettings)
        .Inject(&NewsManager::m_signalBus)
        .Inject(&NewsManager::m_uiWindow)
        .Inject(&NewsManager::m_queuedMessageManager)
        .Inject(&NewsManager::m_playerManager);
}

bool NewsManager::IsCacheValid() const
{
    return m_newsFeedCache && Time::UtcNow() < m_cacheExpiration;
}

bool NewsManager::IsOnCooldown() const
{
    // Matters only without a valid cache: requests are then answered with null and the server is
    // left alone until the cooldown ends.
    return !IsCacheValid() && Time::UtcNow() < m_cacheRetryCooldownExpiration;
}

void NewsManager::GetLatestArticle(Callback<void(const NewsArticlePtr&)> callback)
{
    WhenSettled({this, [this, callback] {
                     const bool hasArticle = IsCacheValid() && !m_newsFeedCache->empty();
                     if (callback)
                         callback(hasArticle ? m_newsFeedCache->front() : nullptr);
                 }});
}

void NewsManager::GetLatestNewsFeed(Callback<void(const Feed*)> callback)
{
    WhenSettled({this, [this, callback] {
                     const bool hasFeed = IsCacheValid() && !m_newsFeedCache->empty();
                     // The pointer leads into the cache itself, which a later fetch or a finished
                     // tutorial replaces or clears, so receivers should use it within the call and
                     // not keep it. An empty feed is reported as null.
                     if (callback)
                         callback(hasFeed ? &*m_newsFeedCache : nullptr);
                 }});
}

void NewsManager::MarkArticlesRead(const std::vector<std::string>& articleIds)
{
    m_newsService->MarkArticlesRead(articleIds);
}

void NewsManager::MarkArticleRead(const std::string& articleId)
{
    m_newsService->MarkArticlesRead({articleId});
}

void NewsManager::WhenSettled(Callback<> callback)
{
    if (IsCacheValid() || IsOnCooldown()) {
        // The callback runs before WhenSettled returns, so callers must be ready for an immediate
        // answer.
        callback();
        return;
    }
    // Added before the fetch starts, so that even an immediate reply finds it. While a fetch is
    // running, later callers just join the list.
    m_cacheRefreshedEvent.push_back(std::move(callback));
    if (!m_gettingNewCache)
        Fetch();
}

void NewsManager::Fetch()
{
    m_gettingNewCache = true;
    // The tutorial state picks the feed: the regular one once this tutorial is complete, the
    // tutorial one before.
    if (m_playerManager->HasCompletedTutorial(PlayerTutorialType::FirstBountyBoardJit)) {
        m_newsService->GetNewsFeed({this, [this](const GetNewsFeedResult& result) {
                                        const auto feed = result.RawProto.CurrentNews.OrDefault();
                                        // Points to a local copy that lives only for this call, so
                                        // OnFetched must take what it needs before returning. Null
                                        // stands for a failed request.
                                        OnFetched(result.DidSucceed() ? &feed : nullptr);
                                    }});
    } else {
        m_newsService->GetTutorialNewsFeed({this, [this](const GetTutorialNewsFeedResult& result) {
                                                const auto feed = result.RawProto.TutorialNews.OrDefault();
                                                OnFetched(result.DidSucceed() ? &feed : nullptr);
                                            }});
    }
}

void NewsManager::OnFetched(const Protos::News::ClientNewsFeedProto* feed)
{
    // A failure leaves the cache and its expiry alone; IsCacheValid goes on deciding whether it
    // may be used.
    if (feed) {
        Feed articles;
        // Articles are built from the picture cache, so pictures downloaded for an earlier feed
        // are there from the start.
        for (const Protos::News::ClientNewsArticleProto& article : feed->NewsArticles)
            articles.push_back(std::make_shared<NewsArticle>(article, m_imagesCache));
        m_newsFeedCache = std::move(articles);
        m_cacheExpiration = Time::UtcNow() + m_newsSettings->CacheDuration();
    }
    DownloadMissingImages();
    m_gettingNewCache = false;
    // Set after failures as well as successes. With a cooldown of one minute, a fetch that fails
    // at 12:00 with no valid cache means null answers until 12:01, and the first request after
    // that fetches again.
    m_cacheRetryCooldownExpiration = Time::UtcNow() + m_newsSettings->CacheRetryCooldown();
    // The list is emptied before the callbacks run, so one that makes a new request adds to a
    // fresh list and does not disturb this loop. The flag above is already down, so such a request
    // can start a fetch.
    for (const Callback<>& callback : std::exchange(m_cacheRefreshedEvent, {}))
        callback();
}

void NewsManager::DownloadMissingImages()
{
    if (!IsCacheValid())
        return;
    for (const NewsArticlePtr& article : *m_newsFeedCache) {
        for (const std::string& url : article->ImageURLs()) {
            if (!m_imagesCache.contains(url))
                Download(this, url, article);
        }
    }
}

// The parameters are taken by value because the coroutine outlives the loop that starts it; a
// reference to the address could dangle after the first wait.
Task<> NewsManager::Download(Ref<NewsManager> manager, std::string url, NewsArticlePtr article)
{
    const Ref<Texture> picture = co_await POIImageDownload::DownloadAsync(url);
    // The manager may be gone by the time the download ends. A failed picture is not cached, so
    // the next fetch whose feed lists it tries again.
    if (!picture || !manager)
        co_return;
    manager->m_imagesCache[url] = picture;
    // The cast holds because OnFetched puts nothing but NewsArticle objects into the feed. The
    // slots are filled before the signal, since its listeners read them straight away.
    static_cast<NewsArticle&>(*article).UpdateImages(manager->m_imagesCache);
    manager->m_signalBus->Fire(NewsDidGetImageSignal{article});
}

void NewsManager::OnSignalFired(const LoginDidSucceedSignal&)
{
    GetLatestNewsFeed({this, &NewsManager::OnLoginFeed});
}

void NewsManager::OnLoginFeed(const Feed* feed)
{
    // A feed that is not null is the cache itself, so the cache can be read here. Only the first
    // article counts: if it has been read, older unread ones do not open the screen.
    if (!feed || feed->empty() || m_newsFeedCache->front()->Read())
        return;
    m_queuedMessageManager->QueueMessage(MessagePriorityType::News,
                                         {this, [this] { m_uiWindow->Present<NewsFeedViewController>(true); }});
}

void NewsManager::OnSignalFired(const TutorialDidCompleteSignal& signal)
{
    if (signal.Tutorial.Type != PlayerTutorialType::FirstBountyBoardJit)
        return;
    // The finished tutorial switches Fetch to the regular feed, so the cached one is dropped. The
    // cooldown has to go with it, or requests would get null until it ran out.
    m_newsFeedCache.reset();
    m_cacheRetryCooldownExpiration = DateTime::Min();
}

void NewsManager::OnSignalFired(const GameStateDidHardResetSignal&)
{
    // A fetch whose reply was lost in transport never answers: after the reset those who wait are answered with what
    // is kept, and the next request may fetch again.
    if (!m_gettingNewCache)
        return;
    // Lowered before the callbacks run, so that a request made from one of them can start a new
    // fetch.
    m_gettingNewCache = false;
    for (const Callback<>& callback : std::exchange(m_cacheRefreshedEvent, {}))
        callback();
}

} // namespace Tavro
