#pragma once

#include "engine/object/Callback.h"
#include "protocol/Protos.h"
#include "protocol/player/PlayerProgressionFwd.h"

namespace Nerin {
class Halvorn;
}

namespace Tavro {

struct LootBoxViewControllerOptions;

/// Shows what a grant brings, one sequence of screens at a time.
class IRewardsSequencer : public virtual Object {
public:
    using Track = Protos::Player::PlayerProgressionTrackType;

    /// The level-ups and unlocks that the rewards bring, then the rewards screen; the robot's view, when given, is
    /// the one the screens show.
    virtual void StartSequence(LootBoxViewControllerOptions options, Callback<> onComplete,
                               Ref<Nerin::Halvorn> characterHalvorn) = 0;
    /// Only the level-ups, the given track's among them.
    virtual void StartSequence(Track trackType) = 0;

    /// The player asked to collect; a sequence will follow.
    virtual void OnUserClickedCollectRewardButtonOnSignal() = 0;
    virtual void CancelPendingSequence() = 0;
    virtual bool SequenceIsPendingToStart() const = 0;
    virtual bool SequenceIsInProgress() const = 0;
};

} // namespace Tavro
