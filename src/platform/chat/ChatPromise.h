#pragma once

#include "engine/base/Error.h"
#include "engine/object/Callback.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace Veltrix::Platform::Chat {

/// A callback of a chat promise threw; the inner error is kept.
class PromiseCallbackError : public Engine::Error {
public:
    PromiseCallbackError(const std::string& message, std::exception_ptr inner)
        : Engine::Error(message)
        , m_inner(std::move(inner))
    {
    }

    const std::exception_ptr& Inner() const { return m_inner; }

private:
    std::exception_ptr m_inner;
};

/// The chat module's own promise. Unlike a future it may complete again and again, as a listener does with each
/// pushed batch: completion callbacks run at every completion, final ones only at the first settling.
template <class T>
class IPromise {
public:
    virtual ~IPromise() = default;

    /// Runs at once when the promise has completed, and again at every later completion.
    virtual IPromise& Then(Callback<void(const T&)> onComplete) = 0;
    /// Runs at once when the promise has failed, and again at every later failure.
    virtual IPromise& Error(Callback<void(const std::string&)> onError) = 0;
    /// Runs once, at the first completion or failure.
    virtual IPromise& Finally(Callback<void()> onFinally) = 0;
};

template <class T>
class Promise final : public IPromise<T> {
public:
    static std::shared_ptr<Promise> Create() { return std::make_shared<Promise>(); }

    /// A callback's error is raised here once the others have run.
    void Complete(T value);
    void Error(const std::string& message);

    Promise& Then(Callback<void(const T&)> onComplete) override;
    Promise& Error(Callback<void(const std::string&)> onError) override;
    Promise& Finally(Callback<void()> onFinally) override;

    bool Completed() const { return m_completeCalled || m_errorCalled; }

private:
    std::exception_ptr RunFinally(std::exception_ptr remembered);

    bool m_completeCalled = false;
    bool m_errorCalled = false;
    T m_completedValue{};
    std::string m_errorValue;
    std::vector<Callback<void(const T&)>> m_thenPayloadFuncs;
    std::vector<Callback<void(const std::string&)>> m_errorFuncs;
    std::vector<Callback<void()>> m_finallyFuncs;
};

template <class T>
using PromisePtr = std::shared_ptr<Promise<T>>;
template <class T>
using IPromisePtr = std::shared_ptr<IPromise<T>>;

template <class T>
void Promise<T>::Complete(T value)
{
    const bool wasSettled = Completed();
    m_completeCalled = true;
    m_completedValue = std::move(value);
    std::exception_ptr remembered;
    // A copy: a callback may add another.
    const auto callbacks = m_thenPayloadFuncs;
    for (const auto& callback : callbacks) {
        try {
            callback(m_completedValue);
        } catch (...) {
            remembered = std::make_exception_ptr(
                PromiseCallbackError("Promise<T>.Then<T> threw an exception", std::current_exception()));
            break;
        }
    }
    if (!wasSettled)
        remembered = RunFinally(remembered);
    if (remembered)
        std::rethrow_exception(remembered);
}

template <class T>
void Promise<T>::Error(const std::string& message)
{
    const bool wasSettled = Completed();
    m_errorCalled = true;
    m_errorValue = message;
    std::exception_ptr remembered;
    const auto callbacks = m_errorFuncs;
    for (const auto& callback : callbacks) {
        try {
            callback(m_errorValue);
        } catch (...) {
            remembered = std::make_exception_ptr(
                PromiseCallbackError("Promise<T>.Error threw an exception", std::current_exception()));
        }
    }
    if (!wasSettled)
        remembered = RunFinally(remembered);
    if (remembered)
        std::rethrow_exception(remembered);
}

template <class T>
std::exception_ptr Promise<T>::RunFinally(std::exception_ptr remembered)
{
    const auto callbacks = m_finallyFuncs;
    for (const auto& callback : callbacks) {
        try {
            callback();
        } catch (...) {
            remembered = std::make_exception_ptr(
                PromiseCallbackError("Promise<T>.Finally threw an exception", std::current_exception()));
        }
    }
    return remembered;
}

template <class T>
Promise<T>& Promise<T>::Then(Callback<void(const T&)> onComplete)
{
    if (!onComplete)
        throw ArgumentError("onComplete");
    m_thenPayloadFuncs.push_back(onComplete);
    if (m_completeCalled)
        onComplete(m_completedValue);
    return *this;
}

template <class T>
Promise<T>& Promise<T>::Error(Callback<void(const std::string&)> onError)
{
    if (!onError)
        throw ArgumentError("onError");
    m_errorFuncs.push_back(onError);
    if (m_errorCalled)
        onError(m_errorValue);
    return *this;
}

template <class T>
Promise<T>& Promise<T>::Finally(Callback<void()> onFinally)
{
    if (!onFinally)
        throw ArgumentError("onFinally");
    m_finallyFuncs.push_back(onFinally);
    if (Completed())
        onFinally();
    return *this;
}

} // namespace Veltrix::Platform::Chat
