#pragma once

#include "engine/object/Object.h"

namespace Tavro {

/// The players' chat screen, as the settings open it; it prepares itself.
class IPlayerChatScreen : public virtual Object {};

} // namespace Tavro
