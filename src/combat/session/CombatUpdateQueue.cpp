/*
 * Takes the oldest message off the queue and hands its pointer to the caller.
 */
#include "combat/session/CombatUpdateQueue.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void CombatUpdateQueue::Describe(TypeBuilder<CombatUpdateQueue>& type)
{
    type.NoMembers();
}

CombatUpdateQueue::Message CombatUpdateQueue::TryDequeue()
{
    if (m_messages.empty())
        return nullptr;
    // Moved out first, because pop_front destroys the front element.
    Message message = std::move(m_messages.front());
    m_messages.pop_front();
    return message;
}

} // namespace Tavro
