/*
 * Opens and closes the view of one far region at a time. StartRemoteView remembers the details,
 * has the factory instantiate the region's prefab with them and announces the view; StopRemoteView
 * destroys that object and announces the end. The objects are kept by region id, the key by which
 * RemoteRegionObject finds them.
 */
#include "map/regions/remote/RemoteRegionManager.h"

#include "di/Container.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

void RemoteRegionFactory::Describe(TypeBuilder<RemoteRegionFactory>& type)
{
    type.Inject(&RemoteRegionFactory::m_container)
        .Inject(&RemoteRegionFactory::m_regionParentTransform, Optional)
        .Inject(&RemoteRegionFactory::m_regionPrefab);
}

Ref<SceneObject> RemoteRegionFactory::Create(const RegionDetails& details)
{
    // With no parent the region stands at the world's origin.
    const Vector3 position = m_regionParentTransform ? m_regionParentTransform->Position() : Vector3::Zero();
    // The lambda holds its own copy of the details and binds it in the new object's container,
    // where RemoteRegionInstaller's bindings resolve it.
    return m_container->Instantiate(
        m_regionPrefab,
        Placement{.parent = m_regionParentTransform, .position = position, .rotation = Quaternion::Identity()},
        Unowned([details](Container& sub) { sub.BindValue(details); }));
}

void RemoteRegionManager::Describe(TypeBuilder<RemoteRegionManager>& type)
{
    type.Inject(&RemoteRegionManager::m_regionFactory).Inject(&RemoteRegionManager::m_signalBus);
}

// A second start is refused with a warning, even for the same region, until StopRemoteView has
// run.
void RemoteRegionManager::StartRemoteView(RegionDetails details)
{
    if (m_currentViewedRegion) {
        LogWarning("Failed to start remote region view: already viewing region `{}`", m_currentViewedRegion->RegionID);
        return;
    }
    // Stored before building, since the parameter is moved from and BuildRegion reads the stored
    // copy.
    m_currentViewedRegion = std::move(details);
    BuildRegion(*m_currentViewedRegion);
    m_signalBus->Fire(RemoteRegionViewDidToggleSignal{true});
}

void RemoteRegionManager::StopRemoteView()
{
    if (!m_currentViewedRegion)
        return;
    const std::string regionID = m_currentViewedRegion->RegionID;
    // The pointer leads into the map, so the object is destroyed before its entry is erased.
    if (const auto* object = m_remoteRegionObjects.TryGet(regionID)) {
        Destroy(*object);
        m_remoteRegionObjects.erase(regionID);
    }
    m_currentViewedRegion.reset();
    // Fired last, when the region is already forgotten, so a listener may start another view at
    // once.
    m_signalBus->Fire(RemoteRegionViewDidToggleSignal{false});
}

// Gives null for a region that has no object.
Ref<SceneObject> RemoteRegionManager::RemoteRegionObject(const std::string& regionID) const
{
    const auto* object = m_remoteRegionObjects.TryGet(regionID);
    return object ? *object : nullptr;
}

void RemoteRegionManager::Dispose()
{
    m_remoteRegionObjects.clear();
    m_currentViewedRegion.reset();
}

void RemoteRegionManager::BuildRegion(const RegionDetails& details)
{
    if (m_remoteRegionObjects.TryGet(details.RegionID))
        return;
    m_remoteRegionObjects.insert_or_assign(details.RegionID, m_regionFactory->Create(details));
}

} // namespace Tavro
