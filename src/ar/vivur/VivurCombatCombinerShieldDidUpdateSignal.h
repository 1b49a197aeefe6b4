#pragma once

#include "engine/base/DateTime.h"
#include "engine/runtime/Time.h"
#include "protocol/vivur/Vivur.h"

namespace Tavro {

/// The vivur's shield, as its player message tells it.
class VivurCombatCombinerShieldDidUpdateSignal {
public:
    VivurCombatCombinerShieldDidUpdateSignal() = default;
    explicit VivurCombatCombinerShieldDidUpdateSignal(Corvane::SharedProtos::Vivur::VivurCombatPlayerProto rawProto)
        : m_rawProto(std::move(rawProto))
    {
    }

    /// What is left of the shield by the device's clock; zero for a message without a shield end.
    Duration ShieldDuration() const
    {
        const auto ai = m_rawProto.Ai();
        const int64_t shieldEndMs = ai ? ai->ShieldEndMs : 0;
        return shieldEndMs < 1 ? Duration::Zero() : DateTime::FromUnixMilliseconds(shieldEndMs) - Time::UtcNow();
    }
    bool IsShieldActive() const { return ShieldDuration() > Duration::Zero(); }

private:
    Corvane::SharedProtos::Vivur::VivurCombatPlayerProto m_rawProto;
};

} // namespace Tavro
