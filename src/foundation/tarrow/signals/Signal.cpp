/*
 * Writes the error log for dispatches, so the signal templates in the header need no logging
 * include.
 */
#include "foundation/tarrow/signals/Signal.h"

#include "engine/base/Log.h"
#include "engine/reflect/Type.h"

namespace Tarrow {

void ISignal::LogEmptyEntry(const char* kind) const
{
    LogError("Encountered null {} listener when dipatching signal '{}'", kind, TypeOf(*this).FullName());
}

void ISignal::LogCommandFault(const char* error, const std::type_info& command)
{
    LogError("Encountered exception '{}' when executing command '{}'", error, TypeOf(command).FullName());
}

void ISignal::LogListenerFault(const char* error, const std::source_location& addedAt)
{
    LogError("Encountered exception '{}' when invoking method 'added at {}:{}'", error,
             std::filesystem::path(addedAt.file_name()).filename().string(), addedAt.line());
}

} // namespace Tarrow
