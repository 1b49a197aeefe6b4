#include "core/rpc/VXTimeService.h"

#include "core/api/rpc/IRPCManager.h"
#include "core/api/rpc/ServerTime.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "protocol/time/TimeRpc.h"

namespace Tavro {

void VXTimeService::Describe(TypeBuilder<VXTimeService>& type)
{
    type.Inject(&VXTimeService::m_rpcManager);
}

ActionRequestPtr VXTimeService::MakeRequest()
{
    using Reply = Protos::Time::GetServerTimeOutProto;
    return m_rpcManager->CreateActionRequest<Protos::Method::GET_SERVER_TIME>(
        {}, {this, [this](const Reply& reply) { UpdateServerTime(reply.ServerTimeMs); }});
}

void VXTimeService::Tick()
{
    ServerTime::SetUTCNow(CurrentTime());
}

void VXTimeService::UpdateServerTime(int64_t serverTimeMS)
{
    m_serverTime = DateTime::FromUnixMilliseconds(serverTimeMS);
    m_lastUpdateTimestamp = Time::UtcNow();
}

DateTime VXTimeService::CurrentTime() const
{
    return m_serverTime ? *m_serverTime + (Time::UtcNow() - m_lastUpdateTimestamp) : Time::UtcNow();
}

} // namespace Tavro
