#include "platform/accounts/util/CoroutineUtil.h"

#include "engine/base/ProcessWide.h"
#include "platform/accounts/util/LastingObject.h"

namespace Veltrix::Platform::Auth {

namespace {
ProcessWide<Ref<CoroutineUtil>> s_instance;
}

Ref<CoroutineUtil> CoroutineUtil::Instance()
{
    if (!*s_instance)
        *s_instance = CreateLastingObject("CoroutineUtil")->AddComponent<CoroutineUtil>();
    return *s_instance;
}

Routine CoroutineUtil::WaitForFrame(Callback<> callback)
{
    co_await NextFrame();
    callback();
}

Routine CoroutineUtil::WaitUntil(Callback<bool()> predicate, Callback<> callback)
{
    co_await Engine::WaitUntil(predicate);
    callback();
}

} // namespace Veltrix::Platform::Auth
