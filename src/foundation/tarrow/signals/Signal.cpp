#include "foundation/tarrow/signals/Signal.h"

#include "engine/base/Log.h"
#include "engine/reflect/Type.h"

namespace Tarrow {

void ISignal::LogEmptyEntry(const char* kind) const
{
    LogError("Encountered null {} listener when dipatching signal '{}'", kind, TypeOf(*this).FullName());
}

void ISignal::LogCommandFault(const std::exception& error, const std::type_info& command)
{
    LogError("Encountered exception '{}' when executing command '{}'", error.what(), TypeOf(command).FullName());
}

void ISignal::LogListenerFault(const std::exception& error, const std::source_location& addedAt)
{
    LogError("Encountered exception '{}' when invoking method 'added at {}:{}'", error.what(),
             std::filesystem::path(addedAt.file_name()).filename().string(), addedAt.line());
}

} // namespace Tarrow
