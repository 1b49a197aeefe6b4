#pragma once

#include "engine/base/Error.h"

#include <concepts>
#include <exception>
#include <vector>

namespace Veltrix::Platform::Promises {

/// An exception on its way to failure handlers. Copies share the one exception object, and may be empty.
///
///     promise.CompleteFailed(IoError("No route"));
///     if (failure.As<PromiseCancelledException>()) ...
class Failure {
public:
    Failure() = default;
    Failure(std::exception_ptr thrown);

    template <std::derived_from<std::exception> Exception>
    Failure(Exception exception)
        : Failure(std::make_exception_ptr(std::move(exception)))
    {
    }

    explicit operator bool() const { return static_cast<bool>(m_thrown); }
    bool operator==(const Failure&) const = default;

    /// Null unless the exception is of this class or derives from it.
    template <class Exception>
    const Exception* As() const
    {
        return dynamic_cast<const Exception*>(m_exception);
    }

    std::string Message() const { return m_exception ? m_exception->what() : ""; }
    const std::exception_ptr& Thrown() const { return m_thrown; }

private:
    std::exception_ptr m_thrown;
    const std::exception* m_exception = nullptr;
};

/// The failure of an operation that was cancelled. A coroutine that lets it escape ends quietly.
struct PromiseCancelledException : CancelledError {
    PromiseCancelledException()
        : CancelledError(std::string())
    {
    }
};

/// Several failures at once, in the order they happened.
struct AggregateException : Error {
    explicit AggregateException(std::vector<Failure> failures);

    std::vector<Failure> InnerExceptions;
};

namespace Internal::CommonUtil {
void LogPromiseException(const Failure& failure);
}

} // namespace Veltrix::Platform::Promises
