/*
 * Builds the request and decides when it may go out. The base class does the polling, and this
 * override passes a poll on only while the last game state signalled was Map.
 */
#include "core/rpc/repositories/RefreshSocialPlayerStatusRPCRepository.h"

#include "engine/reflect/TypeBuilder.h"
#include "protocol/social/SocialRpc.h"
#include "social/api/settings/IGlobalSocialSettings.h"

namespace Tavro {

void RefreshSocialPlayerStatusRPCRepository::Describe(TypeBuilder<RefreshSocialPlayerStatusRPCRepository>& type)
{
    type.Inject(&RefreshSocialPlayerStatusRPCRepository::m_socialSettings);
}

ActionRequestPtr RefreshSocialPlayerStatusRPCRepository::MakeRequest(const RPCContext&)
{
    return m_rpcManager->CreateActionRequest<METHOD>({}, nullptr);
}

void RefreshSocialPlayerStatusRPCRepository::Poll()
{
    if (m_isReady)
        RPCRepository::Poll();
}

float RefreshSocialPlayerStatusRPCRepository::GetPollIntervalInSeconds() const
{
    // Integer division drops fractions: 90.5 seconds polls every 90, while 0.5 gives 0 and falls
    // back to the base interval.
    const int64_t seconds = m_socialSettings->MinPlayerStatusRefreshPeriod().Ticks() / Duration::TICKS_PER_SECOND;
    return seconds > 0 ? float(seconds) : RPCRepository::GetPollIntervalInSeconds();
}

} // namespace Tavro
