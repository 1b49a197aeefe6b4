/*
 * Answers asks for region details from a cache, from a request in flight or from a remembered
 * failure, and sends to the region service when none of them can. Replies come back through
 * HandleGetRegionDetailsResult, which serves the waiting callers and then stores the details or
 * records the failure. Details the service reports unasked meet the replies in SetRegionDetails,
 * where the cache entry is replaced and the update signal fired. Cache, waiting lists and failures
 * are separate maps keyed by region id; the scheduled tick and the map signals clear the cache and
 * the failures, while a lapsed waiting list is settled by the region's next ask.
 */
#include "map/regions/details/MapRegionDetailsManager.h"

#include "core/api/rpc/IRPCManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "map/api/regions/MapRegionUpdateType.h"
#include "map/api/regions/beacons/BeaconInfo.h"
#include "map/api/regions/details/POIImageDownload.h"
#include "map/api/space/MapUtility.h"
#include "map/objects/MapEntityManager.h"
#include "map/settings/MapSettings.h"
#include "protocol/map/MapObject.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"
#include "social/api/gifting/GiftItem.h"

namespace Tavro {

namespace {

using Corvane::SharedProtos::Map::GetMapObjectDetailsOutProto;

/// When the RPC manager says nothing of its time-out: a minute is longer than any reply takes.
constexpr int64_t FALLBACK_REPLY_TIMEOUT_MS = 60'000;

} // namespace

void MapRegionDetailsManager::Describe(TypeBuilder<MapRegionDetailsManager>& type)
{
    // Without the RPC manager the fallback time-out applies. Without the entity manager a failure
    // is recorded with no map object, so the region's next update ends its wait.
    type.Inject(&MapRegionDetailsManager::m_regionService)
        .Inject(&MapRegionDetailsManager::m_signalBus)
        .Inject(&MapRegionDetailsManager::m_mapSettings)
        .Inject(&MapRegionDetailsManager::m_rpcManager, Optional)
        .Inject(&MapRegionDetailsManager::m_entityManager, Optional);
}

void MapRegionDetailsManager::Initialize()
{
    m_regionService->AddMapObjectDetailsUpdatedHandler({this, &MapRegionDetailsManager::OnMapObjectDetailsUpdated});
}

void MapRegionDetailsManager::Dispose()
{
    // The same object and method pair as in Initialize names the handler to take off; left on, it
    // would still lead the service into a disposed manager.
    if (m_regionService)
        m_regionService->RemoveMapObjectDetailsUpdatedHandler(
            {this, &MapRegionDetailsManager::OnMapObjectDetailsUpdated});
}

uint32_t MapRegionDetailsManager::TickFrequency() const
{
    return m_mapSettings->RegionDetailsCacheFlushFrequency();
}

void MapRegionDetailsManager::ScheduledTick()
{
    // The ids are gathered first, because erasing inside the range loop could invalidate its
    // iterator.
    for (const auto& [regionID, entry] : m_cachedRegions) {
        if (entry.ShouldBeEvicted())
            m_tempRegionDetailsToRemove.push_back(regionID);
    }
    for (const std::string& regionID : m_tempRegionDetailsToRemove)
        m_cachedRegions.erase(regionID);
    // The list is a member, so it has to be emptied: a leftover id would evict that region on the
    // next tick even if it had just been fetched again.
    m_tempRegionDetailsToRemove.clear();
    m_failedAsks.EraseIf([](const auto& entry) { return entry.second.Wait.IsStale(); });
    m_failedPictures.EraseIf([](const auto& entry) { return entry.second.Wait.IsStale(); });
}

// An Updated signal whose proto equals, by value, the one recorded at the failure leaves the wait
// running. So does an update of another region, since all the work here is by the signal's region
// id.
void MapRegionDetailsManager::OnSignalFired(const MapRegionDidUpdateSignal& signal)
{
    if (!signal.Proto)
        return;
    const std::string& regionID = signal.Proto->Id;
    if (signal.UpdateType == MapRegionUpdateType::Removed)
        m_cachedRegions.erase(regionID);
    // A region that comes back to the map, or whose map object changed, may be answered otherwise now.
    if (const FailedAsk* failed = m_failedAsks.TryGet(regionID);
        failed
        && (signal.UpdateType != MapRegionUpdateType::Updated || !failed->MapObject
            || *failed->MapObject != *signal.Proto))
        m_failedAsks.erase(regionID);
    // A plain update says nothing new about a picture, so its wait goes on; the other update types
    // end it.
    if (signal.UpdateType != MapRegionUpdateType::Updated)
        m_failedPictures.erase(regionID);
}

void MapRegionDetailsManager::OnSignalFired(const DidSelectPOISignal& signal)
{
    // The player asks for the region: whatever failed before is asked for at once.
    m_failedAsks.erase(signal.RegionID);
    // Cached details and a request in flight are left alone: a tap on a region with fresh details
    // is still answered from the cache.
    m_failedPictures.erase(signal.RegionID);
}

bool MapRegionDetailsManager::CachedRegionDetails::ShouldBeEvicted() const
{
    // The limit itself still counts as fresh: an entry made at 12:00:00 serves through 12:00:30
    // and is due after that.
    return Time::UtcNow() > CreationTime.AddSeconds(m_cacheEvictionSeconds);
}

int64_t MapRegionDetailsManager::TimeoutMs() const
{
    return m_rpcManager ? m_rpcManager->TimeoutMs() : FALLBACK_REPLY_TIMEOUT_MS;
}

// The age is that of the first ask. Callers who join later do not extend it: with a time-out of 60
// s, a list opened at 12:00:00 has lapsed after 12:01:00, whoever joined at 12:00:50.
bool MapRegionDetailsManager::HasTimedOut(const WaitingList& list) const
{
    return Time::UtcNow() > list.AskedAt.AddMilliseconds(static_cast<double>(TimeoutMs()));
}

// On true the callback has been run or queued; on false it is untouched, so Ask can still move it
// into a new waiting list.
bool MapRegionDetailsManager::GetCachedRegionDetails(const std::string& regionID, const ResultCallback& resultCallback)
{
    // The age is tested here as well as in the tick, since an overdue entry stays in the map until
    // the next tick removes it.
    if (const CachedRegionDetails* cached = m_cachedRegions.TryGet(regionID); cached && !cached->ShouldBeEvicted()) {
        if (resultCallback)
            resultCallback(
                GetRegionDetailsResult(GetMapObjectDetailsOutProto::Types::Status::SUCCESS, regionID, cached->Details));
        return true;
    }
    WaitingList* waiting = m_requests.TryGet(regionID);
    if (!waiting)
        return false;
    // A reply lost in transport never comes: past the time-out its callers are let go, and the region is asked
    // again once the wait of a failure has passed.
    if (HasTimedOut(*waiting)) {
        // The failure is dated to when the reply was due, not to when the loss was noticed. Asked
        // at 12:00:00 with 60 s allowed and noticed at 12:10:00, it counts from 12:01:00, so the
        // wait may already be over. The time is read before the erase, which ends the list that
        // `waiting` points to.
        const DateTime dueAt = waiting->AskedAt.AddMilliseconds(static_cast<double>(TimeoutMs()));
        m_requests.erase(regionID);
        RecordFailure(regionID, std::nullopt, dueAt);
        return false;
    }
    waiting->Callbacks.push_back(resultCallback);
    return true;
}

// After a lost reply there is no answer to repeat: the ask is swallowed and its callback is not
// run.
bool MapRegionDetailsManager::AnswerWhileWaiting(const std::string& regionID, const ResultCallback& resultCallback)
{
    const FailedAsk* failed = m_failedAsks.TryGet(regionID);
    if (!failed || !failed->Wait.IsWaiting())
        return false;
    if (failed->Answer && resultCallback) {
        const GetRegionDetailsResult answer = *failed->Answer; // the callback may ask again
        resultCallback(answer);
    }
    return true;
}

// The order matters: cache and request in flight first, then a running wait, then the service. The
// waiting list has to exist before `send` runs, because the service may answer inside that call
// and the handler looks for the callers there.
template <class Send>
void MapRegionDetailsManager::Ask(const std::string& regionID, ResultCallback resultCallback, Send send)
{
    if (GetCachedRegionDetails(regionID, resultCallback))
        return;
    // The same refusal or failure, asked for again on every entry or tap, is not sent again until its wait ends.
    if (AnswerWhileWaiting(regionID, resultCallback))
        return;
    // No list is left for the region at this point, as GetCachedRegionDetails returned false, so
    // the assignment drops no waiting callers.
    m_requests.insert_or_assign(regionID, WaitingList{Time::UtcNow(), {std::move(resultCallback)}});
    // Marks answers that arrive inside `send`, which are not recorded as failures. The former
    // value is put back afterwards because a callback run in there may ask for another region and
    // nest a second Ask.
    const std::optional<std::string> outer = std::exchange(m_askingRegionID, regionID);
    send();
    m_askingRegionID = outer;
}

void MapRegionDetailsManager::GetRegionDetails(const std::string& regionID, ResultCallback resultCallback)
{
    // Capturing by reference holds because Ask runs the lambda before it returns and does not keep
    // it.
    Ask(regionID, std::move(resultCallback), [&] {
        m_regionService->GetRegionDetails(regionID, {this, &MapRegionDetailsManager::HandleGetRegionDetailsResult});
    });
}

void MapRegionDetailsManager::GetRegionDetails(const PoiGift& poiGift, ResultCallback resultCallback)
{
    // Keyed by the gift's region, so it shares the cache, the waiting list and the failure wait
    // with plain asks for that region.
    Ask(poiGift.RegionID, std::move(resultCallback), [&] {
        m_regionService->GetRegionDetails(poiGift, {this, &MapRegionDetailsManager::HandleGetRegionDetailsResult});
    });
}

void MapRegionDetailsManager::GetRegionDetails(const std::string& regionID, VeltrixLabs::Client::LatLng regionCenter,
                                               ResultCallback resultCallback)
{
    Ask(regionID, std::move(resultCallback), [&] {
        m_regionService->GetRegionDetails(regionID, regionCenter,
                                          {this, &MapRegionDetailsManager::HandleGetRegionDetailsResult});
    });
}

void MapRegionDetailsManager::GetRegionDetails(const BeaconInfo* beaconInfo, ResultCallback resultCallback)
{
    // Answered ahead of Ask, so no waiting list or failure is filed under an empty id.
    if (!beaconInfo) {
        if (resultCallback)
            resultCallback(
                GetRegionDetailsResult(GetMapObjectDetailsOutProto::Types::Status::ERROR_MAP_OBJECT_ID_INVALID, ""));
        return;
    }
    GetRegionDetails(beaconInfo->RegionID(), beaconInfo->RegionCenter(), std::move(resultCallback));
}

// The reply takes the same path as that of an ask: it fills the cache and also releases any
// callers then waiting for the region.
IMapRegionService::ActionRequestPtr MapRegionDetailsManager::MakeGetRegionDetailsRequest(const std::string& regionID)
{
    return m_regionService->MakeGetRegionDetailsRequest(regionID,
                                                        {this, &MapRegionDetailsManager::HandleGetRegionDetailsResult});
}

IMapRegionService::ActionRequestPtr
MapRegionDetailsManager::MakeGetRegionDetailsRequest(const std::string& regionID,
                                                     const Corvane::SharedProtos::Map::VertexProto& center)
{
    return m_regionService->MakeGetRegionDetailsRequest(regionID, center,
                                                        {this, &MapRegionDetailsManager::HandleGetRegionDetailsResult});
}

// A reply without a waiting list, as from a request built by MakeGetRegionDetailsRequest, is still
// stored or recorded. Waiting callers get the result before the update signal is fired.
void MapRegionDetailsManager::HandleGetRegionDetailsResult(const GetRegionDetailsResult& result)
{
    if (auto waiting = m_requests.TryGet(result.RegionID)) {
        // Taken out first: a caller may ask again from inside its callback.
        const std::vector<ResultCallback> callbacks = std::move(waiting->Callbacks);
        m_requests.erase(result.RegionID);
        for (const ResultCallback& callback : callbacks) {
            if (callback)
                callback(result);
        }
    }
    // Success without details is not stored; it counts as a failure.
    if (result.DidSucceed() && result.Details)
        SetRegionDetails(*result.Details);
    else if (m_askingRegionID != result.RegionID) // an answer within the ask, such as "not active", cost nothing
        RecordFailure(result.RegionID, result, Time::UtcNow());
}

void MapRegionDetailsManager::RecordFailure(const std::string& regionID, std::optional<GetRegionDetailsResult> answer,
                                            DateTime failedAt)
{
    // An existing record is reused, so its RetryWait sees failures in a row; SetRegionDetails
    // erases the record and so starts the count anew.
    FailedAsk& failed = m_failedAsks[regionID];
    failed.Wait.Failed(failedAt);
    failed.Answer = std::move(answer);
    failed.MapObject = m_entityManager ? m_entityManager->TryGetActiveObject(regionID) : nullptr;
}

void MapRegionDetailsManager::OnMapObjectDetailsUpdated(
    const Corvane::SharedProtos::Map::ClientMapObjectDetailsProto& details)
{
    // Callers waiting on a request in flight stay queued for their own reply; new asks find these
    // details in the cache.
    SetRegionDetails(RegionDetails(details));
}

void MapRegionDetailsManager::SetRegionDetails(const RegionDetails& details, Ref<Texture> image)
{
    // Details arrive without a picture, so the one already kept is carried over; otherwise each
    // refresh would lose it and cause another download.
    if (!image) {
        if (const CachedRegionDetails* existing = m_cachedRegions.TryGet(details.RegionID))
            image = existing->RegionImage;
    }
    m_cachedRegions.insert_or_assign(details.RegionID, CachedRegionDetails{details, Time::UtcNow(), image});
    m_failedAsks.erase(details.RegionID);
    // Fired after the entry is stored, so a listener that calls TryGetCachedDetails finds the new
    // details.
    m_signalBus->Fire(MapRegionDetailsDidUpdateSignal{details});
}

// The pointer leads into the cache entry: use it at once, as a refresh or an eviction ends what it
// points to.
const RegionDetails* MapRegionDetailsManager::TryGetCachedDetails(const std::string& regionID) const
{
    const CachedRegionDetails* cached = m_cachedRegions.TryGet(regionID);
    return cached ? &cached->Details : nullptr;
}

void MapRegionDetailsManager::DownloadPOIImage(const std::string& regionID, const std::string& imageURL,
                                               TextureCallback callback)
{
    StartRoutine(GetRegionTexture(regionID, imageURL, std::move(callback)));
}

// The strings are taken by value because the routine outlives the call that starts it.
Routine MapRegionDetailsManager::GetRegionTexture(std::string regionID, std::string imageURL, TextureCallback callback)
{
    Ref<Texture> picture;
    const CachedRegionDetails* atStart = m_cachedRegions.TryGet(regionID);
    // Just this flag is carried across the download; `atStart` may dangle once other code has run.
    const bool wasCached = atStart != nullptr;
    if (atStart && atStart->RegionImage) {
        picture = atStart->RegionImage;
    } else {
        // A picture that failed to come is not downloaded again for every screen that shows it, until its wait ends.
        if (const FailedPicture* failed = m_failedPictures.TryGet(regionID);
            failed && failed->ImageURL == imageURL && failed->Wait.IsWaiting())
            co_return;
        picture = co_await POIImageDownload::DownloadAsync(imageURL);
        if (!picture) {
            FailedPicture& failed = m_failedPictures[regionID];
            // The wait belongs to one address: a changed URL starts a new record, while the same
            // URL keeps adding to its failures.
            if (failed.ImageURL != imageURL)
                failed = FailedPicture{imageURL, {}};
            failed.Wait.Failed(Time::UtcNow());
            co_return;
        }
        m_failedPictures.erase(regionID);
    }
    // The entry is looked up again: it may have been evicted while the picture came, and is then left alone.
    if (const CachedRegionDetails* cached = wasCached ? m_cachedRegions.TryGet(regionID) : nullptr) {
        // Copied out first, since `cached` points into the entry about to be replaced. The new
        // entry restarts the eviction time with unchanged details.
        const RegionDetails details = cached->Details;
        m_cachedRegions.insert_or_assign(regionID, CachedRegionDetails{details, Time::UtcNow(), picture});
    }
    if (callback)
        callback(picture);
}

} // namespace Tavro
