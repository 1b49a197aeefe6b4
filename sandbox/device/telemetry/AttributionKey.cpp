#include "engine/ports/HostSettings.h"
#include "sandbox/device/Device.h"

// The attribution service's key; the telemetry's shipped list comes with the other streaming assets.

namespace Sandbox {

namespace {

const Device::Extension ATTRIBUTION_KEY([](Device& /*device*/) {
    HostSettings::Set("marketing.attributionDevKey", "sandbox-attribution-key");
});

} // namespace

} // namespace Sandbox
