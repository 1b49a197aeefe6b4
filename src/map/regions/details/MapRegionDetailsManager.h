#pragma once

#include "core/api/scheduling/IScheduledTickable.h"
#include "di/Lifecycle.h"
#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "engine/graphics/Texture.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/RetryWait.h"
#include "engine/scene/Component.h"
#include "map/api/regions/details/IMapRegionDetailsManager.h"
#include "map/api/regions/details/RegionDetails.h"
#include "map/api/regions/service/IMapRegionService.h"
#include "map/api/regions/service/MapRegionServiceResults.h"
#include "signals/ISignalListener.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tavro {

class IRPCManager;
class MapEntityManager;
class MapSettings;
class SignalBus;
class BeaconInfo;
struct DidSelectPOISignal;
struct MapRegionDidUpdateSignal;

/// Keeps the details of recently seen regions for 30 seconds, sends at most one details request per region at a
/// time for any number of waiting callers, announces every new set of details, and keeps each region's picture.
/// A region whose details or picture the server failed to give is not asked again until a wait has passed, which
/// grows with each failure in a row; its details, a change of its map object or the player's tap ends the wait.
class MapRegionDetailsManager final : public Component,
                                      public IMapRegionDetailsManager,
                                      public IInitializable,
                                      public IDisposable,
                                      public IScheduledTickable,
                                      public ISignalListener<MapRegionDidUpdateSignal>,
                                      public ISignalListener<DidSelectPOISignal> {
public:
    static constexpr double m_cacheEvictionSeconds = 30.0;

    static void Describe(TypeBuilder<MapRegionDetailsManager>& type);

    void Initialize() override;
    void Dispose() override;
    uint32_t TickFrequency() const override;
    void ScheduledTick() override;
    void OnSignalFired(const MapRegionDidUpdateSignal& signal) override;
    void OnSignalFired(const DidSelectPOISignal& signal) override;

    void GetRegionDetails(const std::string& regionID, ResultCallback resultCallback) override;
    void GetRegionDetails(const PoiGift& poiGift, ResultCallback resultCallback) override;
    void GetRegionDetails(const std::string& regionID, VeltrixLabs::Client::LatLng regionCenter,
                          ResultCallback resultCallback);
    /// A missing beacon is answered at once with ERROR_MAP_OBJECT_ID_INVALID and no region.
    void GetRegionDetails(const BeaconInfo* beaconInfo, ResultCallback resultCallback);
    /// Built with this manager's handler and not sent; it bypasses the cache.
    IMapRegionService::ActionRequestPtr MakeGetRegionDetailsRequest(const std::string& regionID);
    IMapRegionService::ActionRequestPtr
    MakeGetRegionDetailsRequest(const std::string& regionID,
                                const Corvane::SharedProtos::Map::VertexProto& center) override;

    /// Starts the picture routine on this component.
    void DownloadPOIImage(const std::string& regionID, const std::string& imageURL, TextureCallback callback) override;
    /// The picture routine: the kept picture, or a download that is then kept. A failed download never calls back.
    Routine GetRegionTexture(std::string regionID, std::string imageURL, TextureCallback callback);

    /// The cached entry, due for eviction or not.
    const RegionDetails* TryGetCachedDetails(const std::string& regionID) const;

private:
    struct CachedRegionDetails {
        bool ShouldBeEvicted() const;

        RegionDetails Details;
        DateTime CreationTime;
        Ref<Texture> RegionImage;
    };
    struct WaitingList {
        DateTime AskedAt;
        std::vector<ResultCallback> Callbacks;
    };
    /// A region whose last details request failed: its answer, none for a reply that never came, and its map object
    /// as it was then.
    struct FailedAsk {
        RetryWait Wait;
        std::optional<GetRegionDetailsResult> Answer;
        std::shared_ptr<const Corvane::SharedProtos::Map::ClientMapObjectProto> MapObject;
    };
    struct FailedPicture {
        std::string ImageURL;
        RetryWait Wait;
    };

    /// True when answered from the cache or added to a request in flight.
    bool GetCachedRegionDetails(const std::string& regionID, const ResultCallback& resultCallback);
    /// True when the region's last request failed and its wait still runs: the ask gets the same answer, if there
    /// was one, and nothing is sent.
    bool AnswerWhileWaiting(const std::string& regionID, const ResultCallback& resultCallback);
    /// Asks the service through `send` unless the cache, a request in flight or a running wait answers.
    template <class Send>
    void Ask(const std::string& regionID, ResultCallback resultCallback, Send send);
    void RecordFailure(const std::string& regionID, std::optional<GetRegionDetailsResult> answer, DateTime failedAt);
    void HandleGetRegionDetailsResult(const GetRegionDetailsResult& result);
    void OnMapObjectDetailsUpdated(const Corvane::SharedProtos::Map::ClientMapObjectDetailsProto& details);
    void SetRegionDetails(const RegionDetails& details, Ref<Texture> image = {});
    /// How long a reply may take.
    int64_t TimeoutMs() const;
    /// Whether a waiting list is older than any reply can be.
    bool HasTimedOut(const WaitingList& list) const;

    OrderedMap<std::string, CachedRegionDetails> m_cachedRegions;
    OrderedMap<std::string, WaitingList> m_requests;
    std::vector<std::string> m_tempRegionDetailsToRemove;
    OrderedMap<std::string, FailedAsk> m_failedAsks;
    /// By region id.
    OrderedMap<std::string, FailedPicture> m_failedPictures;
    /// The region being asked for while the service may answer within the call, as it does for one not on the map.
    std::optional<std::string> m_askingRegionID;
    Ref<IMapRegionService> m_regionService;
    Ref<SignalBus> m_signalBus;
    Ref<MapSettings> m_mapSettings;
    Ref<IRPCManager> m_rpcManager;
    Ref<MapEntityManager> m_entityManager;
};

} // namespace Tavro
