/*
 * Registers DeviceHaptics with the sandbox Device as its haptics implementation, through a Device
 * extension.
 */
#include "sandbox/device/feedback/DeviceHaptics.h"

#include "sandbox/device/Device.h"

namespace Sandbox {

namespace {
const Device::Extension HAPTICS([](Device& device) { device.Add<DeviceHaptics, Tavro::IHaptics>(); });
} // namespace

} // namespace Sandbox
