#pragma once

#include "engine/reflect/Type.h"

#include <string>
#include <vector>

namespace Sandbox {

/// What one player has read of the news: `call.account.Get<NewsState>()`.
struct NewsState {
    static void Describe(TypeBuilder<NewsState>& type);

    std::vector<std::string> readArticleIds;
};

/// Where the news pictures are served: "<prefix><article>/<index>.png".
inline constexpr std::string_view NEWS_PICTURE_PREFIX = "/news/pictures/";

} // namespace Sandbox
