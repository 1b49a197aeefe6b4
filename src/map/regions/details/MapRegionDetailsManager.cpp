#include "map/regions/details/MapRegionDetailsManager.h"

#include "core/api/rpc/IRPCManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "map/api/regions/MapRegionUpdateType.h"
#include "map/api/regions/details/POIImageDownload.h"
#include "map/api/space/MapUtility.h"
#include "map/regions/beacons/BeaconInfo.h"
#include "map/regions/service/MapRegionServiceResults.h"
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
    type.Inject(&MapRegionDetailsManager::m_regionService)
        .Inject(&MapRegionDetailsManager::m_signalBus)
        .Inject(&MapRegionDetailsManager::m_mapSettings)
        .Inject(&MapRegionDetailsManager::m_rpcManager, Optional);
}

void MapRegionDetailsManager::Initialize()
{
    m_regionService->AddMapObjectDetailsUpdatedHandler({this, &MapRegionDetailsManager::OnMapObjectDetailsUpdated});
}

void MapRegionDetailsManager::Dispose()
{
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
    for (const auto& [regionID, entry] : m_cachedRegions) {
        if (entry.ShouldBeEvicted())
            m_tempRegionDetailsToRemove.push_back(regionID);
    }
    for (const std::string& regionID : m_tempRegionDetailsToRemove)
        m_cachedRegions.erase(regionID);
    m_tempRegionDetailsToRemove.clear();
}

void MapRegionDetailsManager::OnSignalFired(const MapRegionDidUpdateSignal& signal)
{
    if (signal.UpdateType == MapRegionUpdateType::Removed && signal.Proto)
        m_cachedRegions.erase(signal.Proto->Id);
}

bool MapRegionDetailsManager::CachedRegionDetails::ShouldBeEvicted() const
{
    return Time::UtcNow() > CreationTime.AddSeconds(m_cacheEvictionSeconds);
}

bool MapRegionDetailsManager::HasTimedOut(const WaitingList& list) const
{
    const int64_t timeoutMs = m_rpcManager ? m_rpcManager->TimeoutMs() : FALLBACK_REPLY_TIMEOUT_MS;
    return Time::UtcNow() > list.AskedAt.AddMilliseconds(static_cast<double>(timeoutMs));
}

bool MapRegionDetailsManager::GetCachedRegionDetails(const std::string& regionID, const ResultCallback& resultCallback)
{
    if (const CachedRegionDetails* cached = m_cachedRegions.TryGet(regionID); cached && !cached->ShouldBeEvicted()) {
        if (resultCallback)
            resultCallback(
                GetRegionDetailsResult(GetMapObjectDetailsOutProto::Types::Status::SUCCESS, regionID, cached->Details));
        return true;
    }
    WaitingList* waiting = m_requests.TryGet(regionID);
    if (!waiting)
        return false;
    // A reply lost in transport never comes: past the time-out its callers are let go and the region asked again.
    if (HasTimedOut(*waiting)) {
        m_requests.erase(regionID);
        return false;
    }
    waiting->Callbacks.push_back(resultCallback);
    return true;
}

void MapRegionDetailsManager::GetRegionDetails(const std::string& regionID, ResultCallback resultCallback)
{
    if (GetCachedRegionDetails(regionID, resultCallback))
        return;
    m_requests.insert_or_assign(regionID, WaitingList{Time::UtcNow(), {std::move(resultCallback)}});
    m_regionService->GetRegionDetails(regionID, {this, &MapRegionDetailsManager::HandleGetRegionDetailsResult});
}

void MapRegionDetailsManager::GetRegionDetails(const PoiGift& poiGift, ResultCallback resultCallback)
{
    if (GetCachedRegionDetails(poiGift.RegionID, resultCallback))
        return;
    m_requests.insert_or_assign(poiGift.RegionID, WaitingList{Time::UtcNow(), {std::move(resultCallback)}});
    m_regionService->GetRegionDetails(poiGift, {this, &MapRegionDetailsManager::HandleGetRegionDetailsResult});
}

void MapRegionDetailsManager::GetRegionDetails(const std::string& regionID, VeltrixLabs::Client::LatLng regionCenter,
                                               ResultCallback resultCallback)
{
    if (GetCachedRegionDetails(regionID, resultCallback))
        return;
    m_requests.insert_or_assign(regionID, WaitingList{Time::UtcNow(), {std::move(resultCallback)}});
    m_regionService->GetRegionDetails(regionID, regionCenter,
                                      {this, &MapRegionDetailsManager::HandleGetRegionDetailsResult});
}

void MapRegionDetailsManager::GetRegionDetails(const BeaconInfo* beaconInfo, ResultCallback resultCallback)
{
    if (!beaconInfo) {
        if (resultCallback)
            resultCallback(
                GetRegionDetailsResult(GetMapObjectDetailsOutProto::Types::Status::ERROR_MAP_OBJECT_ID_INVALID, ""));
        return;
    }
    GetRegionDetails(beaconInfo->RegionID(), beaconInfo->RegionCenter(), std::move(resultCallback));
}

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
    if (result.DidSucceed() && result.Details)
        SetRegionDetails(*result.Details);
}

void MapRegionDetailsManager::OnMapObjectDetailsUpdated(
    const Corvane::SharedProtos::Map::ClientMapObjectDetailsProto& details)
{
    SetRegionDetails(RegionDetails(details));
}

void MapRegionDetailsManager::SetRegionDetails(const RegionDetails& details, Ref<Texture> image)
{
    if (!image) {
        if (const CachedRegionDetails* existing = m_cachedRegions.TryGet(details.RegionID))
            image = existing->RegionImage;
    }
    m_cachedRegions.insert_or_assign(details.RegionID, CachedRegionDetails{details, Time::UtcNow(), image});
    m_signalBus->Fire(MapRegionDetailsDidUpdateSignal{details});
}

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

Routine MapRegionDetailsManager::GetRegionTexture(std::string regionID, std::string imageURL, TextureCallback callback)
{
    Ref<Texture> picture;
    const CachedRegionDetails* atStart = m_cachedRegions.TryGet(regionID);
    const bool wasCached = atStart != nullptr;
    if (atStart && atStart->RegionImage)
        picture = atStart->RegionImage;
    else
        picture = co_await POIImageDownload::DownloadAsync(imageURL);
    if (!picture)
        co_return;
    // The entry is looked up again: it may have been evicted while the picture came, and is then left alone.
    if (const CachedRegionDetails* cached = wasCached ? m_cachedRegions.TryGet(regionID) : nullptr) {
        const RegionDetails details = cached->Details;
        m_cachedRegions.insert_or_assign(regionID, CachedRegionDetails{details, Time::UtcNow(), picture});
    }
    if (callback)
        callback(picture);
}

} // namespace Tavro
