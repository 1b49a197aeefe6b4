#pragma once

#include "engine/scene/Component.h"
#include "platform/plugin/rpc/IRpcManager.h"

#include <memory>

namespace Veltrix::Platform::CrossGameSocial {
class ICrossGameSocialService;
class ISocialService;
} // namespace Veltrix::Platform::CrossGameSocial

namespace Veltrix::Platform::CrossGameSocial::Internal {

/// Makes the module's first-generation social service; it sits on the module's screen templates.
class SocialServiceFactory final : public Component {
public:
    static void Describe(TypeBuilder<SocialServiceFactory>& type);
    /// A new service with its own proxy handler; null, after an error line, without an RPC manager.
    static std::shared_ptr<ISocialService> Create(Ref<Quarnix::IRpcManager> rpcManager);
};

/// Makes the module's cross-game social service.
class CrossGameSocialServiceFactory final : public Component {
public:
    static void Describe(TypeBuilder<CrossGameSocialServiceFactory>& type);
    static std::shared_ptr<ICrossGameSocialService> Create(Ref<Quarnix::IRpcManager> rpcManager);
};

} // namespace Veltrix::Platform::CrossGameSocial::Internal
