#pragma once

#include "di/Lifecycle.h"
#include "engine/math/Geometry.h"
#include "engine/routine/Routine.h"
#include "foundation/tarrow/easing/Ease.h"
#include "map/api/regions/IVoronoiTileManager.h"
#include "map/api/regions/details/RegionDetails.h"
#include "map/regions/spawner/MapRegionObjectBase.h"
#include "robots/selection/SelectableObject.h"

#include <memory>

namespace Corvane::SharedProtos::Map {
struct ClientMapObjectProto;
}

namespace Engine {
class Animator;
class Camera;
class Material;
class Mesh;
class MeshCollider;
class MeshRenderer;
class RenderTexture;
class Renderer;
} // namespace Engine

namespace Di {
class Container;
}

namespace Tavro {

class IMapManager;
class MapSettings;
class SignalBus;

/// The two meshes of a region's cell: the fan that fills its outline, and the rim pushed out beyond it.
struct VoronoiMesh {
    std::shared_ptr<Engine::Mesh> CoreMesh;
    std::shared_ptr<Engine::Mesh> BorderMesh;
};

/// Builds a region's cell meshes from its outline, around its centre.
class VoronoiMeshProvider final : public virtual Object {
public:
    static void Describe(TypeBuilder<VoronoiMeshProvider>& type);

    VoronoiMesh GetMesh(const Corvane::SharedProtos::Map::ClientMapObjectProto& regionProto) const
    {
        return Generate(regionProto);
    }
    VoronoiMesh Generate(const Corvane::SharedProtos::Map::ClientMapObjectProto& regionProto) const;
    bool VoronoiBorderExtrusionDisabled() const;

    static std::shared_ptr<Engine::Mesh> CoreMeshOf(std::span<const Vector3> corners);
    static std::shared_ptr<Engine::Mesh> BorderMeshOf(const Engine::Mesh& core, float extrudeAmount);

private:
    Ref<IMapManager> m_mapManager;
    Ref<MapSettings> m_mapSettings;
};

/// One region's cell: a flat mesh over its outline at its centre, whose material shows the region's state, threat,
/// beacons and deposit; it also tells whether a point lies inside the region.
class VoronoiTilePool;

class VoronoiTile final : public MapRegionObjectBase<RegionState>, public IVoronoiTile {
public:
    using Pool = VoronoiTilePool;

    static void Describe(TypeBuilder<VoronoiTile>& type);

    const std::string& RegionID() const override { return MapRegionObjectBase::RegionID(); }
    bool IsOverlapping(Vector3 worldPosition) const override;
    bool IsOverlappingLocalPosition(Vector3 localPosition) const;
    Vector3 GetRandomWorldPointOnTile() const override;
    Vector3 GetCenterPointOnTile(std::optional<Vector3> offset = std::nullopt) const override;
    void SetActiveBeacons(bool hasActiveBeacons, bool shouldAnimateTransition) override;

    void SetStateMask(RegionState state, bool shouldAnimateTransition);
    void SetThreatLevel(float normalizedThreatLevel);
    void SetRegionType(RegionDecoratorType type);
    RegionDecoratorType RegionType() const { return m_regionType; }
    /// Kept; the cell's look does not show them.
    void SetOccupiedStatus(bool isBlocked) { m_isBlocked = isBlocked; }
    void SetRaidStatus(bool containsRaid) { m_containsRaid = containsRaid; }
    void SetMesh(VoronoiMesh mesh);
    static Vector4 GetTargetMaskValue(RegionState state);

    /// Places the cell at the region's centre, names its region and takes its meshes and outline.
    void Reinitialize(const Corvane::SharedProtos::Map::ClientMapObjectProto& proto, const IMapManager& mapManager,
                      const VoronoiMeshProvider& meshProvider);
    void OnDespawned() override;

    Vector4 CurrentStateMask() const { return m_curStateMask; }
    float ThreatLevel() const { return m_threatLevel; }
    bool HasActiveBeacons() const { return m_hasActiveBeacons; }
    const std::vector<Vector3>& BorderVertices() const { return m_borderVertices; }
    const Ref<Engine::MeshCollider>& Collider() const { return m_collider; }

protected:
    void OnStateEnter(RegionState state) override;
    void OnEnable() override;

private:
    Routine AnimateStateMaskTo(RegionState state);
    Routine AnimateThreatLevelTo(float threatLevel);
    Routine AnimateActiveBeaconsValueTo(bool hasActiveBeacons);
    void UpdateQuoriteDepositFXState();
    template <class Write>
    void ForEachMaterial(const Write& write);
    void WriteVector(const std::string& name, Vector4 value);
    void WriteFloat(const std::string& name, float value);

    Ref<Engine::MeshCollider> m_collider;
    Ref<Engine::Renderer> m_renderer;
    std::vector<Ref<Engine::MeshRenderer>> m_regionMeshFilters;
    float m_stateTransitionTime = 0.3f;
    Tarrow::Ease m_stateMaskTransitionEase;
    std::string m_stateMaskParamName = "_StateMask";
    float m_threatLevelTransitionTimeSeconds = 0.3f;
    Tarrow::Ease m_threatLevelTransitionEase;
    std::string m_threatLevelParamName = "_ThreatLevel";
    float m_threatLerpDelayTimeSeconds = 0;
    std::string m_quoriteDepositParamName = "_QuoriteDeposit";
    std::string m_activeBeaconsParamName = "_HasActiveBeacons";
    float m_activeBeaconsTransitionTime = 0.3f;
    Ref<Engine::Animator> m_quoriteDepositFXAnimator;
    std::string m_isDepositFXActiveBoolHandle = "isActive";

    std::vector<Vector3> m_borderVertices; ///< From the centre, on world axes, in the order the region gives them.
    Engine::Bounds m_bounds;               ///< Of the corners, always holding the centre.
    Vector4 m_curStateMask;
    RoutineHandle m_stateMaskAnimCoroutine;
    RoutineHandle m_threatLevelAnimCoroutine;
    RoutineHandle m_activeBeaconsAnimCoroutine;
    float m_threatLevel = 0;
    RegionDecoratorType m_regionType = RegionDecoratorType::None;
    bool m_hasActiveBeacons = false;
    bool m_isBlocked = false;
    bool m_containsRaid = false;
    VoronoiMesh m_mesh;
};

/// Cells made from the cell template under the cells' parent, handed out for a region and taken back. It starts with
/// its initial number of cells made and put away.
class VoronoiTilePool final : public IInitializable {
public:
    static void Describe(TypeBuilder<VoronoiTilePool>& type);

    void Initialize() override;

    Ref<VoronoiTile> Spawn(const Corvane::SharedProtos::Map::ClientMapObjectProto& proto);
    void Despawn(VoronoiTile& tile);
    size_t InactiveCount() const { return m_inactive.size(); }

private:
    Ref<VoronoiTile> Make();

    Ref<Di::Container> m_container;
    Ref<VoronoiTile> m_prefab;
    Ref<Engine::Transform> m_parent;
    Ref<IMapManager> m_mapManager;
    Ref<VoronoiMeshProvider> m_meshProvider;
    int32_t m_initialSize = 0;
    std::vector<Ref<VoronoiTile>> m_inactive;
};

/// Turns a tap on a region's cell into the region's selection.
class MapRegionSelectionHandler final : public SelectionHandlerBase {
public:
    static void Describe(TypeBuilder<MapRegionSelectionHandler>& type);

    void OnSelected(Vector3 selectionPosition) override;

private:
    Ref<SignalBus> m_signalBus;
    Ref<VoronoiTile> m_voronoiTile;
};

/// Draws the cells into a texture of the screen's size, which the map's shaders read as "_RegionStateTex".
class VoronoiTextureRenderer final : public Component {
public:
    static void Describe(TypeBuilder<VoronoiTextureRenderer>& type);

    std::unique_ptr<Engine::RenderTexture> CreateTextureWithDPI() const;
    std::unique_ptr<Engine::RenderTexture> CreateTextureWithHeight(int targetHeight) const;
    const std::unique_ptr<Engine::RenderTexture>& Texture() const { return m_texture; }

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDestroy() override;

    int m_textureDepth = 16;
    std::string m_globalRenderTextureName = "_RegionStateTex";
    Ref<Engine::Camera> m_camera;
    std::unique_ptr<Engine::RenderTexture> m_texture;
};

} // namespace Tavro
