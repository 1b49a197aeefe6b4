/*
 * Names an action by its number: proxied numbers come from the social enum, others from the game
 * methods if defined there, else from the platform actions.
 */
#include "sandbox/server/ActionId.h"

#include "protocol/core/Rpc.h"
#include "protocol/platform/PlatformGameAction.h"
#include "protocol/platform/SocialAction.h"

namespace Sandbox {

std::string ActionId::ToString() const
{
    if (isProxied)
        return "social " + EnumName(Veltrix::Social::Protos::SocialAction{number});
    const Corvane::SharedProtos::Method method{number};
    return IsDefined(method) ? EnumName(method) : EnumName(Veltrix::Platform::Protos::PlatformClientAction{number});
}

} // namespace Sandbox
