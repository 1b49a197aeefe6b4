#include "foundation/callback_promises/PromiseState.h"

namespace Veltrix::Promises::Internal {

void Steps::RaiseFault() const
{
    if (!m_fault)
        return;
    try {
        std::rethrow_exception(m_fault);
    } catch (...) {
        std::throw_with_nested(Error("{}.{} threw an exception", m_promiseName, m_faultyStep));
    }
}

bool PromiseState::Completed() const
{
    CheckThread();
    return HasOutcome();
}

void PromiseState::Then(Callback<> onComplete)
{
    RequireCallback(onComplete, "onComplete");
    CheckThread();
    if (m_completeCalled)
        onComplete();
    m_thenFuncs.push_back(std::move(onComplete));
}

void PromiseState::OnError(ErrorHandler onError)
{
    RequireCallback(onError, "onError");
    CheckThread();
    if (m_errorValue)
        onError(std::string(*m_errorValue));
    m_errorFuncs.push_back(std::move(onError));
}

void PromiseState::Finally(Callback<> onFinally)
{
    RequireCallback(onFinally, "onFinally");
    if (Completed())
        onFinally();
    m_finallyFuncs.push_back(std::move(onFinally));
}

Steps PromiseState::RunThenCallbacks()
{
    m_completeCalled = true;
    Steps steps(m_name);
    steps.Run("Then", m_thenFuncs);
    return steps;
}

void PromiseState::Complete()
{
    const bool isFirstOutcome = !Completed();
    Steps steps = RunThenCallbacks();
    if (isFirstOutcome)
        steps.Run("Finally", m_finallyFuncs);
    steps.RaiseFault();
}

void PromiseState::Fail(const std::string& message)
{
    const bool isFirstOutcome = !Completed();
    m_errorValue = message;
    Steps steps(m_name);
    steps.Run("Error", m_errorFuncs, message);
    if (isFirstOutcome)
        steps.Run("Finally", m_finallyFuncs);
    steps.RaiseFault();
}

} // namespace Veltrix::Promises::Internal
