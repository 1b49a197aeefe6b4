#pragma once

#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/combatv2/CombatV2Fwd.h"

#include <deque>
#include <memory>

namespace Tavro {

/// The combat messages that replies brought, oldest first, waiting for the playback. The combat manager cuts each
/// message's logs to what is new before the playback takes it, so a message is shared, not copied.
class CombatUpdateQueue final : public virtual Object {
public:
    using Message = std::shared_ptr<Protos::CombatV2::CombatV2Proto>;

    static void Describe(TypeBuilder<CombatUpdateQueue>& type);

    void Enqueue(Message message) { m_messages.push_back(std::move(message)); }
    /// None when the queue is empty.
    Message TryDequeue();
    const Message* TryPeek() const { return m_messages.empty() ? nullptr : &m_messages.front(); }
    size_t Count() const { return m_messages.size(); }
    void Clear() { m_messages.clear(); }

private:
    std::deque<Message> m_messages;
};

} // namespace Tavro
