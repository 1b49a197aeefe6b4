/*
 * Answers the client's requests for news from a fixed table of articles and serves their pictures
 * over HTTP. A feed is built afresh for each request by joining the table with the ids that the
 * account's NewsState holds as read; marking articles read adds to those ids, so the next feed
 * shows the change. The picture links in a feed and the HTTP handler that answers them share
 * NEWS_PICTURE_PREFIX and the article ids, and both sides have to change together.
 */
#include "sandbox/server/features/account/News.h"

#include "engine/graphics/Png.h"
#include "engine/graphics/Texture.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/Protos.h"
#include "protocol/core/Rpc.h"
#include "protocol/news/NewsRpc.h"
#include "protocol/player/ClientPlayer.h"
#include "protocol/tutorial/TutorialRpc.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/core/Scenery.h"

#include <algorithm>

// The news feed: three articles, each with a picture served from this server, for a player who has met the bounty
// board. The sandbox has no news for the new players' tutorial, so a first launch opens no news. What a player marks
// read stays read.

namespace Sandbox {

namespace {

using namespace Protos::News;
using Protos::Method;
using Protos::Tutorial::TutorialGetNewsFeedOutProto;
using Protos::Tutorial::TutorialGetNewsFeedProto;

struct Article {
    const char* id;
    const char* key; ///< The texts' ids are ID_NEWS_<key>_HEADER, _SUBHEADER and _BODY.
    bool isBountyBoard;
    Color colour;
};

// The order here is the order of the feed. An article's position also goes into the drawing of its
// picture, so moving an entry changes the picture as well.
constexpr Article FEED[] = {
    {"patrols", "PATROL", false, Color(0.21F, 0.82F, 0.73F)},
    {"bounty", "BOUNTY", true, Color(0.96F, 0.73F, 0.26F)},
    {"welcome", "WELCOME", false, Color(0.5F, 0.6F, 0.95F)},
};

ClientNewsArticleProto ToProto(Call& call, const Article& article)
{
    // Read ids are kept per account, while the articles themselves are shared constants.
    const auto& read = call.account.Get<NewsState>().readArticleIds;
    ClientNewsArticleProto proto{.Id = article.id,
                                 .LastUpdatedMs = call.server.Now().ToUnixMilliseconds(),
                                 .Read = std::ranges::find(read, article.id) != read.end(),
                                 .HeaderStringTemplateId = fmt::format("ID_NEWS_{}_HEADER", article.key),
                                 .SubheaderStringTemplateId = fmt::format("ID_NEWS_{}_SUBHEADER", article.key),
                                 .MainBodyStringTemplateId = fmt::format("ID_NEWS_{}_BODY", article.key)};
    // For the bounty article the link ends in "/news/pictures/bounty/0.png", the form that Picture
    // compares against.
    proto.ImageUrls.push_back(fmt::format("{}{}{}/0.png", call.server.HttpsOrigin(), NEWS_PICTURE_PREFIX, article.id));
    if (article.isBountyBoard)
        proto.ArticleType.Mutable().SetBountyBoard(true);
    return proto;
}

ClientNewsFeedProto FeedOf(Call& call)
{
    ClientNewsFeedProto feed{.Timestamp = call.server.Now().ToUnixMilliseconds()};
    for (const Article& article : FEED)
        feed.NewsArticles.push_back(ToProto(call, article));
    return feed;
}

// An entry for the tutorial is not enough: it counts only with a completion time above zero.
bool HasMetBountyBoard(Call& call)
{
    const auto& completed = call.account.Get<Protos::Player::ClientPlayerProto>().CompletedTutorials;
    const auto* tutorial = completed.TryGet(int32_t(Protos::Tutorial::Tutorial::TUTORIAL_JIT_BOUNTY_BOARD));
    return tutorial && tutorial->CompletionMs > 0;
}

GetCurrentNewsFeedOutProto GetFeed(Call& call, const GetCurrentNewsFeedProto&)
{
    return {.Status = GetCurrentNewsFeedOutProto::Types::Status::SUCCESS, .CurrentNews = FeedOf(call)};
}

// Neither answer carries a feed; the bounty board tutorial only decides which of the two errors is
// given.
TutorialGetNewsFeedOutProto GetTutorialFeed(Call& call, const TutorialGetNewsFeedProto&)
{
    using Status = TutorialGetNewsFeedOutProto::Types::Status;
    return {.Status = HasMetBountyBoard(call) ? Status::ERROR_TUTORIAL_ALREADY_COMPLETED
                                              : Status::ERROR_NO_NEWS_FOR_TUTORIAL};
}

MarkNewsArticlesReadOutProto MarkRead(Call& call, const MarkNewsArticlesReadProto& request)
{
    using Status = MarkNewsArticlesReadOutProto::Types::Status;
    if (request.NewsArticleIds.empty())
        return {.Status = Status::ERROR_NO_NEWS_ARTICLE_IDS_PROVIDED};
    const auto isKnown = [](const std::string& id) {
        return std::ranges::any_of(FEED, [&](const Article& article) { return id == article.id; });
    };
    // Every id is checked before any is stored, so a request that mixes known and unknown ids
    // changes nothing.
    if (!std::ranges::all_of(request.NewsArticleIds, isKnown))
        return {.Status = Status::ERROR_INVALID_NEWS_ARTICLE_ID_PROVIDED};
    auto& read = call.account.Get<NewsState>().readArticleIds;
    for (const std::string& id : request.NewsArticleIds) {
        // The search runs again for each id, so one that is repeated in the request or was read
        // earlier is stored once.
        if (std::ranges::find(read, id) == read.end())
            read.push_back(id);
    }
    return {.Status = Status::SUCCESS};
}

/// A street scene of the article's own, in its colour.
HttpReply Picture(Server&, const HttpRequest& request)
{
    // "/news/pictures/bounty/0.png" leaves "bounty/0.png", which must match in full;
    // "bounty/1.png" gets a 404.
    const std::string_view path = std::string_view(request.path).substr(NEWS_PICTURE_PREFIX.size());
    const auto article =
        std::ranges::find_if(FEED, [&](const Article& each) { return path == fmt::format("{}/0.png", each.id); });
    if (article == std::end(FEED))
        return HttpReply::Status(404);
    // The bounty article has index 1, so its scene is painted with 101, and each article passes a
    // different number.
    const auto index = static_cast<uint64_t>(article - std::begin(FEED));
    return HttpReply::Of(Png::Encode(PaintStreetScene(index + 100, article->colour, 240, 120)), "image/png");
}

const Server::Feature NEWS([](Server& server) {
    server.On<Method::GET_CURRENT_NEWS_FEED>(&GetFeed);
    server.On<Method::TUTORIAL_GET_NEWS_FEED>(&GetTutorialFeed);
    server.On<Method::MARK_NEWS_ARTICLES_READ>(&MarkRead);
    server.OnHttp("GET", std::string(NEWS_PICTURE_PREFIX), &Picture);
});

} // namespace

void NewsState::Describe(TypeBuilder<NewsState>& type)
{
    type.Field<&NewsState::readArticleIds>();
}

} // namespace Sandbox
