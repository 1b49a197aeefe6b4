/*
 * Turns each news request into one RPC and hands the reply back as a result that holds both the
 * status and the whole reply. It keeps no state between calls and leaves caching and retries to
 * its caller.
 */
#include "account/news/VXNewsService.h"
#include "account/api/news/NewsResults.h"

#include "core/api/rpc/IRPCManager.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

using Protos::Method;

void VXNewsService::Describe(TypeBuilder<VXNewsService>& type)
{
    type.Inject(&VXNewsService::m_rpcManager);
}

void VXNewsService::GetNewsFeed(Callback<void(const GetNewsFeedResult&)> callback)
{
    m_rpcManager->Send<Method::GET_CURRENT_NEWS_FEED>(
        {}, {this, [callback](const Protos::News::GetCurrentNewsFeedOutProto& reply) {
                 // An empty callback is allowed; the request is still sent and its reply dropped.
                 if (callback)
                     callback(GetNewsFeedResult{.Status = reply.Status, .RawProto = reply});
             }});
}

void VXNewsService::GetTutorialNewsFeed(Callback<void(const GetTutorialNewsFeedResult&)> callback)
{
    m_rpcManager->Send<Method::TUTORIAL_GET_NEWS_FEED>(
        {.Tutorial = Protos::Tutorial::Tutorial::TUTORIAL_NEW_PLAYER_BOUNTY_BOARD},
        {this, [callback](const Protos::Tutorial::TutorialGetNewsFeedOutProto& reply) {
             if (callback)
                 callback(GetTutorialNewsFeedResult{.Status = reply.Status, .RawProto = reply});
         }});
}

void VXNewsService::MarkArticlesRead(const std::vector<std::string>& articleIds)
{
    // Nothing listens for the reply, so a caller does not learn here whether the marking
    // succeeded.
    m_rpcManager->Send<Method::MARK_NEWS_ARTICLES_READ>({.NewsArticleIds = articleIds}, {});
}

} // namespace Tavro
