#include "core/rpc/repositories/RPCRepository.h"

#include "core/api/state/IGameStateManager.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void RPCRepository::Describe(TypeBuilder<RPCRepository>& type)
{
    type.Field<&RPCRepository::m_shouldPoll>()
        .Field<&RPCRepository::m_shouldRequestOnStart>()
        .Field<&RPCRepository::m_pollIntervalInSeconds>()
        .Field<&RPCRepository::m_validPollingGamestates>()
        .Inject(&RPCRepository::m_rpcManager)
        .Inject(&RPCRepository::m_gameStateManager);
}

void RPCRepository::OnStart()
{
    if (m_shouldPoll)
        m_timer.Start(m_shouldRequestOnStart ? GetPollIntervalInSeconds() : 0);
}

void RPCRepository::OnUpdate()
{
    if (!m_shouldPoll || !CanPoll() || !HasAll(m_validPollingGamestates, m_gameStateManager->CurrentState()))
        return;
    if (!m_timer.HasElapsed(GetPollIntervalInSeconds()))
        return;
    // Restarted first, so that a poll that throws is tried again after an interval.
    m_timer.Start();
    Poll();
}

void RPCRepository::Poll()
{
    if (ActionRequestPtr request = MakeRequest({}))
        m_rpcManager->QueueBundledPollRequest(std::move(request));
}

float RPCRepository::GetPollIntervalInSeconds() const
{
    return std::max(m_pollIntervalInSeconds, MIN_POLL_INTERVAL_IN_SECONDS);
}

} // namespace Tavro
