#include "foundation/callback_promises/ThreadChecker.h"

#include "engine/base/ProcessWide.h"

namespace Veltrix::Promises {

ThreadCheckerToken ThreadChecker::CurrentThreadToken()
{
    static std::atomic<int> lastId;
    thread_local const ThreadCheckerToken token(++lastId);
    return token;
}

void ThreadChecker::CheckThread(ThreadCheckerToken expectedThreadToken)
{
    if (expectedThreadToken != CurrentThreadToken())
        InvokedFromWrongThread()();
}

Callback<>& ThreadChecker::InvokedFromWrongThread()
{
    static ProcessWide<Callback<>> hook;
    return *hook;
}

} // namespace Veltrix::Promises
