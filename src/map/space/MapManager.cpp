/*
 * Steers the platform's map view and converts between latitude and longitude and scene positions.
 * SetMapCenter and SetSeenGround only leave a request; Tick carries it out later, at a limited
 * pace, so a newer request replaces one not yet served. The first Tick with the platform ready
 * sets up the view and the offset, and until then position conversions return fixed fallbacks.
 * Those conversions go through m_mapSpaceOffset, which Reoffset changes when the view is far from
 * the world's origin, and a signal lets listeners shift what they have placed.
 */
#include "map/space/MapManager.h"

#include "account/api/signin/IAuthenticationService.h"
#include "core/api/util/GeoMath.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"
#include "map/api/space/MapInjectID.h"
#include "map/api/space/MapUtility.h"
#include "map/settings/MapSettings.h"
#include "map/tiles/kit/MapApiExt.h"
#include "map/tiles/pipeline/IMapViewManager.h"
#include "platform/plugin/IQuarnixPlugin.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"

#include <algorithm>
#include <cmath>

namespace Tavro {

using Veltrix::Platform::Maps::ViewPoint;
namespace MapApiExt = VeltrixLabs::Maps::Client::MapApiExt;

namespace {

/// Three views of the map's radius reach three diameters along the ground, as far as the camera's reach.
constexpr int32_t MAX_SEEN_GROUND_VIEWS = 3;

} // namespace

void MapManager::Describe(TypeBuilder<MapManager>& type)
{
    type.Inject(&MapManager::ViewID, InjectId{MapInjectIds::MapViewID})
        .Inject(&MapManager::DefaultLocation)
        .Inject(&MapManager::m_quarnixPlugin)
        .Inject(&MapManager::m_mapViewManager)
        .Inject(&MapManager::m_authService)
        .Inject(&MapManager::m_mapSettings)
        .Inject(&MapManager::m_mapTransform, InjectId{MapInjectIds::MapTileParent})
        .Inject(&MapManager::m_signalBus);
}

Vector3 MapManager::WorldSpaceOffset() const
{
    return m_mapTransform->LocalToWorld().MultiplyVector(MapSpaceOffset().ToVector3());
}

float MapManager::MetersToWorldUnits() const
{
    return static_cast<float>(ToWorldUnits(Length::FromMeters(1)));
}

double MapManager::ToWorldUnits(Length length) const
{
    const ViewPoint view = m_mapViewManager->GetView(ViewID);
    // Only the local x scale counts, so the map transform has to be scaled evenly and have no
    // scaled parent. With a scale of 0.5, 10 map units become 5 world units.
    return m_mapViewManager->MetersToMapUnits(length.Meters(), view) * m_mapTransform->LocalScale().x;
}

Vector3 MapManager::GeoToWorldPosition(double latitude, double longitude) const
{
    return GeoToWorldPosition(LatLng{latitude, longitude}, 0);
}

Vector3 MapManager::GeoToWorldPosition(LatLng location) const
{
    return GeoToWorldPosition(location, 0);
}

Vector3 MapManager::GeoToWorldPosition(LatLng location, float altitude) const
{
    if (!m_isInitialized)
        return Vector3::Zero();
    const Vector3D mapPosition = MapApiExt::GetPosition(*m_mapViewManager, location, altitude);
    // The offset is added in doubles before narrowing to float, so the large parts cancel first.
    // 20,000,001.25 with an offset of -20,000,000 gives exactly 1.25, whereas a float alone would
    // round the first number to 20,000,002.
    return m_mapTransform->TransformPoint((mapPosition + MapSpaceOffset()).ToVector3());
}

LatLng MapManager::WorldToGeoPosition(Vector3 position) const
{
    if (!m_isInitialized)
        return DefaultLocation;
    const Vector3D mapPosition = Vector3D(m_mapTransform->InverseTransformPoint(position)) - MapSpaceOffset();
    return MapApiExt::GetWorldLocation(*m_mapViewManager, mapPosition);
}

void MapManager::SetMapCenter(Vector3 worldPosition)
{
    // Converting at once ties the request to a place on Earth, so a Reoffset before it is served
    // does not shift it.
    SetMapCenter(WorldToGeoPosition(worldPosition));
}

void MapManager::SetMapCenter(LatLng location)
{
    m_desiredMapCenter = location;
}

void MapManager::SetSeenGround(Vector3 foot, Vector3 top)
{
    // Before initialisation both ends would convert to DefaultLocation, so the request is dropped
    // rather than queued.
    if (m_isInitialized)
        m_desiredSeenGround = {WorldToGeoPosition(foot), WorldToGeoPosition(top)};
}

void MapManager::Dispose()
{
    // Emptying the list first leaves a second call nothing to remove. The main view, ViewID, is
    // not touched.
    for (const int32_t id : std::exchange(m_seenGroundViewIDs, {}))
        m_mapViewManager->RemoveView(id);
}

bool MapManager::IsPlatformReady() const
{
    return m_authService->Status() == AuthStatus::Authorized
           && m_quarnixPlugin->PluginState() == Veltrix::Quarnix::PluginState::Idle;
}

void MapManager::Tick()
{
    if (!IsPlatformReady())
        return;
    if (!m_isInitialized) {
        // Reoffsetting is switched off because the distance test in UpdateView relies on
        // GeoToWorldPosition, which returns zero until the flag below is set; Reoffset is called
        // directly instead.
        UpdateView(ViewAt(DefaultLocation), false);
        Reoffset(DefaultLocation);
        m_isInitialized = true;
        return;
    }
    UpdateSeenGround();
    if (!m_desiredMapCenter || Time::UtcNow() - m_lastViewUpdateTimestamp < m_mapSettings->ViewUpdateTimeThreshold())
        return;
    // Taking the request clears it even when it proves too near to act on. The timestamp then
    // stays as it was, so the next request need not wait.
    const LatLng desired = *std::exchange(m_desiredMapCenter, std::nullopt);
    const LatLng current = ViewPointExtensions::GetLocation(m_mapViewManager->GetView(ViewID));
    if (GeoMath::GetDistance(desired, current) >= m_mapSettings->ViewUpdateDistanceThreshold())
        UpdateView(ViewAt(desired), true);
}

void MapManager::UpdateSeenGround()
{
    // The same pace and the same least step as the view's own centre.
    if (!m_desiredSeenGround
        || Time::UtcNow() - m_lastSeenGroundUpdateTimestamp < m_mapSettings->ViewUpdateTimeThreshold())
        return;
    const auto [foot, top] = *std::exchange(m_desiredSeenGround, std::nullopt);
    const double radius = m_mapSettings->MapAreaRadius().Meters();
    const double length = GeoMath::GetDistance(foot, top).Meters();
    // With a radius of 1000 m, a stretch of 4500 m gives 4500 / 2000 = 2.25, hence three views. A
    // stretch of zero still gets one, and a longer stretch is capped.
    const auto count =
        static_cast<size_t>(std::clamp(std::ceil(length / (2 * radius)), 1.0, double{MAX_SEEN_GROUND_VIEWS}));
    while (m_seenGroundViewIDs.size() > count) {
        m_mapViewManager->RemoveView(m_seenGroundViewIDs.back());
        m_seenGroundViewIDs.pop_back();
    }
    for (size_t i = 0; i < count; ++i) {
        // Evenly along the stretch, each view covering its share; over a few kilometres degrees are near enough
        // to a straight line.
        const double t = (double(i) + 0.5) / double(count);
        const LatLng centre{foot.Latitude + (top.Latitude - foot.Latitude) * t,
                            foot.Longitude + (top.Longitude - foot.Longitude) * t};
        if (i == m_seenGroundViewIDs.size()) {
            m_seenGroundViewIDs.push_back(m_mapViewManager->AddView(ViewAt(centre)));
        } else {
            const LatLng current = ViewPointExtensions::GetLocation(m_mapViewManager->GetView(m_seenGroundViewIDs[i]));
            if (GeoMath::GetDistance(centre, current) < m_mapSettings->ViewUpdateDistanceThreshold())
                continue;
        }
        // Setting it also hands the platform the new view, which adding alone does not.
        IMapViewManagerExtensions::SetView(*m_mapViewManager, m_seenGroundViewIDs[i], ViewAt(centre));
    }
    m_lastSeenGroundUpdateTimestamp = Time::UtcNow();
}

ViewPoint MapManager::ViewAt(LatLng centre) const
{
    return ViewPoint({centre.Latitude, centre.Longitude}, m_mapSettings->MapAreaRadius().Meters(), 0);
}

void MapManager::UpdateView(const ViewPoint& viewPoint, bool mayReoffset)
{
    IMapViewManagerExtensions::SetView(*m_mapViewManager, ViewID, viewPoint);
    m_lastViewUpdateTimestamp = Time::UtcNow();
    m_signalBus->Fire(MapViewDidUpdateSignal{ViewID, viewPoint});
    if (!mayReoffset)
        return;
    const LatLng centre = ViewPointExtensions::GetLocation(viewPoint);
    // Measured from the world's origin, where precision is best.
    if (m_mapSettings->OffsetUpdateDistanceThresholdSq() <= GeoToWorldPosition(centre).LengthSquared())
        Reoffset(centre);
}

void MapManager::Reoffset(LatLng centre)
{
    std::optional<Vector3> previous;
    std::optional<Vector3> exactDelta;
    // Negated, so that adding the centre's own position gives zero: the centre lands on the origin
    // of the map transform.
    const Vector3D offset = -MapApiExt::GetPosition(*m_mapViewManager, centre, 0);
    if (m_mapSpaceOffset) {
        // Read before the assignment below, since WorldSpaceOffset uses the stored offset. The
        // delta is subtracted in doubles and only then narrowed, which keeps small steps between
        // large offsets. On the first call both stay empty.
        previous = WorldSpaceOffset();
        exactDelta = m_mapTransform->LocalToWorld().MultiplyVector((offset - *m_mapSpaceOffset).ToVector3());
    }
    m_mapSpaceOffset = offset;
    m_signalBus->Fire(WorldOffsetDidUpdateSignal{ViewID, WorldSpaceOffset(), previous, exactDelta});
}

} // namespace Tavro
