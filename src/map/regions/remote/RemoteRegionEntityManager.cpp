/*
 * Turns the injected region details into the pair of signals by which a map learns of a region.
 * Initialize converts them and sends them as an addition through DispatchUpdate.
 */
#include "map/regions/remote/RemoteRegionEntityManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "map/api/regions/service/MapRegionServiceResults.h"
#include "protocol/map/MapObject.h"
#include "protocol/map/MapObjectDetails.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

void RemoteRegionEntityManager::Describe(TypeBuilder<RemoteRegionEntityManager>& type)
{
    type.Inject(&RemoteRegionEntityManager::m_signalBus).Inject(&RemoteRegionEntityManager::m_remoteRegionDetails);
}

void RemoteRegionEntityManager::Initialize()
{
    // Without the details' proto there is nothing to convert, and no signal is fired.
    if (!m_remoteRegionDetails.DetailsProto)
        return;
    DispatchUpdate(MapRegionUpdateType::Added,
                   std::make_shared<const Protos::Map::ClientMapObjectProto>(
                       ClientMapObjectExtensions::ToClientMapObjectProto(*m_remoteRegionDetails.DetailsProto)));
}

// Will comes before Did, and both carry the same shared, constant proto.
void RemoteRegionEntityManager::DispatchUpdate(
    MapRegionUpdateType type, const std::shared_ptr<const Corvane::SharedProtos::Map::ClientMapObjectProto>& proto)
{
    m_signalBus->Fire(MapRegionWillUpdateSignal{type, proto});
    m_signalBus->Fire(MapRegionDidUpdateSignal{type, proto});
}

} // namespace Tavro
