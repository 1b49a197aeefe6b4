/*
 * Gathers the log entries that session signals bring into one growing list and empties it when a
 * session starts, so the list covers one fight at a time.
 */
#include "combat/session/CombatHistoryLog.h"

#include "combat/api/CombatSignals.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void CombatHistoryLog::Describe(TypeBuilder<CombatHistoryLog>& type)
{
    type.NoMembers();
}

void CombatHistoryLog::OnSignalFired(const CombatSessionDidStartSignal&)
{
    m_logs.clear();
}

void CombatHistoryLog::OnSignalFired(const CombatSessionDidLogSignal& signal)
{
    m_logs.insert(m_logs.end(), signal.Logs.begin(), signal.Logs.end());
    m_logs.insert(m_logs.end(), signal.SharedLogs.begin(), signal.SharedLogs.end());
}

} // namespace Tavro
