/*
 * Ages and sizes the live pings, tells map objects about the pings that newly cover them, and
 * builds the quad for drawing. MapPingManager owns the list: its Tick drops expired pings,
 * computes each radius and passes the list to the listeners. MapPingableManager reads the same
 * list in LateTick, collects the overlaps of this frame and calls OnPinged for the pairs that the
 * last frame did not have. Two Overlaps buffers trade places each frame, so their storage is used
 * again.
 */
#include "map/pings/MapPingManager.h"

#include "engine/graphics/Mesh.h"
#include "engine/math/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "foundation/tarrow/values/HashCode.h"
#include "map/api/settings/IGlobalMapSettings.h"
#include "map/api/space/IMapManager.h"
#include "map/settings/MapSettings.h"

#include <algorithm>

namespace Tavro {

// Start time and type are fixed when a ping is added, while UpdatePings rewrites radius and
// elapsed share, so a ping's hash does not change as it grows.
size_t PingInfoHash::operator()(const PingInfo& ping) const
{
    // The origin stays out: pings whose origins differ by a rounding are one ping, and must hash alike.
    return std::hash<int64_t>()(ping.StartTime.Ticks()) * 31 + static_cast<size_t>(ping.Type);
}

void MapPingManager::Describe(TypeBuilder<MapPingManager>& type)
{
    type.Inject(&MapPingManager::m_mapSettings)
        .Inject(&MapPingManager::m_globalMapSettings)
        .Inject(&MapPingManager::m_mapManager)
        .AfterInject(&MapPingManager::OnInjected);
}

int MapPingManager::MaxActivePingCount() const
{
    return m_mapSettings->MaxActivePingCount();
}

void MapPingManager::AddPing(PingType type, Vector3 origin, PingActivationType activationType)
{
    // Expired pings count until the next Tick removes them. The comparison is signed, so a limit
    // of zero or less admits none.
    if (static_cast<int>(m_pings.size()) >= MaxActivePingCount())
        return;
    m_pings.push_back({.Type = type, .ActivationType = activationType, .StartTime = Time::UtcNow(), .Origin = origin});
}

void MapPingManager::AddPingListener(const Ref<IMapPingListener>& listener)
{
    // A listener added twice would be called twice in each Tick.
    if (listener && std::ranges::find(m_mapPingListeners, listener) == m_mapPingListeners.end())
        m_mapPingListeners.push_back(listener);
}

void MapPingManager::RemovePingListener(const Ref<IMapPingListener>& listener)
{
    std::erase(m_mapPingListeners, listener);
}

void MapPingManager::Tick()
{
    // Comes first, so that listeners get this Tick's radii and not last Tick's.
    UpdatePings();
    std::erase_if(m_mapPingListeners, [](const Ref<IMapPingListener>& listener) { return !listener; });
    // Goes by index and holds its own Ref, because a listener may add or remove listeners in its
    // callback, which would invalidate an iterator.
    for (size_t i = 0; i < m_mapPingListeners.size(); ++i) {
        if (const Ref<IMapPingListener> listener = m_mapPingListeners[i])
            listener->OnPingsUpdated(m_pings);
    }
}

void MapPingManager::UpdatePings()
{
    const DateTime now = Time::UtcNow();
    const float worldUnitsPerMeter = m_mapManager->MetersToWorldUnits();
    for (size_t i = 0; i < m_pings.size();) {
        PingInfo& ping = m_pings[i];
        if (ping.HasExpired()) {
            // The next ping slides into slot i, so i stays where it is.
            m_pings.erase(m_pings.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        double endMeters = 0;
        if (ping.ActivationType == PingActivationType::Auto) {
            const double server = m_globalMapSettings->MaxAutoPingDistance().Meters();
            // A server distance of 0 means none is set, and the local setting is used.
            endMeters = server != 0 ? server : m_mapSettings->EndAutoPingRadius().Meters();
            // An automatic ping does not grow over time: it is put at the end of the ease from its
            // first update.
            ping.ElapsedPercent = 1;
        } else if (ping.ActivationType == PingActivationType::Manual) {
            const double server = m_globalMapSettings->MaxPingDistance().Meters();
            endMeters = server != 0 ? server : m_mapSettings->EndPingRadius().Meters();
            const float lifetime = m_mapSettings->PingLifetimeSeconds();
            // With a lifetime of 4 s, a ping 1 s old is at 0.25 and one 5 s old is clamped to 1. A
            // lifetime of zero or less gives 0 instead of a division by it.
            ping.ElapsedPercent =
                lifetime > 0 ? Math::Clamp01(static_cast<float>((now - ping.StartTime).TotalSeconds()) / lifetime) : 0;
        }
        // Both ends are turned into world units before easing: 5 m and 45 m at 2 units per metre
        // are 10 and 90, and a linear ease at 0.25 would give 30.
        ping.Radius = m_mapSettings->PingEase().Interpolate(
            static_cast<float>(m_mapSettings->StartPingRadius().Meters()) * worldUnitsPerMeter,
            static_cast<float>(endMeters) * worldUnitsPerMeter, ping.ElapsedPercent);
        ++i;
    }
}

void MapPingableManager::Describe(TypeBuilder<MapPingableManager>& type)
{
    type.Inject(&MapPingableManager::m_pingManager);
}

void MapPingableManager::RegisterPingable(const Ref<IMapPingable>& pingable)
{
    if (!pingable)
        return;
    const std::string& regionID = pingable->RegionID();
    auto region = std::ranges::find(m_pingablesByRegion, regionID, &RegionPingables::regionID);
    if (region == m_pingablesByRegion.end())
        region = m_pingablesByRegion.insert(m_pingablesByRegion.end(), RegionPingables{regionID, {}});
    if (std::ranges::find(region->pingables, pingable) == region->pingables.end())
        region->pingables.push_back(pingable);
    // The overlaps' room is made as a pingable comes, so that a frame of pings allocates nothing as the player walks.
    const size_t count = PingableCount();
    m_curOverlappingPings.Reserve(count);
    m_prevOverlappingPings.Reserve(count);
}

// Looks through all regions and does not ask for the pingable's RegionID, which may have changed
// since it was registered.
void MapPingableManager::UnregisterPingable(const Ref<IMapPingable>& pingable)
{
    if (!pingable)
        return;
    // An emptied region keeps its list.
    for (RegionPingables& region : m_pingablesByRegion)
        std::erase(region.pingables, pingable);
}

// Refs that have gone null still count until LateTick erases them, which it does only while there
// are pings.
size_t MapPingableManager::PingableCount() const
{
    size_t count = 0;
    for (const RegionPingables& region : m_pingablesByRegion)
        count += region.pingables.size();
    return count;
}

void MapPingableManager::Overlaps::Reserve(size_t pingables)
{
    constexpr size_t PINGS_AT_ONCE = 4;
    entries.reserve(pingables);
    // Entries are only added, not removed: with 3 there, Reserve(5) makes 2 more and Reserve(2)
    // none. They are spare until For raises used.
    while (entries.size() < pingables)
        entries.emplace_back().pings.reserve(PINGS_AT_ONCE);
}

// Finds the pingable's list, or takes the next spare entry for it. The reference holds only until
// entries grows, by a later For or Reserve.
std::vector<PingInfo>& MapPingableManager::Overlaps::For(IMapPingable* pingable)
{
    for (size_t i = 0; i < used; ++i) {
        if (entries[i].pingable == pingable)
            return entries[i].pings;
    }
    if (used == entries.size())
        entries.emplace_back();
    Entry& entry = entries[used++];
    entry.pingable = pingable;
    // The entry may have served another pingable in an earlier frame; clearing keeps its capacity.
    entry.pings.clear();
    return entry.pings;
}

bool MapPingableManager::Overlaps::Holds(IMapPingable* pingable, const PingInfo& ping) const
{
    for (size_t i = 0; i < used; ++i) {
        if (entries[i].pingable == pingable)
            return std::ranges::find(entries[i].pings, ping) != entries[i].pings.end();
    }
    return false;
}

void MapPingableManager::Overlaps::Clear()
{
    for (size_t i = 0; i < used; ++i)
        entries[i].pings.clear();
    used = 0;
}

void MapPingableManager::LateTick()
{
    for (const PingInfo& ping : m_pingManager->Pings()) {
        for (RegionPingables& region : m_pingablesByRegion) {
            std::erase_if(region.pingables, [](const Ref<IMapPingable>& pingable) { return !pingable; });
            for (const Ref<IMapPingable>& pingable : region.pingables) {
                if (!ping.IsOverlapping(pingable->Position()))
                    continue;
                std::vector<PingInfo>& pings = m_curOverlappingPings.For(pingable.Get());
                // A pingable listed under two regions comes up twice for one ping, but must be
                // told once.
                if (std::ranges::find(pings, ping) == pings.end())
                    pings.push_back(ping);
            }
        }
    }
    // Calls wait until the walk over the pings is done, because OnPinged may add a ping to that
    // same list.
    for (size_t i = 0; i < m_curOverlappingPings.used; ++i) {
        const Overlaps::Entry& entry = m_curOverlappingPings.entries[i];
        for (const PingInfo& ping : entry.pings) {
            // A ping that covers a pingable in frames 1 to 3 is reported in frame 1 only; if it
            // loses the pingable and covers it again, it is reported again. The previous frame's
            // pointers are compared but not followed, as their objects may be gone.
            if (!m_prevOverlappingPings.Holds(entry.pingable, ping))
                entry.pingable->OnPinged(ping.Type);
        }
    }
    // This frame's overlaps become the previous ones, and the older buffer is emptied for the next
    // frame.
    std::swap(m_curOverlappingPings, m_prevOverlappingPings);
    m_curOverlappingPings.Clear();
}

void PingMeshProvider::Describe(TypeBuilder<PingMeshProvider>& type)
{
    type.Inject(&PingMeshProvider::m_mapManager).Inject(&PingMeshProvider::m_mapSettings);
}

Ref<Mesh> PingMeshProvider::GetMesh()
{
    // The radius is read once, so a later change of the setting does not resize the quad, and all
    // callers share one mesh.
    if (m_cachedMesh)
        return m_cachedMesh;
    const float r = static_cast<float>(m_mapSettings->EndPingRadius().Meters()) * m_mapManager->MetersToWorldUnits();
    m_cachedMesh = CreateAsset<Mesh>();
    m_cachedMesh->vertices = {{-r, 0, -r}, {-r, 0, r}, {r, 0, r}, {r, 0, -r}};
    m_cachedMesh->triangles = {0, 1, 2, 0, 2, 3};
    m_cachedMesh->normals = {Vector3::Up(), Vector3::Up(), Vector3::Up(), Vector3::Up()};
    m_cachedMesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    return m_cachedMesh;
}

} // namespace Tavro
