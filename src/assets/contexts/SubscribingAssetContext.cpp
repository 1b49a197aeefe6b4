/*
 * Subscribes a context once its manager is injected, unsubscribes it at its end, and lets
 * coroutines wait for whichever comes first, activation or the end.
 */
#include "assets/contexts/SubscribingAssetContext.h"

#include "assets/api/contexts/IAssetContextManager.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void SubscribingAssetContext::Describe(TypeBuilder<SubscribingAssetContext>& type)
{
    type.Inject(&SubscribingAssetContext::m_assetContextManager).AfterInject(&SubscribingAssetContext::Initialize);
}

void SubscribingAssetContext::Initialize()
{
    m_assetContextManager->Subscribe(*this);
}

void SubscribingAssetContext::Deinitialize()
{
    if (m_assetContextManager)
        m_assetContextManager->Unsubscribe(*this);
}

void SubscribingAssetContext::End()
{
    Deinitialize();
    m_hasEnded = true;
}

Task<bool> SubscribingAssetContext::UntilActivated(Ref<SubscribingAssetContext> context)
{
    // The coroutine's own copy of the Ref is tested first, because the context may be gone by the
    // time the condition runs.
    co_await WaitUntil([&] { return !context || context->m_contextIsActive || context->m_hasEnded; });
    co_return context && context->m_contextIsActive;
}

} // namespace Tavro
