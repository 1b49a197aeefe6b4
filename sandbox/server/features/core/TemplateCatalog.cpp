/*
 * Keeps encoded templates and hands them out in pages that belong to one batch. Each change raises
 * m_batchId, so a client halfway through an older batch is told that it is no longer live.
 */
#include "sandbox/server/features/core/TemplateCatalog.h"

#include "protocol/platform/PlatformGameAction.h"
#include "sandbox/server/Server.h"

namespace Sandbox {

void TemplateCatalog::SetEncoded(const std::string& id, Bytes data)
{
    m_templates[id] = std::move(data);
    // An id that is set again must leave the deleted list, or the first page would both send and
    // delete it.
    std::erase(m_deleted, id);
    ++m_batchId;
}

void TemplateCatalog::Delete(const std::string& id)
{
    m_templates.erase(id);
    m_deleted.push_back(id);
    ++m_batchId;
}

TemplateCatalog::Response TemplateCatalog::Page(const Request& request) const
{
    using Result = Response::Types::Result;
    // Batch 0 asks for whatever is current.
    if (request.BatchId != 0 && uint64_t(request.BatchId) != m_batchId)
        return {.Result = Result::BATCH_ID_NOT_LIVE, .BatchId = uint64_t(request.BatchId)};

    // With 60 templates and a pageSize of 25, offsets 0 and 25 return MORE_RESULTS with next
    // offsets 25 and 50; offset 50 returns the last ten and COMPLETE.
    const size_t first = std::min(size_t(request.PageOffset), Count());
    const size_t end = std::min(first + pageSize, Count());
    Response page{
        .Result = end < Count() ? Result::MORE_RESULTS : Result::COMPLETE,
        .DeletedTemplate = first == 0 ? m_deleted : std::vector<std::string>(),
        .BatchId = m_batchId,
        .PageOffset = int32_t(end),
        .ExperimentId = experimentIds,
    };
    for (auto entry = std::next(m_templates.begin(), first); page.Template.size() < end - first; ++entry)
        page.Template.push_back({.TemplateId = entry->first, .Data = entry->second});
    return page;
}

namespace {

const Server::Feature TEMPLATES([](Server& server) {
    server.On<Veltrix::Platform::Protos::PlatformClientAction::DOWNLOAD_GAME_MASTER_TEMPLATES>(
        [](Call& call, const TemplateCatalog::Request& request) {
            return call.server.State<TemplateCatalog>()->Page(request);
        });
});

} // namespace

} // namespace Sandbox
