#include "core/rpc/repositories/RPCRepository.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "map/avatar/PlayerAvatarInfo.h"
#include "map/regions/details/MapRegionDetailsManager.h"
#include "protocol/core/Rpc.h"

namespace Tavro {

// Only content names this, so it needs no header.

/// Polls for the details of the region named by the request's context, or else of the one the avatar stands in. The
/// details cache lives with the map, so there is nothing to ask while no map is loaded.
class GetRegionDetailsRPCRepository final : public RPCRepository {
public:
    static void Describe(TypeBuilder<GetRegionDetailsRPCRepository>& type)
    {
        type.Inject(&GetRegionDetailsRPCRepository::m_playerAvatarInfo);
    }

    RPCAction MethodOrAction() const override { return Protos::Method::GET_MAP_OBJECT_DETAILS; }

    ActionRequestPtr MakeRequest(const RPCContext& context) override
    {
        std::string regionID;
        if (const std::string* named = context.TryGet<std::string>("RegionID"); named && !named->empty())
            regionID = *named;
        else
            regionID = m_playerAvatarInfo->CurrentRegionID().value_or(std::string());
        if (regionID.empty())
            return nullptr;
        const Ref<MapRegionDetailsManager> details = Scenes::FindComponent<MapRegionDetailsManager>();
        return details ? details->MakeGetRegionDetailsRequest(regionID) : nullptr;
    }

private:
    Ref<IPlayerAvatarInfo> m_playerAvatarInfo;
};

} // namespace Tavro
