#pragma once

#include "engine/base/Namespaces.h"

// The game's own messages and enumerations, for short: Protos::Common::Character.

namespace Corvane::SharedProtos {
}
namespace Tavro {
namespace Protos = Corvane::SharedProtos;
}
namespace Sandbox {
namespace Protos = Corvane::SharedProtos;
}
