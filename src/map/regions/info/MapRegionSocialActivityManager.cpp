/*
 * Answers each added or updated region with a signal saying whether another player's activity
 * there is recent; nothing is sent merely because time passes.
 */
#include "map/regions/info/MapRegionSocialActivityManager.h"

#include "core/api/rpc/ServerTime.h"
#include "engine/reflect/TypeBuilder.h"
#include "map/api/regions/MapRegionUpdateType.h"
#include "protocol/map/MapObject.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

void MapRegionSocialActivityManager::Describe(TypeBuilder<MapRegionSocialActivityManager>& type)
{
    type.Inject(&MapRegionSocialActivityManager::m_signalBus);
}

void MapRegionSocialActivityManager::OnSignalFired(const MapRegionDidUpdateSignal& signal)
{
    if (!signal.Proto
        || (signal.UpdateType != MapRegionUpdateType::Added && signal.UpdateType != MapRegionUpdateType::Updated))
        return;
    const int64_t now = ServerTime::UTCNow().ToUnixMilliseconds();
    const int64_t last = signal.Proto->GameRegion().OrDefault().LastOtherPlayerSocialActivityMs;
    // Subtracted as integers before the cast: a float holds present-day millisecond timestamps
    // only in steps of about two minutes. An age of 299999 counts as recent, 300000 does not.
    const bool hasRecent = static_cast<float>(now - last) < c_recentSocialActivityThresholdms;
    m_signalBus->Fire(MapRegionSocialActivityDidChangeSignal{signal.Proto->Id, hasRecent});
}

} // namespace Tavro
