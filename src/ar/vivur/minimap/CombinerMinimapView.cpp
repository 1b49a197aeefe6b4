/*
 * Draws the ground plane from above: world x and z, multiplied by one common scale, become
 * positions on the map. Signals drive it: new bounds resize the play space, player movement moves
 * the marker, and session updates rebuild the impact zones. A rebuild sends the shown zones to a
 * pool and takes them out again for the projectiles that are active, so zone objects are reused
 * rather than created anew. While the view is hidden the rebuild is skipped, and Show makes up for
 * it.
 */
#include "ar/vivur/minimap/CombinerMinimapView.h"

#include "ar/api/vivur/ICombinerSessionManager.h"
#include "ar/vivur/CombinerCombatSession.h"
#include "ar/vivur/VivurCombatSignals.h"
#include "ar/vivur/space/PlayerBoundsManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/Image.h"
#include "ui/kit/UITextView.h"

#include <fmt/format.h>

namespace Tavro {

namespace {

constexpr float FADE_SECONDS = 0.2f;

// Height is dropped. At a scale of 50, a world position of (2, 1.5, -1) lands at (100, -50) on the
// map.
Vector2 OnMap(Vector3 position, float scale)
{
    return Vector2(position.x, position.z) * scale;
}

} // namespace

void MinimapPlayerView::Describe(TypeBuilder<MinimapPlayerView>& type)
{
    type.Field<&MinimapPlayerView::m_playerImage>(Optional).Field<&MinimapPlayerView::m_playerNameText>(Optional);
}

void MinimapPlayerView::UpdatePose(Vector3 position, Quaternion rotation, float scaleFactor)
{
    // A pose that arrives while the marker is inactive is dropped, not stored, so the marker keeps
    // its old place until the next update.
    if (!GetSceneObject().IsActiveInHierarchy())
        return;
    RectTransform& rect = GetRectTransform();
    rect.SetAnchoredPosition(OnMap(position, scaleFactor));
    // Only the turn about the vertical axis counts: a heading of 90 degrees becomes a rotation of
    // -90 about the map's z axis, and looking up or down changes nothing.
    GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, -rotation.ToEuler().y));
}

void MinimapProjectileImpactView::Describe(TypeBuilder<MinimapProjectileImpactView>& type)
{
    type.Field<&MinimapProjectileImpactView::m_image>();
}

void MinimapProjectileImpactView::Initialize(float scale, Vector3 position, float radius)
{
    RectTransform& rect = GetRectTransform();
    rect.SetAnchoredPosition(OnMap(position, scale));
    // The rectangle encloses the whole impact circle, so it takes the diameter: a radius of 3 at a
    // scale of 50 gives a side of 300.
    const float side = 2 * radius * scale;
    rect.SetSizeDelta({side, side});
}

void MinimapProjectileImpactView::Show()
{
    // Only the image is switched, so the object itself stays active while it waits in the pool.
    m_image->SetEnabled(true);
}

void MinimapProjectileImpactView::Hide()
{
    m_image->SetEnabled(false);
}

bool MinimapProjectileImpactView::IsShown() const
{
    return m_image->IsEnabled();
}

void CombinerMinimapView::Describe(TypeBuilder<CombinerMinimapView>& type)
{
    using Self = CombinerMinimapView;
    type.Field<&Self::m_player>()
        .Field<&Self::m_placespaceBounds>()
        .Field<&Self::m_impactPrefab>()
        .Field<&Self::m_impactZoneGroup>()
        .Field<&Self::m_scaleFactor>(Optional)
        .Inject(&Self::m_sessionManager, Optional)
        .Inject(&Self::m_playerBoundsManager, Optional);
}

void CombinerMinimapView::OnStart()
{
    // The server names the play space before the fight's screen opens, so the minimap takes what is known by then.
    if (m_playerBoundsManager && m_playerBoundsManager->PlayerBounds())
        SetPlayspaceBounds(*m_playerBoundsManager->PlayerBounds());
}

void CombinerMinimapView::Show()
{
    FadeIn(FADE_SECONDS);
    // Session updates are ignored while the view is hidden, so the zones may be out of date by
    // now.
    UpdateImpactZones();
}

void CombinerMinimapView::Hide()
{
    FadeOut(FADE_SECONDS);
}

// Gives map units per world unit: 100 / 2 = 50 with the default divisor. A larger divisor makes a
// smaller map, and the divisor must not be 0.
float CombinerMinimapView::GetMinimapScale()
{
    if (!m_canvas)
        m_canvas = GetComponentInParent<Engine::Canvas>(true);
    return REFERENCE_PIXELS_PER_UNIT / m_scaleFactor;
}

void CombinerMinimapView::SetPlayspaceBounds(const Engine::Bounds& bounds)
{
    const float scale = GetMinimapScale();
    // The play space is a rectangle on the ground: its depth is the map's height, not 0.
    RectTransform::Of(*m_placespaceBounds).SetSizeDelta({bounds.Extents().x * scale, bounds.Extents().z * scale});
}

void CombinerMinimapView::UpdatePlayerPosition(Vector3 position, Quaternion rotation)
{
    m_player->UpdatePose(position, rotation, GetMinimapScale());
}

void CombinerMinimapView::UpdatePeerPosition(const std::string& id, Vector3 position, Quaternion rotation)
{
    const auto peer = m_activePeers.find(id);
    if (peer != m_activePeers.end() && peer->second)
        peer->second->UpdatePose(position, rotation, GetMinimapScale());
}

void CombinerMinimapView::UpdateImpactZones()
{
    // Clearing comes before the session check, so zones vanish when the session does. It also lets
    // projectiles that moved or ended be handled without comparing old and new.
    DespawnAllImpactZones();
    const CombinerCombatSession* session = m_sessionManager ? m_sessionManager->Session() : nullptr;
    if (!session)
        return;
    for (const auto& [id, projectile] : session->OrmekSession().Projectiles()) {
        if (projectile.IsActive())
            SpawnImpactZone(projectile.Handle().ObjectID, projectile.Position(), projectile.ImpactRadius());
    }
}

void CombinerMinimapView::SpawnImpactZone(const std::string& id, Vector3 position, float radius)
{
    // An id that is already shown keeps its zone with the old position and radius; to change them,
    // the zone has to be despawned first.
    if (m_activeImpactZones.contains(id))
        return;
    const Ref<MinimapProjectileImpactView> zone = GetImpactZone();
    m_activeImpactZones[id] = zone;
    zone->Initialize(GetMinimapScale(), position, radius);
    zone->Show();
}

Ref<MinimapProjectileImpactView> CombinerMinimapView::GetImpactZone()
{
    if (m_inactiveImpactZonePool.empty())
        return CreateNewImpactZone();
    Ref<MinimapProjectileImpactView> zone = m_inactiveImpactZonePool.back();
    m_inactiveImpactZonePool.pop_back();
    // A pooled reference can turn out empty, and then a new zone takes its place.
    return zone ? zone : CreateNewImpactZone();
}

Ref<MinimapProjectileImpactView> CombinerMinimapView::CreateNewImpactZone()
{
    const Ref<MinimapProjectileImpactView> zone = Engine::Instantiate(m_impactPrefab, m_impactZoneGroup);
    ++m_totalImpactZoneCount;
    SceneObject& object = zone->GetSceneObject();
    std::string name = object.Name();
    // Swaps the 7 characters of the suffix for a running number, so the third copy of "Zone"
    // becomes "Zone (3)". The count only grows, which keeps the numbers distinct.
    if (const size_t clone = name.find("(Clone)"); clone != std::string::npos)
        name.replace(clone, 7, fmt::format(" ({})", m_totalImpactZoneCount));
    object.SetName(std::move(name));
    return zone;
}

void CombinerMinimapView::DespawnImpactZone(const std::string& id)
{
    const auto zone = m_activeImpactZones.find(id);
    if (zone == m_activeImpactZones.end())
        return;
    // An empty reference is not pooled, but its entry is still erased below, so the id can be
    // spawned again.
    if (zone->second) {
        zone->second->Hide();
        m_inactiveImpactZonePool.push_back(zone->second);
    }
    m_activeImpactZones.erase(zone);
}

void CombinerMinimapView::DespawnAllImpactZones()
{
    for (const auto& [id, zone] : m_activeImpactZones) {
        if (zone) {
            zone->Hide();
            m_inactiveImpactZonePool.push_back(zone);
        }
    }
    // Cleared only after the loop, since erasing entries inside it would invalidate the iterator
    // the loop stands on.
    m_activeImpactZones.clear();
}

void CombinerMinimapView::OnSignalFired(const PlayerBoundsDidUpdateSignal& signal)
{
    SetPlayspaceBounds(signal.Bounds);
}

void CombinerMinimapView::OnSignalFired(const VivurCombatPlayerMovementUpdatedSignal& signal)
{
    UpdatePlayerPosition(signal.Position, signal.Rotation);
}

void CombinerMinimapView::OnSignalFired(const VivurCombatOrmekSessionDidUpdateSignal&)
{
    // Bounds and movement are applied even when hidden; only the costlier zone rebuild waits for
    // Show.
    if (!Hidden())
        UpdateImpactZones();
}

} // namespace Tavro
