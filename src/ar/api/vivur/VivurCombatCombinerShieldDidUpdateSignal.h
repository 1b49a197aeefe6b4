#pragma once

#include "ar/api/vivur/VivurTime.h"
#include "core/api/rpc/ServerTime.h"
#include "engine/base/DateTime.h"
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

    /// What is left of the shield; zero for a message without a shield end. The end is the server's, so it is
    /// measured against the server's clock: the phone's own may be off by minutes.
    Duration ShieldDuration() const
    {
        const auto ai = m_rawProto.Ai();
        const int64_t shieldEndMs = ai ? ai->ShieldEndMs : 0;
        return shieldEndMs < 1 ? Duration::Zero() : VivurTime::FromUnixMs(shieldEndMs) - ServerTime::UTCNow();
    }
    bool IsShieldActive() const { return ShieldDuration() > Duration::Zero(); }

private:
    Corvane::SharedProtos::Vivur::VivurCombatPlayerProto m_rawProto;
};

} // namespace Tavro
