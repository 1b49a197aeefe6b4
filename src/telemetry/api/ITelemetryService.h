#pragma once

#include "engine/object/Object.h"
#include "protocol/runtime/AnyMessage.h"

namespace Tavro {

/// Takes the game's telemetry events to the server.
class ITelemetryService : public virtual Object {
public:
    virtual void SetTelemetryEnabled(bool isEnabled) = 0;
    /// True once the player has logged in; events before that are dropped.
    virtual bool IsRecording() const = 0;
    /// Takes any member of CorvaneClientTelemetryPandexProto.
    virtual void RecordEvent(Protocol::MessageView value) = 0;
    virtual void Flush() = 0;
};

} // namespace Tavro
