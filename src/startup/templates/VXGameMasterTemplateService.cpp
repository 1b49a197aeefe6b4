/*
 * Keeps the template containers up to date from two sources, the stored cache and the server's
 * paged replies. Both paths hand each template to TemplateContainers, skip those that are refused,
 * and flush the update signals after the batch. A download runs as a chain: each partial reply
 * sends the request for the next page, and the last one records the batch id and saves the cache.
 * A refused batch id is forgotten, and the download starts again from the beginning.
 */
#include "startup/templates/VXGameMasterTemplateService.h"

#include "core/api/rpc/IRPCManager.h"
#include "protocol/platform/GameMasterRpc.h"
#include "protocol/platform/PlatformGameAction.h"
#include "signals/SignalBus.h"
#include "signals/TemplateSignals.h"
#include "startup/templates/GMTDataStore.h"

namespace Tavro {

namespace {

/// One bad template must not keep the others from the game.
template <class Step>
void SkipOnError(const std::string& templateId, Step step)
{
    // The step runs at once, so it may capture locals by reference. Only Error is caught; an
    // exception of another type ends the caller's loop.
    try {
        step();
    } catch (const Error& error) {
        LogError("Skipping template '{}': {}", templateId, error.what());
    }
}

} // namespace

void VXGameMasterTemplateService::Describe(TypeBuilder<VXGameMasterTemplateService>& type)
{
    type.Inject(&VXGameMasterTemplateService::m_signalBus)
        .Inject(&VXGameMasterTemplateService::m_rpcManager)
        .Inject(&VXGameMasterTemplateService::m_gmtDataStore);
}

void VXGameMasterTemplateService::Initialize()
{
    // Subscribes first and then handles data that is already there. The event alone would miss a
    // cache loaded before this point; without data yet, the event brings it later.
    m_gmtDataStore->DataUpdatedEvent() += {this, &VXGameMasterTemplateService::OnDataStoreUpdated};
    if (m_gmtDataStore->Data())
        OnDataStoreUpdated(m_gmtDataStore->Data());
}

void VXGameMasterTemplateService::Dispose()
{
    // Removes the handler so that the store cannot call a service that is gone. The store may be
    // unset here if the service was never fully set up.
    if (m_gmtDataStore)
        m_gmtDataStore->DataUpdatedEvent().RemoveAllOf(*this);
}

void VXGameMasterTemplateService::OnDataStoreUpdated(std::shared_ptr<GMTCache> record)
{
    // The record is taken by value, so this shared pointer keeps it alive during the loop even if
    // the store replaces its data.
    for (const auto& [id, message] : record->TemplateProtos)
        SkipOnError(id, [&] { m_containers.ParseTemplate(id, message); });
    m_containers.FlushDirtyTemplates(*m_signalBus);
}

ActionRequestPtr VXGameMasterTemplateService::MakeDownloadGMTsRequest(int64_t batchID, int32_t pageOffset,
                                                                      std::span<const int32_t> experimentIDs)
{
    // One list fills both experiment fields, so the basis and the requested experiments are the
    // same in every request.
    const std::vector<int32_t> experiments(experimentIDs.begin(), experimentIDs.end());
    const Veltrix::Platform::GameMaster::DownloadGmTemplatesRequestProto request{
        .BatchId = batchID,
        .PageOffset = pageOffset,
        .ApplyExperiments = true,
        .BasisExperimentId = experiments,
        .ExperimentId = experiments,
    };
    return m_rpcManager
        ->CreateActionRequest<Veltrix::Platform::Protos::PlatformClientAction::DOWNLOAD_GAME_MASTER_TEMPLATES>(
            request, {this, &VXGameMasterTemplateService::HandleGMTResponse});
}

void VXGameMasterTemplateService::HandleGMTResponse(const Response& response)
{
    using Result = Response::Types::Result;
    // Results without a case of their own change nothing and send no further request.
    switch (response.Result) {
    case Result::COMPLETE:
        HandleGMTs(response);
        CompleteDownload(response);
        break;
    case Result::MORE_RESULTS:
        HandleGMTs(response);
        // Batch id, page offset and experiments are taken from the reply, so the next page
        // continues the same batch.
        m_rpcManager->Send(
            MakeDownloadGMTsRequest(int64_t(response.BatchId), response.PageOffset, response.ExperimentId));
        break;
    case Result::BATCH_ID_NOT_LIVE:
        LogError("GMT refresh failed: Batch ID '{0}' not live", response.BatchId);
        RestartDownload();
        break;
    case Result::INVALID_BASIS_BATCH_ID:
        // Logged before RestartDownload, which sets this id to 0.
        LogError("GMT refresh failed: Invalid Basis Batch ID '{0}'", Cache().BatchID);
        RestartDownload();
        break;
    default:
        break;
    }
    // Runs after each page, so templates become known to listeners page by page and not only at
    // the end of the download.
    m_containers.FlushDirtyTemplates(*m_signalBus);
}

// Deleted templates stay, in the cache and in their containers: what the player owns may still name them.
void VXGameMasterTemplateService::HandleGMTs(const Response& response)
{
    GMTCache& cache = Cache();
    for (const auto& entry : response.Template) {
        SkipOnError(entry.TemplateId, [&] {
            auto message = Protos::Settings::ClientCorvaneGameMasterTemplateProto::Parse(entry.Data);
            // Parsed into the container before it is cached: a template that the container refuses
            // never reaches the cache. The move comes last because the container still reads the
            // message here.
            m_containers.ParseTemplate(entry.TemplateId, message);
            cache.TemplateProtos[entry.TemplateId] = std::move(message);
        });
    }
}

void VXGameMasterTemplateService::CompleteDownload(const Response& response)
{
    m_signalBus->Fire<GameMasterTemplatesDidUpdateSignal>();
    // Set only on the last page and before Save, so that the file holds the templates together
    // with the id of a completed batch. A download that breaks off midway leaves the former id in
    // place.
    Cache().BatchID = int64_t(response.BatchId);
    m_gmtDataStore->Save();
    m_isValid = true;
}

// Without a batch to forget there is no new request, so a server that keeps refusing causes no loop.
void VXGameMasterTemplateService::RestartDownload()
{
    // The exchange returns the old id and clears it in one step. With an id of 57, the first
    // refusal sets 0 and asks for page 0 of batch 0; if that is refused too, the old id is already
    // 0 and nothing is sent.
    if (std::exchange(Cache().BatchID, 0) != 0)
        m_rpcManager->Send(MakeDownloadGMTsRequest(0, 0, {}));
    m_isValid = false;
}

GMTCache& VXGameMasterTemplateService::Cache()
{
    // Creates an empty record when the store has none yet, so callers can use the reference
    // without a check, even on a first run.
    if (!m_gmtDataStore->Data())
        m_gmtDataStore->DataStore().InitializeData();
    return *m_gmtDataStore->Data();
}

} // namespace Tavro
