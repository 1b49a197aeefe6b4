#pragma once

#include "map/avatar/MapFollowerBase.h"
#include "signals/ISignalListener.h"
#include "signals/SceneSignals.h"

namespace Tavro {

class ISceneStateManager;
class MapFollowerAnimationController;

/// Walks the buddy robot beside the avatar: it idles in the roaming area, wanders to random points in it, goes up
/// to nearby enemies to threaten them, and steps out of the avatar's and the camera's way.
class MapAvatarFollower final : public MapFollowerBase<MapFollowerState>,
                                public ISignalListener<SceneStateDidChangeSignal> {
public:
    static void Describe(TypeBuilder<MapAvatarFollower>& type);

    void OnSignalFired(const SceneStateDidChangeSignal& signal) override;

protected:
    void OnStateEnter(MapFollowerState state) override;

private:
    void OnUpdate() override;
    void IdleStep();
    void FollowStep();
    /// Whether a building came in under the resting buddy, or under its edge, as a new place's tiles stream in: it
    /// then leaves at once.
    bool ABuildingCameUnderIt();
    void FindNewTarget();
    bool TryNearbyEnemy();
    bool TryRoamingPoint();
    void StepAside();
    float RoamingRadius() const;

    Ref<MapFollowerAnimationController> m_mapFollowerAnimationController;
    Ref<ISceneStateManager> m_sceneStateManager;
    Ref<MapAvatarController> m_mapAvatarController;
    Vector3 m_introOffset{-3.6f, 0, 1.2f};
    /// Whether the buddy came to rest with its whole body in the open; it leaves a building that came in under it
    /// since.
    bool m_restsInTheOpen = true;
    /// The looks at its edge that the time since the last one is owed, and the point of the edge to look at next.
    float m_edgeLooksDue = 0;
    int m_nextEdgeLook = 0;
};

} // namespace Tavro
