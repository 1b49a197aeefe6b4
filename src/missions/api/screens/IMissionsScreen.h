#pragma once

#include "engine/object/Object.h"

#include <cstdint>

namespace Tavro {

/// The messages' screen of dailies, missions and chats, as the map opens it.
class IMissionsScreen : public virtual Object {
public:
    enum class MessageTabs : int32_t { Dailies, Missions, Chat };

    /// The tab it opens on, a MessageTabs.
    virtual void Prepare(int initialTab) = 0;
};

} // namespace Tavro
