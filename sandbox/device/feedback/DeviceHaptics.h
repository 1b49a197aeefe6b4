#pragma once

#include "core/api/device/IHaptics.h"

#include <vector>

namespace Sandbox {

/// A haptics plugin that notes what it is asked to play.
class DeviceHaptics final : public Tavro::IHaptics {
public:
    bool IsEnabled() const override { return m_isEnabled; }
    void SetEnabled(bool isEnabled) override { m_isEnabled = isEnabled; }
    void Play(Tavro::HapticStrength pattern) override { m_played.push_back(pattern); }

    /// Oldest first.
    const std::vector<Tavro::HapticStrength>& Played() const { return m_played; }

private:
    bool m_isEnabled = true;
    std::vector<Tavro::HapticStrength> m_played;
};

} // namespace Sandbox
