#pragma once

#include "engine/object/Ref.h"

#include <optional>
#include <string>

namespace Veltrix::Ormek {
class IARSession;
}

namespace Tavro {

/// Runs an AR scene's session; a networked manager also names the shared session it is in.
class IARSessionManager : public virtual Object {
public:
    /// Empty before the first start.
    virtual Ref<Veltrix::Ormek::IARSession> Session() const = 0;
    /// None for a session of this phone alone.
    virtual std::optional<std::string> CurrentSessionID() const = 0;
};

} // namespace Tavro
