#pragma once

#include "engine/object/Callback.h"
#include "engine/object/Object.h"

#include <memory>
#include <vector>

namespace Veltrix::Quarnix {
class IActionRequest;
}

namespace Tavro {

struct CollectExpiredBountyBoardRewardResult;
struct EpisodeData;
struct GetBountyBoardResult;

/// The server's episodes and bounty board. Every reply is handed on, whatever its status.
class IEpisodeService : public virtual Object {
public:
    /// Empty after a failure.
    virtual void GetEpisodes(Callback<void(const std::vector<EpisodeData>&)> callback) = 0;
    virtual void GetMissionBoard(Callback<void(const GetBountyBoardResult&)> callback) = 0;
    /// Built without being sent, for a poll to send.
    virtual std::shared_ptr<Veltrix::Quarnix::IActionRequest>
    MakeGetBountyBoardRequest(Callback<void(const GetBountyBoardResult&)> callback) = 0;
    virtual void
    CollectExpiredBountyBoardRewards(Callback<void(const CollectExpiredBountyBoardRewardResult&)> callback) = 0;
};

} // namespace Tavro
