#pragma once

#include "engine/routine/Task.h"

namespace Engine {
class Sprite;
}

namespace Tavro {

class Reward;

/// Gives the icon of any reward.
class IRewardIconRepository : public virtual Object {
public:
    /// Empty when the reward has none. The priority does not change the look-up.
    virtual Task<Ref<Sprite>> GetIconAsync(Reward reward, int priority) = 0;
};

} // namespace Tavro
