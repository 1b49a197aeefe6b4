/*
 * Answers questions about the player's avatar with a far region's id and centre.
 */
#include "map/regions/remote/RemoteRegionAvatarInfo.h"

#include "engine/reflect/TypeBuilder.h"
#include "map/api/space/IMapManager.h"

namespace Tavro {

void RemoteRegionAvatarInfo::Describe(TypeBuilder<RemoteRegionAvatarInfo>& type)
{
    type.Inject(&RemoteRegionAvatarInfo::m_details)
        .Inject(&RemoteRegionAvatarInfo::m_mapManager)
        .AfterInject(&RemoteRegionAvatarInfo::OnInjected);
}

void RemoteRegionAvatarInfo::OnInjected()
{
    // Kept as a member because CurrentRegionID returns a reference to an optional.
    m_regionID = m_details.RegionID;
}

const std::optional<std::string>& RemoteRegionAvatarInfo::CurrentRegionID() const
{
    return m_regionID;
}

// Converted on each call, so no world position is stored that could go stale.
Vector3 RemoteRegionAvatarInfo::AvatarPosition() const
{
    return m_mapManager->GeoToWorldPosition(m_details.CenterPosition());
}

} // namespace Tavro
