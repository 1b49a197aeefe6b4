#pragma once

#include "ar/api/net/sync/IGyroscope.h"

namespace Sandbox {

/// The phone's gyroscope. A run turns the phone as a player would: `device.Get<DeviceGyroscope>().Hold(rotation)`.
/// It starts disabled, with the phone lying flat on its back.
class DeviceGyroscope final : public Tavro::IGyroscope {
public:
    DeviceGyroscope() { HoldAtPitch(0); }

    void SetEnabled(bool enabled) override { m_enabled = enabled; }
    bool IsEnabled() const override { return m_enabled; }
    void SetUpdateInterval(float seconds) override { m_updateInterval = seconds; }
    float UpdateInterval() const override { return m_updateInterval; }
    Engine::Quaternion Attitude() const override;

    /// Holds the phone at this rotation in the engine's frame, its screen facing the camera at the identity.
    void Hold(Engine::Quaternion rotation);
    /// Holds the phone tilted up from lying flat by this many degrees: 90 is upright.
    void HoldAtPitch(float degrees);

private:
    bool m_enabled = false;
    float m_updateInterval = 0.1f;
    Engine::Quaternion m_attitude;
};

} // namespace Sandbox
