#pragma once

#include "account/api/news/INewsManager.h"
#include "account/api/news/INewsScreens.h"
#include "signals/ISignalListener.h"
#include "signals/UISignals.h"
#include "ui/screens/UIViewController.h"

namespace Engine {
class RectTransform;
}

namespace Tavro {

class NewsArticleProvider;

/// The news feed, newest first. The articles it shows unread are marked read on the server.
class NewsFeedViewController final : public UIViewController,
                                     public INewsFeedScreen,
                                     public ISignalListener<NewsEpisodeInfoDidTapSignal> {
public:
    static void Describe(TypeBuilder<NewsFeedViewController>& type);

    void OnSignalFired(const NewsEpisodeInfoDidTapSignal& signal) override;

private:
    void ConfigureViews() override;
    void OnFeed(uint64_t requestId, const INewsManager::Feed* feed);

    Ref<RectTransform> m_newsFeedParent;
    Ref<NewsArticleProvider> m_newsArticleTemplate;
    Ref<INewsManager> m_newsManager;
    /// Only the answer to the latest configuration builds views.
    uint64_t m_newsFeedRequestId = 0;
};

} // namespace Tavro
