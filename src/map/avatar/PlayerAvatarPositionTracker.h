#pragma once

#include "di/Lifecycle.h"
#include "engine/object/Ref.h"
#include "signals/ISignalListener.h"

#include <optional>
#include <string>

namespace Tavro {

class IVoronoiTileManager;
class MapAvatarController;
class PlayerAvatarInfo;
class SignalBus;
struct GameStateDidHardResetSignal;

/// Finds the region under the avatar every frame, publishes it in the shared avatar record, and tells each change
/// by exit, will-enter and did-enter signals.
class PlayerAvatarPositionTracker final : public ITickable, public ISignalListener<GameStateDidHardResetSignal> {
public:
    static void Describe(TypeBuilder<PlayerAvatarPositionTracker>& type);

    void Tick() override;
    void OnSignalFired(const GameStateDidHardResetSignal& signal) override;

    /// None until the first frame; the empty text off every region.
    const std::optional<std::string>& CurrentRegionID() const { return m_currentRegionID; }
    const std::optional<std::string>& PreviousRegionID() const { return m_previousRegionID; }

private:
    void ChangeRegion(std::string regionID);
    void Enter(const std::string& regionID);

    std::optional<std::string> m_currentRegionID;
    std::optional<std::string> m_previousRegionID;
    Ref<IVoronoiTileManager> m_tileManager;
    Ref<MapAvatarController> m_avatarController;
    Ref<PlayerAvatarInfo> m_playerAvatarInfo;
    Ref<SignalBus> m_signalBus;
};

} // namespace Tavro
