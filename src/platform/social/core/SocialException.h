#pragma once

#include "engine/base/Error.h"

#include <exception>

namespace Veltrix::Platform::CrossGameSocial {

/// The failure of a social request, or of an operation of the services built on them.
class SocialException : public Error {
public:
    explicit SocialException(const std::string& message, std::exception_ptr innerException = nullptr)
        : Error(message)
        , m_innerException(std::move(innerException))
    {
    }

    /// Null when the failure has no cause of its own.
    const std::exception_ptr& InnerException() const { return m_innerException; }

private:
    std::exception_ptr m_innerException;
};

} // namespace Veltrix::Platform::CrossGameSocial
