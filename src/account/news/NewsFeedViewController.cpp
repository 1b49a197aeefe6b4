/*
 * Rebuilds the list of articles each time the screen is configured. ConfigureViews clears the old
 * views and asks the news manager for the feed; OnFeed makes a view for each article from the
 * template and reports the unread ones.
 */
#include "account/news/NewsFeedViewController.h"

#include "account/news/NewsArticleProvider.h"
#include "di/Container.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"

namespace Tavro {

void NewsFeedViewController::Describe(TypeBuilder<NewsFeedViewController>& type)
{
    type.Field<&NewsFeedViewController::m_newsFeedParent>()
        .Field<&NewsFeedViewController::m_newsArticleTemplate>()
        .Inject(&NewsFeedViewController::m_newsManager);
}

void NewsFeedViewController::ConfigureViews()
{
    for (const Ref<NewsArticleProvider>& view : m_newsFeedParent->GetComponentsInChildren<NewsArticleProvider>()) {
        // The template may itself sit under the parent and must survive, as OnFeed copies it.
        if (view != m_newsArticleTemplate)
            Destroy(view->GetSceneObject());
    }
    // Raised before the request, because the manager may answer within the call. If the screen is
    // configured twice before an answer, the requests are 1 and 2, and the answer to 1 is dropped;
    // otherwise each article would appear twice.
    const uint64_t requestId = ++m_newsFeedRequestId;
    m_newsManager->GetLatestNewsFeed(
        {this, [this, requestId](const INewsManager::Feed* feed) { OnFeed(requestId, feed); }});
}

void NewsFeedViewController::OnFeed(uint64_t requestId, const INewsManager::Feed* feed)
{
    if (!feed || requestId != m_newsFeedRequestId)
        return;
    std::vector<std::string> unread;
    for (const NewsArticlePtr& article : *feed) {
        // With a container, the copy is made through it so that the view's injected references are
        // filled.
        const Ref<NewsArticleProvider> view =
            Injector() ? Injector()->Instantiate(m_newsArticleTemplate, Ref(&m_newsFeedParent->GetTransform()))
                       : Instantiate(m_newsArticleTemplate, Ref(&m_newsFeedParent->GetTransform()));
        view->GetSceneObject().SetActive(true);
        view->Initialize(article);
        if (!article->Read())
            unread.push_back(article->ID());
    }
    // Sent as one request after the loop, and not at all when everything has been read.
    if (!unread.empty())
        m_newsManager->MarkArticlesRead(unread);
    Relayout();
}

void NewsFeedViewController::OnSignalFired(const NewsEpisodeInfoDidTapSignal&)
{
    Dismiss();
}

} // namespace Tavro
