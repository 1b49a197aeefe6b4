/*
 * Declares the source of the system data sent with telemetry, which needs only the injected build
 * number.
 */
#pragma once

#include "telemetry/api/ITelemetrySentry.h"

namespace Tavro {

class BuildNumber;

class TelemetrySentry final : public ITelemetrySentry {
public:
    static void Describe(TypeBuilder<TelemetrySentry>& type);

    Corvane::SharedProtos::Telemetry::SystemTelemetry GetSystemTelemetryData() const override;

private:
    Ref<BuildNumber> m_buildNumber;
};

} // namespace Tavro
