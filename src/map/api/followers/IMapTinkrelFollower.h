#pragma once

#include "engine/object/Ref.h"

#include <vector>

namespace Engine {
class Transform;
} // namespace Engine

namespace Tavro {

/// A companion that trails the buddy robot on the map.
class IMapTinkrelFollower : public virtual Object {
public:
    /// [leader, follower 1, ..., follower n], and this follower's place among them (1 to n).
    virtual void SetTargets(std::vector<Ref<Engine::Transform>> targets, int index) = 0;
};

} // namespace Tavro
