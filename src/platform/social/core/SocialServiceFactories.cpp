/*
 * Builds the two social services around a given RPC manager. Without a manager, each factory logs
 * an error and returns null, so callers have to check the result.
 */
#include "platform/social/core/SocialServiceFactories.h"

#include "engine/reflect/TypeBuilder.h"
#include "foundation/logging/Log.h"
#include "platform/social/core/CrossGameSocialService.h"
#include "platform/social/core/SocialService.h"

namespace Veltrix::Platform::CrossGameSocial::Internal {

namespace {

bool HasRpcManager(const Ref<Quarnix::IRpcManager>& rpcManager)
{
    if (!rpcManager)
        Debugging::Log::Error("Missing RPC manager. Pplease initialize this manager with the RPC Manager.");
    return static_cast<bool>(rpcManager);
}

} // namespace

void SocialServiceFactory::Describe(TypeBuilder<SocialServiceFactory>&)
{
    RegisterType<SocialServiceFactory>(); // It has no fields that would do so.
}

// Each call makes a new service with its own handler, so a ban or host learned by one result is
// unknown to the next.
std::shared_ptr<ISocialService> SocialServiceFactory::Create(Ref<Quarnix::IRpcManager> rpcManager)
{
    return HasRpcManager(rpcManager) ? std::make_shared<SocialService>(std::move(rpcManager)) : nullptr;
}

void CrossGameSocialServiceFactory::Describe(TypeBuilder<CrossGameSocialServiceFactory>&)
{
    RegisterType<CrossGameSocialServiceFactory>();
}

std::shared_ptr<ICrossGameSocialService> CrossGameSocialServiceFactory::Create(Ref<Quarnix::IRpcManager> rpcManager)
{
    // The check takes the reference by const reference and runs first, so the manager is still
    // intact when it is moved into the service.
    return HasRpcManager(rpcManager) ? std::make_shared<CrossGameSocialService>(std::move(rpcManager)) : nullptr;
}

} // namespace Veltrix::Platform::CrossGameSocial::Internal
