#include "sandbox/device/gyroscope/DeviceGyroscope.h"

#include "sandbox/device/Device.h"

namespace Sandbox {

namespace {

const Device::Extension GYROSCOPE([](Device& device) { device.Add<DeviceGyroscope, Tavro::IGyroscope>(); });

// The gyroscope measures in a right-handed frame whose z leaves the screen; the engine's frame is left-handed.
constexpr Engine::Quaternion TO_ENGINE{0.5f, 0.5f, -0.5f, 0.5f};
constexpr Engine::Quaternion FACING{0, 0, 1, 0};

} // namespace

Engine::Quaternion DeviceGyroscope::Attitude() const
{
    return m_enabled ? m_attitude : Engine::Quaternion::Identity();
}

void DeviceGyroscope::Hold(Engine::Quaternion rotation)
{
    m_attitude = TO_ENGINE.Inverse() * rotation * FACING.Inverse();
}

void DeviceGyroscope::HoldAtPitch(float degrees)
{
    Hold(Engine::Quaternion::Euler(degrees, 0, 0));
}

} // namespace Sandbox
