#pragma once

#include "engine/base/Error.h"
#include "foundation/callback_promises/ThreadChecker.h"

#include <optional>
#include <vector>

namespace Veltrix::Promises {

using ErrorHandler = Callback<void(const std::string&)>;

namespace Internal {

template <class Signature>
void RequireCallback(const Callback<Signature>& callback, const char* parameter)
{
    if (callback == Callback<Signature>())
        throw ArgumentError("Value cannot be null. Parameter name: {}", parameter);
}

/// Runs the callback lists of one completion, and keeps the fault of the last list that had one.
class Steps {
public:
    explicit Steps(const char* promiseName)
        : m_promiseName(promiseName)
    {
    }

    /// Lists only grow, so the count at the start fixes which callbacks belong to the step.
    template <class Handler, class... Args>
    void Run(const char* stepName, const std::vector<Handler>& handlers, const Args&... args)
    {
        try {
            for (size_t i = 0, count = handlers.size(); i < count; ++i) {
                const Handler handler = handlers[i];
                handler(args...);
            }
        } catch (...) {
            m_fault = std::current_exception();
            m_faultyStep = stepName;
        }
    }

    /// Throws an Error with the callback's exception nested in it.
    void RaiseFault() const;

private:
    const char* m_promiseName;
    const char* m_faultyStep = nullptr;
    std::exception_ptr m_fault;
};

/// What the promises with and without a value share.
class PromiseState {
public:
    explicit PromiseState(const char* name)
        : m_name(name)
    {
    }

    bool Completed() const;
    void Then(Callback<> onComplete);
    void OnError(ErrorHandler onError);
    void Finally(Callback<> onFinally);
    void Complete();
    void Fail(const std::string& message);

protected:
    void CheckThread() const { ThreadChecker::CheckThread(m_threadCheckerToken); }
    Steps RunThenCallbacks();

private:
    bool HasOutcome() const { return m_completeCalled || m_errorValue; }

    const char* m_name;
    ThreadCheckerToken m_threadCheckerToken = ThreadChecker::CurrentThreadToken();
    std::vector<Callback<>> m_thenFuncs;
    std::vector<ErrorHandler> m_errorFuncs;
    std::vector<Callback<>> m_finallyFuncs;
    std::optional<std::string> m_errorValue;
    bool m_completeCalled = false;
};

template <class T>
class ValuePromiseState : public PromiseState {
public:
    ValuePromiseState()
        : PromiseState("Promise<T>")
    {
    }

    void ThenWithValue(Callback<void(const T&)> onComplete)
    {
        RequireCallback(onComplete, "onComplete");
        CheckThread();
        if (m_completedValue)
            onComplete(T(*m_completedValue)); // A copy, as the callback may complete the promise again.
        m_thenPayloadFuncs.push_back(std::move(onComplete));
    }

    void CompleteWith(const T& value)
    {
        CheckThread();
        m_completedValue.emplace(value);
        Steps steps = RunThenCallbacks();
        steps.Run("Then<T>", m_thenPayloadFuncs, value);
        steps.RaiseFault();
    }

private:
    std::vector<Callback<void(const T&)>> m_thenPayloadFuncs;
    std::optional<T> m_completedValue;
};

} // namespace Internal
} // namespace Veltrix::Promises
