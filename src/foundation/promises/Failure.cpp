#include "foundation/promises/Failure.h"

#include "foundation/logging/Log.h"

namespace Veltrix::Platform::Promises {
namespace {

std::string Summarize(const std::vector<Failure>& failures)
{
    std::string text = "One or more errors occurred.";
    for (const Failure& failure : failures)
        text += " (" + failure.Message() + ")";
    return text;
}

} // namespace

Failure::Failure(std::exception_ptr thrown)
    : m_thrown(std::move(thrown))
{
    if (!m_thrown)
        return;
    // Rethrowing makes no copy, so the address holds for as long as the pointer is kept.
    try {
        std::rethrow_exception(m_thrown);
    } catch (const std::exception& exception) {
        m_exception = &exception;
    } catch (...) { // Carried all the same, without a message.
    }
}

AggregateException::AggregateException(std::vector<Failure> failures)
    : Error(Summarize(failures))
    , InnerExceptions(std::move(failures))
{
}

void Internal::CommonUtil::LogPromiseException(const Failure& failure)
{
    if (failure.As<PromiseCancelledException>())
        Debugging::Log::Warn("Platform promise was force cancelled with exception");
    else
        Debugging::Log::Warn("Platform promise failed with exception: {0}", failure.Message());
}

} // namespace Veltrix::Platform::Promises
