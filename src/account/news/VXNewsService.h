/*
 * Puts the news requests behind INewsService, so that callers depend on the interface alone and
 * the RPC manager stays a private detail, filled in by injection through Describe.
 */
#pragma once

#include "account/api/news/INewsService.h"

namespace Tavro {

class IRPCManager;

/// The news calls through the RPC manager.
class VXNewsService final : public INewsService {
public:
    static void Describe(TypeBuilder<VXNewsService>& type);

    void GetNewsFeed(Callback<void(const GetNewsFeedResult&)> callback) override;
    void GetTutorialNewsFeed(Callback<void(const GetTutorialNewsFeedResult&)> callback) override;
    void MarkArticlesRead(const std::vector<std::string>& articleIds) override;

private:
    Ref<IRPCManager> m_rpcManager;
};

} // namespace Tavro
