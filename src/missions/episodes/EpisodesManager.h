#pragma once

#include "engine/object/Ref.h"
#include "missions/api/episodes/IEpisodesManager.h"

namespace Veltrix::Quarnix {
class IActionRequest;
}

namespace Tavro {

class IEpisodeService;
class SignalBus;
struct GetBountyBoardResult;

/// Serves the episodes and keeps the latest bounty board, announcing a board that changed and a tier that has just
/// been completed.
class EpisodesManager final : public IEpisodesManager {
public:
    static void Describe(TypeBuilder<EpisodesManager>& type);

    const std::shared_ptr<BountyBoardDetails>& BountyBoard() const override { return m_bountyBoard; }
    void TryGetEpisodeData(const std::string& episodeID,
                           Callback<void(const std::optional<EpisodeData>&)> callback) override;
    void
    CollectExpiredBountyBoardRewards(Callback<void(const CollectExpiredBountyBoardRewardResult&)> callback) override;

    /// The board's request, which its poll sends; its reply comes back here.
    std::shared_ptr<Veltrix::Quarnix::IActionRequest> MakeGetBountyBoardRequest();
    void HandleBountyBoardResult(const GetBountyBoardResult& result);
    void SetBountyBoard(std::shared_ptr<BountyBoardDetails> bountyBoard);

private:
    std::shared_ptr<BountyBoardDetails> m_bountyBoard;
    Ref<IEpisodeService> m_episodeService;
    Ref<SignalBus> m_signalBus;
};

} // namespace Tavro
