#pragma once

#include "combat/api/session/CombatSessionLog.h"
#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"

#include <vector>

namespace Tavro {

struct CombatSessionDidLogSignal;
struct CombatSessionDidStartSignal;

/// Every log entry of the fight so far, the player's own before the shared ones of each update.
class CombatHistoryLog final : public Component,
                               public ISignalListener<CombatSessionDidStartSignal>,
                               public ISignalListener<CombatSessionDidLogSignal> {
public:
    static void Describe(TypeBuilder<CombatHistoryLog>& type);

    const std::vector<CombatSessionLog>& Logs() const { return m_logs; }

    void OnSignalFired(const CombatSessionDidStartSignal& signal) override;
    void OnSignalFired(const CombatSessionDidLogSignal& signal) override;

private:
    std::vector<CombatSessionLog> m_logs;
};

} // namespace Tavro
