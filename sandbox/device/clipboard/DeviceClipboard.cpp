/*
 * Adds the in-memory clipboard to a device, under the engine's clipboard interface.
 */
#include "sandbox/device/clipboard/DeviceClipboard.h"

#include "sandbox/device/Device.h"

namespace Sandbox {

namespace {

const Device::Extension CLIPBOARD([](Device& device) { device.Add<DeviceClipboard, Engine::IClipboard>(); });

} // namespace

} // namespace Sandbox
