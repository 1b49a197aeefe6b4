#pragma once

#include <memory>

// Signals about the news feed.

namespace Tavro {

class INewsArticle;

/// One of the article's pictures has arrived.
struct NewsDidGetImageSignal {
    std::shared_ptr<INewsArticle> Article;
};

} // namespace Tavro
