/*
 * Names the permissions that can be requested and the states they can have.
 */
#pragma once

#include "engine/base/Enum.h"

namespace Tavro {

enum class Permission : int32_t { Camera = 1, FineLocation = 2 };

enum class PermissionStatus : int32_t { Authorized, Unauthorized, UnauthorizedForever };

} // namespace Tavro
