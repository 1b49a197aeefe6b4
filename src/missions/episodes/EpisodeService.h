/*
 * Declares the server-backed implementation of the episode service, which keeps no episode or
 * board data itself and holds only the RPC manager it sends through.
 */
#pragma once

#include "engine/object/Ref.h"
#include "missions/api/episodes/IEpisodeService.h"

namespace Tavro {

class IRPCManager;

/// Fetches the episodes and the bounty board from the server.
class EpisodeService final : public IEpisodeService {
public:
    static void Describe(TypeBuilder<EpisodeService>& type);

    void GetEpisodes(Callback<void(const std::vector<EpisodeData>&)> callback) override;
    void GetMissionBoard(Callback<void(const GetBountyBoardResult&)> callback) override;
    // Returns a request that has not been sent; the callback runs only after the caller has sent
    // it.
    std::shared_ptr<Veltrix::Quarnix::IActionRequest>
    MakeGetBountyBoardRequest(Callback<void(const GetBountyBoardResult&)> callback) override;
    void
    CollectExpiredBountyBoardRewards(Callback<void(const CollectExpiredBountyBoardRewardResult&)> callback) override;

private:
    Ref<IRPCManager> m_rpcManager;
};

} // namespace Tavro
