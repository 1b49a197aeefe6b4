#pragma once

#include "account/api/news/INewsArticle.h"
#include "engine/object/Callback.h"

namespace Tavro {

/// The news feed, kept for a while after each fetch.
class INewsManager : public virtual Object {
public:
    using Feed = std::vector<NewsArticlePtr>;

    /// The newest article, or none, once the feed is settled: at once while it is fresh.
    virtual void GetLatestArticle(Callback<void(const NewsArticlePtr&)> callback) = 0;
    /// The feed, newest first, or none when there is no fresh one.
    virtual void GetLatestNewsFeed(Callback<void(const Feed*)> callback) = 0;
    virtual void MarkArticlesRead(const std::vector<std::string>& articleIds) = 0;
    virtual void MarkArticleRead(const std::string& articleId) = 0;
};

} // namespace Tavro
