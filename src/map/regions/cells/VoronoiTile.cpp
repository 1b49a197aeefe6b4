/*
 * Draws map regions as pooled cells. The pool takes a parked cell or makes one, and Reinitialize
 * places it at the region's centre, gives it a mesh and keeps the corners relative to that centre
 * for hit tests and random points. State, threat, beacons and deposit then reach the cell's
 * materials as shader parameters, the first three either at once or through a per-frame routine
 * whose handle is kept so that a newer change can stop it. The selection handler and texture
 * renderer at the end are separate components.
 */
#include "map/regions/cells/VoronoiTile.h"

#include "di/Container.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/input/Screen.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Transform.h"
#include "foundation/tarrow/Timer.h"
#include "map/api/space/IMapManager.h"
#include "map/api/space/MapInjectID.h"
#include "map/api/space/MapUtility.h"
#include "map/settings/MapSettings.h"
#include "map/space/MapObjectTransform.h"
#include "protocol/map/MapObject.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace Tavro {

using Corvane::SharedProtos::Map::ClientMapObjectProto;

namespace {

constexpr Vector3 UP{0, 1, 0};

float AngleInDegrees(Vector3 a, Vector3 b)
{
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN. The
    // inputs must already be normalized.
    const float cosine = std::clamp(Dot(a, b), -1.f, 1.f);
    return std::acos(cosine) * 180.f / std::numbers::pi_v<float>;
}

/// The corners of the region's outline around its centre, in world axes.
std::vector<Vector3> CornersOf(const ClientMapObjectProto& proto, const IMapManager& mapManager, Vector3 centre)
{
    // The corners keep the proto's order, on which the triangles and the overlap test rely. An
    // object that is not a region gives an empty list.
    std::vector<Vector3> corners;
    if (const auto region = proto.GameRegion()) {
        corners.reserve(region->Vertices.size());
        for (const auto& vertex : region->Vertices)
            corners.push_back(mapManager.GeoToWorldPosition(VertexProtoExtensions::ToLatLng(vertex)) - centre);
    }
    return corners;
}

Vector3 CentreOf(const ClientMapObjectProto& proto, const IMapManager& mapManager)
{
    return mapManager.GeoToWorldPosition(VertexProtoExtensions::ToLatLng(proto.Center.Get()));
}

} // namespace

// The meshes.

void VoronoiMeshProvider::Describe(TypeBuilder<VoronoiMeshProvider>& type)
{
    type.Inject(&VoronoiMeshProvider::m_mapManager).Inject(&VoronoiMeshProvider::m_mapSettings);
}

bool VoronoiMeshProvider::VoronoiBorderExtrusionDisabled() const
{
    // An amount of about zero counts as off, and Generate then returns an empty rim mesh instead
    // of a rim without width.
    return Math::Approximately(m_mapSettings->VoronoiBorderExtrudeAmount(), 0);
}

VoronoiMesh VoronoiMeshProvider::Generate(const ClientMapObjectProto& regionProto) const
{
    const std::vector<Vector3> corners = CornersOf(regionProto, *m_mapManager, CentreOf(regionProto, *m_mapManager));
    // Without corners both meshes are empty but not null. The return also protects the helpers
    // below, which need at least one corner: the hub would otherwise be computed from the
    // untouched start limits.
    if (corners.empty())
        return {std::make_shared<Mesh>(), std::make_shared<Mesh>()};
    VoronoiMesh mesh{CoreMeshOf(corners), nullptr};
    mesh.BorderMesh = VoronoiBorderExtrusionDisabled()
                          ? std::make_shared<Mesh>()
                          : BorderMeshOf(*mesh.CoreMesh, m_mapSettings->VoronoiBorderExtrudeAmount());
    return mesh;
}

std::shared_ptr<Mesh> VoronoiMeshProvider::CoreMeshOf(std::span<const Vector3> corners)
{
    // Builds a fan: the n corners come first and the hub last, at index n. With 4 corners the
    // triangles are 4-0-1, 4-1-2, 4-2-3 and 4-3-0, the modulo closing the last one. In the texture
    // coordinates u runs from 0 at the hub to 1 on the outline, and v tells how far round a corner
    // is, here 0, 0.25, 0.5 and 0.75.
    const size_t n = corners.size();
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices.reserve(n + 1);
    mesh->uv.reserve(n + 1);
    // The limits start inside out so that the first corner replaces them. The negated max is
    // needed because min() of a float is the smallest positive normal value, not the lowest one.
    float minX = std::numeric_limits<float>::max(), maxX = -std::numeric_limits<float>::max();
    float minZ = minX, maxZ = maxX;
    for (size_t i = 0; i < n; ++i) {
        const Vector3 corner = corners[i];
        mesh->vertices.push_back(corner);
        mesh->uv.push_back({1, static_cast<float>(i) / static_cast<float>(n)});
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minZ = std::min(minZ, corner.z);
        maxZ = std::max(maxZ, corner.z);
    }
    // The hub stands in the middle of the corners' rectangle, not at their average, and on the ground.
    mesh->vertices.push_back({(minX + maxX) / 2, 0, (minZ + maxZ) / 2});
    mesh->uv.push_back({0, 0});
    mesh->normals.assign(n + 1, UP);
    mesh->triangles.reserve(3 * n);
    for (size_t j = 0; j < n; ++j) {
        mesh->triangles.push_back(static_cast<int>(n));
        mesh->triangles.push_back(static_cast<int>(j));
        mesh->triangles.push_back(static_cast<int>((j + 1) % n));
    }
    mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<Mesh> VoronoiMeshProvider::BorderMeshOf(const Mesh& core, float extrudeAmount)
{
    // The core must come from CoreMeshOf, with its hub last. The rim has 2n vertices: the outline
    // at 0 to n - 1, and the outer corner that belongs to outline corner c at n + c.
    const size_t n = core.vertices.size() - 1; // the hub is not used
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices.assign(2 * n, Vector3::Zero());
    mesh->uv.assign(2 * n, Vector2{});
    mesh->normals.assign(2 * n, UP);
    const std::vector<Vector3>& v = core.vertices;
    for (size_t i = 0; i < n; ++i) {
        // Each pass takes the two edges that meet at corner c. With 4 corners, i = 3 gives c = 0
        // and d = 1, so the last pass fills the outer corner at index 4.
        const size_t c = i + 1 == n ? 0 : i + 1;
        const size_t d = (i + 2) % n;
        const Vector3 e1 = v[c] - v[i];
        const Vector3 e2 = v[d] - v[c];
        // For an outline wound clockwise seen from above, the cross product with UP points away
        // from the cell, so a positive amount widens the rim outwards.
        const Vector3 f1 = Cross(e1, UP).Normalized();
        const Vector3 f2 = Cross(e2, UP).Normalized();
        // The angle between the two normals is the turn of the outline at c. Multiplying by pi /
        // 360 halves it and converts it to radians in one step: a square corner turns 90 degrees,
        // the tangent of 45 is 1, and with an amount of 2 the outer corner lies 2 out along f2 and
        // 2 back along e2. A corner on a straight line has angle 0 and moves straight out.
        const float angle = AngleInDegrees(f1, f2);
        const float v0 = static_cast<float>(i) / static_cast<float>(n);
        mesh->vertices[i] = v[i];
        mesh->uv[i] = {1, v0};
        // Where the offset lines of both edges meet: the mitred corner.
        mesh->vertices[n + c] = v[c] + f2 * extrudeAmount
                                - e2.Normalized() * (extrudeAmount * std::tan(angle * std::numbers::pi_v<float> / 360));
        mesh->uv[n + c] = {0, v0};
    }
    mesh->triangles.reserve(6 * n);
    for (size_t j = 0; j < n; ++j) {
        // Two triangles fill the strip along each edge. With 4 corners, j = 3 gives a = 0 and the
        // triangles 7-0-3 and 7-4-0, which closes the ring.
        const size_t a = j + 1 == n ? 0 : j + 1;
        for (const size_t index : {n + j, a, j, n + j, n + a, a})
            mesh->triangles.push_back(static_cast<int>(index));
    }
    mesh->RecalculateNormals();
    return mesh;
}

// The cell.

void VoronoiTile::Describe(TypeBuilder<VoronoiTile>& type)
{
    using Self = VoronoiTile;
    type.Field<&Self::m_collider>(Optional)
        .Field<&Self::m_renderer>(Optional)
        .Field<&Self::m_regionMeshFilters>(Optional)
        .Field<&Self::m_stateTransitionTime>(Optional)
        .Field<&Self::m_stateMaskTransitionEase>(Optional)
        .Field<&Self::m_stateMaskParamName>(Optional)
        .Field<&Self::m_threatLevelTransitionTimeSeconds>(Optional)
        .Field<&Self::m_threatLevelTransitionEase>(Optional)
        .Field<&Self::m_threatLevelParamName>(Optional)
        .Field<&Self::m_threatLerpDelayTimeSeconds>(Optional)
        .Field<&Self::m_quoriteDepositParamName>(Optional)
        .Field<&Self::m_activeBeaconsParamName>(Optional)
        .Field<&Self::m_activeBeaconsTransitionTime>(Optional)
        .Field<&Self::m_quoriteDepositFXAnimator>(Optional)
        .Field<&Self::m_isDepositFXActiveBoolHandle>(Optional);
}

void VoronoiTile::Reinitialize(const ClientMapObjectProto& proto, const IMapManager& mapManager,
                               const VoronoiMeshProvider& meshProvider)
{
    const Vector3 centre = CentreOf(proto, mapManager);
    const Ref<Transform> parent = GetTransform().Parent();
    // Under a parent the centre is brought into the parent's space and its height dropped, so the
    // cell lies in the parent's ground plane. Without a parent the centre is used as it is, height
    // included.
    GetTransform().SetLocalPosition(parent ? parent->InverseTransformPoint(centre).WithY(0) : centre);
    OnSpawned(proto.Id);
    SetMesh(meshProvider.GetMesh(proto));
    m_borderVertices.clear();
    m_bounds = {};
    const auto region = proto.GameRegion();
    // An object that is not a region gets no decorator. The call also rewrites the deposit
    // parameter, which a reused cell may still hold from its last region.
    SetRegionType(region && region->IsEligibleForRaids ? RegionDecoratorType::QuoriteDeposit
                                                       : RegionDecoratorType::None);
    // The same centre is subtracted here as was used to place the cell, so the corners are in the
    // cell's own space as long as it is neither turned nor scaled.
    m_borderVertices = CornersOf(proto, mapManager, centre);
    for (const Vector3 corner : m_borderVertices)
        m_bounds.Encapsulate(corner);
}

void VoronoiTile::OnDespawned()
{
    MapRegionObjectBase::OnDespawned();
    // The mask is cleared without a transition, since the pool switches the cell off right after
    // this call.
    SetStateMask(RegionState::None, false);
    SetState(RegionState::None);
    SetMesh({});
}

void VoronoiTile::SetMesh(VoronoiMesh mesh)
{
    // The cell keeps shared ownership of both meshes, while the renderers and the collider receive
    // a Ref made from the core's raw pointer. An empty VoronoiMesh therefore clears them, as on
    // despawn.
    m_mesh = std::move(mesh);
    // Only the core shows; the rim is kept for whoever draws it.
    const Ref<Mesh> core = m_mesh.CoreMesh ? Ref<Mesh>(m_mesh.CoreMesh.get()) : nullptr;
    for (const Ref<MeshRenderer>& filter : m_regionMeshFilters) {
        if (filter)
            filter->mesh = core;
    }
    if (m_collider)
        m_collider->sharedMesh = core;
}

bool VoronoiTile::IsOverlapping(Vector3 worldPosition) const
{
    // The corners are stored around the cell's centre, so a world point has to be brought into
    // that space before the test.
    return IsOverlappingLocalPosition(GetTransform().InverseTransformPoint(worldPosition));
}

bool VoronoiTile::IsOverlappingLocalPosition(Vector3 p) const
{
    // Inside a convex outline wound clockwise seen from above, every corner's edge has the point on its right.
    for (size_t i = 0; i < m_borderVertices.size(); ++i) {
        // The sign of this product tells the side, and height plays no part. For an edge from (-1,
        // -1) to (-1, 1) in x and z, the point (0, 0) gives -2 and is inside, while (-2, 0) gives
        // 2 and is outside. A point on the edge gives 0 and counts as inside, so neighbouring
        // cells can both claim it.
        const Vector3 a = m_borderVertices[i];
        const Vector3 b = m_borderVertices[(i + 1) % m_borderVertices.size()];
        if ((p.z - a.z) * (b.x - a.x) - (p.x - a.x) * (b.z - a.z) > 0)
            return false;
    }
    // A cell without corners holds nothing, so that a broken region never takes the avatar in.
    return !m_borderVertices.empty();
}

Vector3 VoronoiTile::GetRandomWorldPointOnTile() const
{
    if (m_borderVertices.empty())
        return GetTransform().Position();
    Random& random = Engine::SharedRandom();
    const int count = static_cast<int>(m_borderVertices.size());
    // Picks one edge, then a point in the triangle it forms with the middle of the bounds. p1 and
    // p2 lie on the two sides from the middle, and r3 chooses between them: with r1 and r2 both 0
    // the result is the middle, with both 1 it lies on the edge itself. The modulo joins the last
    // corner to the first.
    const int k = random.Range(0, count);
    const float r1 = random.Value(), r2 = random.Value(), r3 = random.Value();
    const Vector3 m = m_bounds.center;
    const Vector3 p1 = m + (m_borderVertices[static_cast<size_t>(k)] - m) * r1;
    const Vector3 p2 = m + (m_borderVertices[static_cast<size_t>((k + 1) % count)] - m) * r2;
    return GetTransform().TransformPoint(p1 + (p2 - p1) * r3);
}

Vector3 VoronoiTile::GetCenterPointOnTile(std::optional<Vector3> offset) const
{
    // The offset is added in world axes and does not turn with the cell.
    return GetTransform().Position() + offset.value_or(Vector3::Zero());
}

Vector4 VoronoiTile::GetTargetMaskValue(RegionState state)
{
    // The channels add up: z is set from Visited on, y from Revealed on, and x for Claimed alone.
    // Any other state clears the mask, and w stays 0.
    switch (state) {
    case RegionState::Claimed:
        return {1, 1, 1, 0};
    case RegionState::Revealed:
        return {0, 1, 1, 0};
    case RegionState::Visited:
        return {0, 0, 1, 0};
    default:
        return {0, 0, 0, 0};
    }
}

// Every mesh drawn over the region reads the values too: the cell writes the state texture, a look over the map may
// show the threat, beacons and deposit.
template <class Write>
void VoronoiTile::ForEachMaterial(const Write& write)
{
    if (m_renderer)
        write(*m_renderer->OwnMaterial());
    for (const Ref<Engine::MeshRenderer>& filter : m_regionMeshFilters) {
        // The main renderer may also be listed among the filters; this comparison keeps it from
        // being written twice.
        if (filter && static_cast<Engine::Renderer*>(filter.Get()) != m_renderer.Get())
            write(*filter->OwnMaterial());
    }
}

void VoronoiTile::WriteVector(const std::string& name, Vector4 value)
{
    ForEachMaterial([&](Engine::Material& material) { material.SetVector(name, value); });
}

void VoronoiTile::WriteFloat(const std::string& name, float value)
{
    ForEachMaterial([&](Engine::Material& material) { material.SetFloat(name, value); });
}

void VoronoiTile::SetStateMask(RegionState state, bool shouldAnimateTransition)
{
    // An inactive cell takes the value at once, even if a transition was asked for, because the
    // routine is meant for cells in the active scene.
    if (!GetSceneObject().IsActiveInHierarchy() || !shouldAnimateTransition) {
        m_curStateMask = GetTargetMaskValue(state);
        WriteVector(m_stateMaskParamName, m_curStateMask);
        return;
    }
    // The earlier transition is stopped first, or two routines would write the same parameter in
    // turn.
    m_stateMaskAnimCoroutine.Stop();
    m_stateMaskAnimCoroutine = StartRoutine(AnimateStateMaskTo(state));
}

Routine VoronoiTile::AnimateStateMaskTo(RegionState state)
{
    Tarrow::Timer timer;
    timer.Start();
    // Starting from the value reached so far means that a transition interrupted half way
    // continues without a jump.
    const Vector4 start = m_curStateMask;
    const Vector4 target = GetTargetMaskValue(state);
    // A transition time of 0 skips the loop, so the division is not reached and the target is
    // written directly below.
    while (timer.Elapsed() < m_stateTransitionTime) {
        m_curStateMask = m_stateMaskTransitionEase.Interpolate(start, target, timer.Elapsed() / m_stateTransitionTime);
        WriteVector(m_stateMaskParamName, m_curStateMask);
        co_await NextFrame();
    }
    m_curStateMask = target;
    WriteVector(m_stateMaskParamName, m_curStateMask);
    m_stateMaskAnimCoroutine = nullptr;
}

void VoronoiTile::SetThreatLevel(float normalizedThreatLevel)
{
    if (!GetSceneObject().IsActiveInHierarchy()) {
        // The level is stored and written as given; nothing here clamps it.
        m_threatLevel = normalizedThreatLevel;
        WriteFloat(m_threatLevelParamName, m_threatLevel);
        return;
    }
    m_threatLevelAnimCoroutine.Stop();
    m_threatLevelAnimCoroutine = StartRoutine(AnimateThreatLevelTo(normalizedThreatLevel));
}

Routine VoronoiTile::AnimateThreatLevelTo(float threatLevel)
{
    Tarrow::Timer timer;
    timer.Start();
    if (m_threatLerpDelayTimeSeconds > 0) {
        while (timer.Elapsed() < m_threatLerpDelayTimeSeconds)
            co_await NextFrame();
        // The timer restarts so that the delay does not eat into the transition: a delay of 0.5
        // and a transition of 1 reach the target after about 1.5 seconds. The start value is read
        // after the delay too.
        timer.Start();
    }
    const float start = m_threatLevel;
    while (timer.Elapsed() < m_threatLevelTransitionTimeSeconds) {
        m_threatLevel = m_threatLevelTransitionEase.Interpolate(start, threatLevel,
                                                                timer.Elapsed() / m_threatLevelTransitionTimeSeconds);
        WriteFloat(m_threatLevelParamName, m_threatLevel);
        co_await NextFrame();
    }
    m_threatLevel = threatLevel;
    WriteFloat(m_threatLevelParamName, m_threatLevel);
    m_threatLevelAnimCoroutine = nullptr;
}

void VoronoiTile::SetActiveBeacons(bool hasActiveBeacons, bool shouldAnimateTransition)
{
    // Stopped on both paths, so that an older transition cannot overwrite a value set at once.
    m_activeBeaconsAnimCoroutine.Stop();
    m_activeBeaconsAnimCoroutine = nullptr;
    if (GetSceneObject().IsActiveInHierarchy() && shouldAnimateTransition) {
        m_activeBeaconsAnimCoroutine = StartRoutine(AnimateActiveBeaconsValueTo(hasActiveBeacons));
        return;
    }
    WriteFloat(m_activeBeaconsParamName, hasActiveBeacons ? 1.f : 0.f);
    m_hasActiveBeacons = hasActiveBeacons;
}

Routine VoronoiTile::AnimateActiveBeaconsValueTo(bool hasActiveBeacons)
{
    Tarrow::Timer timer;
    timer.Start();
    // From the flag last applied, not from a value reached in between.
    const float start = m_hasActiveBeacons ? 1.f : 0.f;
    const float target = hasActiveBeacons ? 1.f : 0.f;
    while (timer.Elapsed() < m_activeBeaconsTransitionTime) {
        WriteFloat(m_activeBeaconsParamName,
                   Math::Lerp(start, target, timer.Elapsed() / m_activeBeaconsTransitionTime));
        co_await NextFrame();
    }
    WriteFloat(m_activeBeaconsParamName, target);
    m_activeBeaconsAnimCoroutine = nullptr;
    // The flag changes only when the transition completes. If it was false and a switch to true is
    // stopped half way, it is still false, and a following switch to false runs from 0 to 0.
    m_hasActiveBeacons = hasActiveBeacons;
}

void VoronoiTile::SetRegionType(RegionDecoratorType type)
{
    m_regionType = type;
    WriteFloat(m_quoriteDepositParamName, type == RegionDecoratorType::QuoriteDeposit ? 1.f : 0.f);
    UpdateQuoriteDepositFXState();
}

void VoronoiTile::UpdateQuoriteDepositFXState()
{
    if (!m_quoriteDepositFXAnimator)
        return;
    // The effect needs both a deposit and a Revealed or Claimed region, so Visited keeps it off.
    // Either part can change alone, which is why the type setter and the state handler both call
    // this.
    const RegionState state = CurrentState();
    m_quoriteDepositFXAnimator->SetBool(AnimatorName(m_isDepositFXActiveBoolHandle),
                                        m_regionType == RegionDecoratorType::QuoriteDeposit
                                            && (state == RegionState::Revealed || state == RegionState::Claimed));
}

void VoronoiTile::OnStateEnter(RegionState state)
{
    SetStateMask(state, true);
    UpdateQuoriteDepositFXState();
}

void VoronoiTile::OnEnable()
{
    MapRegionObjectBase::OnEnable();
    // The animator is given its flag again on enabling, so that it matches the current type and
    // state.
    UpdateQuoriteDepositFXState();
}

// The pool.

void VoronoiTilePool::Describe(TypeBuilder<VoronoiTilePool>& type)
{
    type.Inject(&VoronoiTilePool::m_container)
        .Inject(&VoronoiTilePool::m_prefab, Optional)
        .Inject(&VoronoiTilePool::m_parent, InjectId{"VoronoiMeshParent"}, Optional)
        .Inject(&VoronoiTilePool::m_mapManager)
        .Inject(&VoronoiTilePool::m_meshProvider)
        .Inject(&VoronoiTilePool::m_initialSize, InjectId{MapInjectIds::PoolInitialSize}, Optional);
}

void VoronoiTilePool::Initialize()
{
    // Cells made in advance are parked inactive, so that the first spawns can take them instead of
    // building new ones.
    for (int32_t i = 0; i < m_initialSize; ++i) {
        const Ref<VoronoiTile> tile = Make();
        tile->GetSceneObject().SetActive(false);
        m_inactive.push_back(tile);
    }
}

Ref<VoronoiTile> VoronoiTilePool::Spawn(const ClientMapObjectProto& proto)
{
    Ref<VoronoiTile> tile;
    // Null entries in the list are dropped on the way, and a new cell is made once the list runs
    // out.
    while (!tile && !m_inactive.empty()) {
        tile = m_inactive.back();
        m_inactive.pop_back();
    }
    if (!tile)
        tile = Make();
    tile->GetSceneObject().SetActive(true);
    // A reused cell still has the place, outline and type of its last region until this call
    // replaces them.
    tile->Reinitialize(proto, *m_mapManager, *m_meshProvider);
    return tile;
}

Ref<VoronoiTile> VoronoiTilePool::Make()
{
    // A map authored without a cell template, as a test's, gets plain cells that only answer where regions lie.
    Ref<VoronoiTile> tile;
    if (m_prefab) {
        tile = m_container->Instantiate(m_prefab, m_parent);
    } else {
        const Ref<SceneObject> cell = SceneObject::Create("Cell", m_parent.Get());
        tile = m_container->AddComponent<VoronoiTile>(*cell);
    }
    // Cells stand in world space, and move with the ground when the map's origin moves.
    if (!tile->GetComponent<MapObjectTransform>())
        m_container->AddComponent<MapObjectTransform>(tile->GetSceneObject());
    return tile;
}

void VoronoiTilePool::Despawn(VoronoiTile& tile)
{
    // The cell is reset while still active, then switched off and parked. It must be handed back
    // only once per spawn, since the list is not searched for duplicates and could give the same
    // cell to two regions.
    tile.OnDespawned();
    tile.GetSceneObject().SetActive(false);
    m_inactive.emplace_back(&tile);
}

// Taps and the texture.

void MapRegionSelectionHandler::Describe(TypeBuilder<MapRegionSelectionHandler>& type)
{
    type.Field<&MapRegionSelectionHandler::m_voronoiTile>().Inject(&MapRegionSelectionHandler::m_signalBus);
}

void MapRegionSelectionHandler::OnSelected(Vector3 /*selectionPosition*/)
{
    // The signal carries the region's ID alone; where on the cell the selection fell is not passed
    // on.
    if (m_voronoiTile)
        m_signalBus->Fire(DidSelectRegionSignal{m_voronoiTile->RegionID()});
}

void VoronoiTextureRenderer::Describe(TypeBuilder<VoronoiTextureRenderer>& type)
{
    type.Field<&VoronoiTextureRenderer::m_textureDepth>(Optional)
        .Field<&VoronoiTextureRenderer::m_globalRenderTextureName>(Optional)
        .Field<&VoronoiTextureRenderer::m_camera>();
}

std::unique_ptr<RenderTexture> VoronoiTextureRenderer::CreateTextureWithDPI() const
{
    // The texture takes the screen's size at the time of the call and does not follow later
    // changes.
    return std::make_unique<RenderTexture>(Screen::Width(), Screen::Height(), m_textureDepth);
}

std::unique_ptr<RenderTexture> VoronoiTextureRenderer::CreateTextureWithHeight(int targetHeight) const
{
    // A screen height below 1 counts as square, which avoids a division by zero. The width is
    // rounded up: a screen of 1080 by 1920 has an aspect of 0.5625, so a target height of 100
    // gives 56.25 and a width of 57.
    const float aspect = Screen::Height() < 1 ? 1.f : static_cast<float>(Screen::Width()) / Screen::Height();
    const int width = static_cast<int>(std::ceil(aspect * static_cast<float>(targetHeight)));
    return std::make_unique<RenderTexture>(width, targetHeight, m_textureDepth);
}

void VoronoiTextureRenderer::OnAwake()
{
    m_texture = CreateTextureWithDPI();
    // The camera receives a plain pointer and draws into the texture, which this component owns.
    if (m_camera)
        m_camera->targetTexture = m_texture.get();
}

void VoronoiTextureRenderer::OnEnable()
{
    // Publishes the texture under a global shader name, so it has to exist by now; OnAwake creates
    // it.
    ShaderProperties::Global().SetTexture(m_globalRenderTextureName, m_texture.get());
}

void VoronoiTextureRenderer::OnDestroy()
{
    // The camera lets go of the texture before it is freed, or it would be left with a dangling
    // pointer.
    if (m_camera)
        m_camera->targetTexture = nullptr;
    m_texture.reset();
}

} // namespace Tavro
