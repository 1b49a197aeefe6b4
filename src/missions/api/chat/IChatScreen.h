#pragma once

#include "engine/object/Object.h"

#include <cstdint>

namespace Tavro {

/// A story chat, as the map and the robots' roster open it.
class IChatScreen : public virtual Object {
public:
    /// The thread's chat; `forceUpdate` fetches the thread's details afresh.
    virtual void Prepare(int64_t threadID, bool forceUpdate) = 0;
};

} // namespace Tavro
