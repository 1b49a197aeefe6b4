#pragma once

#include "account/api/news/INewsManager.h"
#include "account/news/NewsArticle.h"
#include "engine/base/DateTime.h"
#include "engine/routine/Task.h"
#include "signals/ISignalListener.h"

#include <optional>

namespace Tavro {

class INewsService;
class IPlayerManager;
class NewsSettings;
class QueuedMessageManager;
class SignalBus;
class UIWindow;
struct GameStateDidHardResetSignal;
struct LoginDidSucceedSignal;
struct TutorialDidCompleteSignal;

/// Keeps the news feed for a while after each fetch, downloads its pictures, and offers the news screen once after
/// the login when the newest article is unread.
class NewsManager final : public INewsManager,
                          public ISignalListener<LoginDidSucceedSignal>,
                          public ISignalListener<TutorialDidCompleteSignal>,
                          public ISignalListener<GameStateDidHardResetSignal> {
public:
    static void Describe(TypeBuilder<NewsManager>& type);

    void GetLatestArticle(Callback<void(const NewsArticlePtr&)> callback) override;
    void GetLatestNewsFeed(Callback<void(const Feed*)> callback) override;
    void MarkArticlesRead(const std::vector<std::string>& articleIds) override;
    void MarkArticleRead(const std::string& articleId) override;

    void OnSignalFired(const LoginDidSucceedSignal& signal) override;
    void OnSignalFired(const TutorialDidCompleteSignal& signal) override;
    void OnSignalFired(const GameStateDidHardResetSignal& signal) override;

private:
    bool IsCacheValid() const;
    bool IsOnCooldown() const;
    /// Runs the callback at once while the feed is settled, else after the fetch.
    void WhenSettled(Callback<> callback);
    void Fetch();
    void OnFetched(const Protos::News::ClientNewsFeedProto* feed);
    void DownloadMissingImages();
    static Task<> Download(Ref<NewsManager> manager, std::string url, NewsArticlePtr article);
    void OnLoginFeed(const Feed* feed);

    Ref<INewsService> m_newsService;
    Ref<NewsSettings> m_newsSettings;
    Ref<SignalBus> m_signalBus;
    Ref<UIWindow> m_uiWindow;
    Ref<QueuedMessageManager> m_queuedMessageManager;
    Ref<IPlayerManager> m_playerManager;

    std::optional<Feed> m_newsFeedCache;
    NewsImageCache m_imagesCache;
    DateTime m_cacheExpiration;
    DateTime m_cacheRetryCooldownExpiration;
    std::vector<Callback<>> m_cacheRefreshedEvent;
    bool m_gettingNewCache = false;
};

} // namespace Tavro
