#include "engine/base/Files.h"
#include "engine/ports/Folders.h"
#include "engine/ports/HostSettings.h"
#include "sandbox/content/Authored.h"
#include "sandbox/device/Device.h"
#include "telemetry/VXTelemetryService.h"

// The telemetry's files that come with the installed application, and the attribution service's key.

namespace Sandbox {

namespace {

const Device::Extension SHIPPED_TELEMETRY_FILES([](Device& /*device*/) {
    HostSettings::Set("marketing.attributionDevKey", "sandbox-attribution-key");
    const Files::Path shipped = Folders::StreamingAssets() / Tavro::VXTelemetryService::PANDEX_VALIDATION_FILE;
    if (!Files::Exists(shipped))
        Files::Write(shipped,
                     Files::Read(Authored::StreamingFolder() / Tavro::VXTelemetryService::PANDEX_VALIDATION_FILE));
});

} // namespace

} // namespace Sandbox
