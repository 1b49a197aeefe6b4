#pragma once

#include "engine/object/Object.h"
#include "engine/object/SharedEvent.h"

#include <optional>
#include <string>

namespace Veltrix::Platform::Analytics::Telemetry {

/// The player's id at the attribution service, and whether the player opted out of it.
class IUaIdService : public virtual Object {
public:
    /// Arguments: opted out, and the id as PlayerExternalUaId reads it.
    using PlayerExternalUaIdChangedEvent = SharedEvent<bool, const std::optional<std::string>&>;

    /// Absent while the player is not connected, or is a minor.
    virtual std::optional<std::string> PlayerExternalUaId() const = 0;
    virtual bool PlayerOptedOut() const = 0;
    /// Raised on every applied settings change.
    virtual PlayerExternalUaIdChangedEvent& OnPlayerExternalUaIdChanged() = 0;
};

} // namespace Veltrix::Platform::Analytics::Telemetry
