#pragma once

#include "engine/math/Geometry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "signals/ISignalListener.h"
#include "ui/kit/UIView.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {
class Canvas;
class Image;
} // namespace Engine

namespace Nerin {
class UITextView;
}

namespace Tavro {

class ICombinerSessionManager;
class PlayerBoundsManager;
struct PlayerBoundsDidUpdateSignal;
struct VivurCombatOrmekSessionDidUpdateSignal;
struct VivurCombatPlayerMovementUpdatedSignal;

/// A player's marker on the minimap.
class MinimapPlayerView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<MinimapPlayerView>& type);

    /// The world's x and z become the map's x and y; the marker turns against the player's heading.
    void UpdatePose(Vector3 position, Quaternion rotation, float scaleFactor);

private:
    Ref<Engine::Image> m_playerImage;
    Ref<Nerin::UITextView> m_playerNameText;
};

/// Where an incoming projectile will land, and how far it hurts.
class MinimapProjectileImpactView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<MinimapProjectileImpactView>& type);

    void Initialize(float scale, Vector3 position, float radius);
    void Show();
    void Hide();
    bool IsShown() const;

private:
    Ref<Engine::Image> m_image;
};

/// The play space from above, with the local player and the zones where projectiles will land.
class CombinerMinimapView final : public Nerin::UIView,
                                  public ISignalListener<PlayerBoundsDidUpdateSignal>,
                                  public ISignalListener<VivurCombatPlayerMovementUpdatedSignal>,
                                  public ISignalListener<VivurCombatOrmekSessionDidUpdateSignal> {
public:
    /// Canvas pixels to a metre of the room, before the minimap's own divisor.
    static constexpr float REFERENCE_PIXELS_PER_UNIT = 100;

    static void Describe(TypeBuilder<CombinerMinimapView>& type);

    /// Fades in and rebuilds the impact zones.
    void Show();
    void Hide();
    void UpdateImpactZones();
    void SpawnImpactZone(const std::string& id, Vector3 position, float radius);
    void DespawnImpactZone(const std::string& id);
    void DespawnAllImpactZones();
    float GetMinimapScale();
    void SetPlayspaceBounds(const Engine::Bounds& bounds);
    void UpdatePlayerPosition(Vector3 position, Quaternion rotation);
    void UpdatePeerPosition(const std::string& id, Vector3 position, Quaternion rotation);

    const std::map<std::string, Ref<MinimapProjectileImpactView>>& ActiveImpactZones() const
    {
        return m_activeImpactZones;
    }

    void OnSignalFired(const PlayerBoundsDidUpdateSignal& signal) override;
    void OnSignalFired(const VivurCombatPlayerMovementUpdatedSignal& signal) override;
    void OnSignalFired(const VivurCombatOrmekSessionDidUpdateSignal& signal) override;

protected:
    void OnStart() override;

private:
    Ref<MinimapProjectileImpactView> GetImpactZone();
    Ref<MinimapProjectileImpactView> CreateNewImpactZone();

    Ref<MinimapPlayerView> m_player;
    Ref<Engine::Image> m_placespaceBounds;
    Ref<MinimapProjectileImpactView> m_impactPrefab;
    Ref<Transform> m_impactZoneGroup;
    float m_scaleFactor = 2;
    Ref<ICombinerSessionManager> m_sessionManager;
    Ref<PlayerBoundsManager> m_playerBoundsManager;
    std::map<std::string, Ref<MinimapProjectileImpactView>> m_activeImpactZones;
    std::vector<Ref<MinimapProjectileImpactView>> m_inactiveImpactZonePool;
    std::map<std::string, Ref<MinimapPlayerView>> m_activePeers;
    int32_t m_totalImpactZoneCount = 0;
    Ref<Engine::Canvas> m_canvas;
};

} // namespace Tavro
