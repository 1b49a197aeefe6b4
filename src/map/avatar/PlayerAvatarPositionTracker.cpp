/*
 * Compares the tile under the avatar with the last region on every tick and acts only on a
 * difference. A change goes first into the tracker's own fields and the shared record, then out as
 * signals, the exit before the entry, so a listener that reads either finds the new region already
 * there.
 */
#include "map/avatar/PlayerAvatarPositionTracker.h"

#include "engine/reflect/TypeBuilder.h"
#include "map/api/regions/IVoronoiTileManager.h"
#include "map/api/regions/RegionState.h"
#include "map/avatar/MapAvatarController.h"
#include "map/avatar/PlayerAvatarInfo.h"
#include "signals/GameStateSignals.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

void PlayerAvatarPositionTracker::Describe(TypeBuilder<PlayerAvatarPositionTracker>& type)
{
    type.Inject(&PlayerAvatarPositionTracker::m_tileManager)
        .Inject(&PlayerAvatarPositionTracker::m_avatarController)
        .Inject(&PlayerAvatarPositionTracker::m_playerAvatarInfo)
        .Inject(&PlayerAvatarPositionTracker::m_signalBus);
}

void PlayerAvatarPositionTracker::Tick()
{
    const Vector3 position = m_avatarController->AvatarPosition();
    std::string_view regionID;
    // Where tiles overlap, the first in the manager's order wins.
    for (const Ref<IVoronoiTile>& tile : m_tileManager->Tiles()) {
        if (tile && tile->IsOverlapping(position)) {
            regionID = tile->RegionID();
            break;
        }
    }
    // None differs from the empty text, so the first tick always publishes a region, even off
    // every tile, where no signal is fired.
    if (m_currentRegionID != regionID)
        ChangeRegion(std::string(regionID));
}

void PlayerAvatarPositionTracker::ChangeRegion(std::string regionID)
{
    m_previousRegionID = std::exchange(m_currentRegionID, regionID);
    m_playerAvatarInfo->SetCurrentRegionID(regionID);
    if (m_previousRegionID && !m_previousRegionID->empty())
        m_signalBus->Fire(PlayerAvatarDidExitRegionSignal{*m_previousRegionID});
    if (!regionID.empty())
        Enter(regionID);
}

void PlayerAvatarPositionTracker::Enter(const std::string& regionID)
{
    m_signalBus->Fire(PlayerAvatarWillEnterRegionSignal{regionID});
    m_signalBus->Fire(PlayerAvatarDidEnterRegionSignal{regionID, RegionState::None});
}

// Only the entry signals repeat: no exit is fired, and the stored regions stay as they are.
void PlayerAvatarPositionTracker::OnSignalFired(const GameStateDidHardResetSignal&)
{
    // Back on the map after a reset, whatever reacts to entering the region runs once more.
    if (m_currentRegionID && !m_currentRegionID->empty())
        Enter(*m_currentRegionID);
}

} // namespace Tavro
