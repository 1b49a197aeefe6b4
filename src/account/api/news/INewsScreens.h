#pragma once

#include "account/api/news/INewsArticle.h"
#include "engine/object/Object.h"

namespace Tavro {

/// The news feed's screen, which the menu presents by this face.
class INewsFeedScreen : public virtual Object {};

/// A box that shows one article: the menu's latest news.
class INewsArticleView : public virtual Object {
public:
    /// Shows the article, or hides the box when there is none.
    virtual void ShowArticle(const NewsArticlePtr& article) = 0;
};

} // namespace Tavro
