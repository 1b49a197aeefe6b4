#pragma once

#include "engine/object/Callback.h"

#include <cstdint>

namespace Tavro {

/// The kinds of message that wait for their turn on the map.
enum class MessagePriorityType : int32_t {
    News,
    DailyBonus,
    NarrativeNotification,
    InboxNotification,
    BountyBoardExpiredRewards,
    LoginBonus,
    BeaconsPatrolSummary,
    ActiveBeaconsAppIntent,
};

/// The one gate through which features show their messages on the map: one at a time, at least a second apart,
/// and only while the map is in front of the player.
class IQueuedMessageManager : public virtual Object {
public:
    /// Runs the action now when nothing stands in the way, else when its turn comes.
    virtual void QueueMessage(MessagePriorityType type, Callback<> onPopAction) = 0;
};

} // namespace Tavro
