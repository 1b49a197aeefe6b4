/*
 * Holds a description of the device that is filled in the constructor and handed to the telemetry
 * service when it is built.
 */
#pragma once

#include "engine/object/Object.h"
#include "platform/telemetry/PlatformInformation.h"

namespace Tavro {

/// Describes the device to the platform telemetry library.
class TelemetryPlatformInformation final : public virtual Object {
public:
    static void Describe(TypeBuilder<TelemetryPlatformInformation>& type);

    TelemetryPlatformInformation();

    // Returns a reference into this object, so a caller that outlives it must take a copy.
    const Veltrix::Platform::Analytics::Telemetry::PlatformInformation& PlatformInformation() const
    {
        return m_platformInformation;
    }

private:
    Veltrix::Platform::Analytics::Telemetry::PlatformInformation m_platformInformation;
};

} // namespace Tavro
