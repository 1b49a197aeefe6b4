#pragma once

#include "engine/object/Ref.h"
#include "map/api/regions/details/RegionDetails.h"
#include "map/avatar/PlayerAvatarInfo.h"

namespace Tavro {

class IMapManager;

/// Stands the "player" of a far region's view at the region's centre, so that what follows the player there (the
/// camera, the region checks, the pings) centres on that region.
class RemoteRegionAvatarInfo final : public IPlayerAvatarInfo {
public:
    static void Describe(TypeBuilder<RemoteRegionAvatarInfo>& type);

    const std::optional<std::string>& CurrentRegionID() const override;
    Vector3 AvatarPosition() const override;
    Quaternion AvatarRotation() const override { return Quaternion::Identity(); }

private:
    void OnInjected();

    RegionDetails m_details;
    Ref<IMapManager> m_mapManager;
    std::optional<std::string> m_regionID;
};

} // namespace Tavro
