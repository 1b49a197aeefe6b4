#pragma once

#include "engine/base/Namespaces.h"

/// The client's side of the native platform plugin. Everywhere its names are written `Quarnix::Name`.
namespace Veltrix::Quarnix {

class CancellationToken;
class IActionManager;
class IActionRequest;
class IActionResponse;
class IAsyncTaskQueue;
class IAuthManager;
class IAuthSource;
class IDeviceManager;
class IGameEntityManager;
class IQuarnixPlugin;
class IRpcManager;
class ISettingsManager;

} // namespace Veltrix::Quarnix

namespace Tavro {
namespace Quarnix = Veltrix::Quarnix;
}
namespace Sandbox {
namespace Quarnix = Veltrix::Quarnix;
}
