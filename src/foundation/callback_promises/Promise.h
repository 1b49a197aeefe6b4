#pragma once

#include "engine/routine/Task.h"
#include "foundation/callback_promises/PromiseState.h"

namespace Veltrix::Promises {

/// The consumer's view of a callback promise; `IPromise<>` has no value. It is a handle: pass it by value.
/// A callback runs at once if its outcome is there, and again at each later outcome of that kind.
template <class T = void>
class IPromise {
public:
    IPromise() = default;

    /// False for no promise.
    explicit operator bool() const { return m_state != nullptr; }
    bool operator==(const IPromise&) const = default;

    IPromise Then(Callback<> onComplete) const { return Register(&State::Then, std::move(onComplete)); }
    IPromise Error(ErrorHandler onError) const { return Register(&State::OnError, std::move(onError)); }

    /// Runs after all callbacks that take no value.
    template <class Value = T>
        requires(!std::is_void_v<Value>)
    IPromise Then(std::type_identity_t<Callback<void(const Value&)>> onComplete) const
    {
        return Register(&State::ThenWithValue, std::move(onComplete));
    }

    /// Runs at the first outcome, whichever it is.
    IPromise Finally(Callback<> onFinally) const
        requires std::is_void_v<T>
    {
        return Register(&State::Finally, std::move(onFinally));
    }

    /// Makes `co_await promise` work. The first outcome counts; an error is thrown as an Error.
    Task<T> ToTask() const
    {
        const TaskSource<T> source;
        Error(Unowned([source](const std::string& message) {
            source.SetError(std::make_exception_ptr(Engine::Error(message)));
        }));
        if constexpr (std::is_void_v<T>)
            Then(source.Setter());
        else
            Then<T>(source.Setter());
        return source.ToTask();
    }

protected:
    using State = std::conditional_t<std::is_void_v<T>, Internal::PromiseState, Internal::ValuePromiseState<T>>;

    /// The result keeps the state alive, whatever a callback does to the handle.
    std::shared_ptr<State> Pin() const
    {
        if (!m_state)
            throw NullReferenceError("An empty promise was used");
        return m_state;
    }

    std::shared_ptr<State> m_state;

private:
    template <class Method, class Handler>
    IPromise Register(Method method, Handler handler) const
    {
        const IPromise self = *this;
        (*Pin().*method)(std::move(handler));
        return self;
    }
};

/// The producer's side. Constructing one makes a new promise, and copies share it. It may be completed and
/// errored any number of times. What callbacks throw is raised, wrapped, once all lists have run.
template <class T = void>
class Promise : public IPromise<T> {
public:
    Promise()
    {
        if constexpr (std::is_void_v<T>)
            this->m_state = std::make_shared<Internal::PromiseState>("Promise");
        else
            this->m_state = std::make_shared<Internal::ValuePromiseState<T>>();
    }

    bool Completed() const { return this->Pin()->Completed(); }

    void Complete() const
        requires std::is_void_v<T>
    {
        this->Pin()->Complete();
    }

    template <class Value = T>
        requires(!std::is_void_v<Value>)
    void Complete(std::type_identity_t<Value> completionValue) const
    {
        this->Pin()->CompleteWith(completionValue);
    }

    using IPromise<T>::Error;
    void Error(std::string message) const { this->Pin()->Fail(message); }

    /// Passes another promise's error on to this one: `inner.Error(outer.ErrorForwarder())`.
    ErrorHandler ErrorForwarder() const
    {
        return Unowned([self = *this](const std::string& message) { self.Error(message); });
    }
};

} // namespace Veltrix::Promises
