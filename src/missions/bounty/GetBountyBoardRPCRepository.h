#pragma once

#include "core/rpc/repositories/RPCRepository.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/episodes/EpisodesManager.h"

namespace Tavro {

/// Fetches the bounty board now and then; the episodes manager keeps what comes back.
class GetBountyBoardRPCRepository final : public RPCRepository {
public:
    static void Describe(TypeBuilder<GetBountyBoardRPCRepository>& type)
    {
        type.Inject(&GetBountyBoardRPCRepository::m_episodesManager);
    }

    RPCAction MethodOrAction() const override { return Protos::Method::GET_MISSION_BOARD; }
    ActionRequestPtr MakeRequest(const RPCContext&) override { return m_episodesManager->MakeGetBountyBoardRequest(); }

private:
    Ref<EpisodesManager> m_episodesManager;
};

} // namespace Tavro
