#pragma once

#include "engine/object/Object.h"

namespace Tavro {

/// The player's friends list, as the profile opens it; it prepares itself.
class IFriendsListScreen : public virtual Object {};

} // namespace Tavro
