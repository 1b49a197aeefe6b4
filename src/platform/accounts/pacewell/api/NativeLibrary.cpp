#include "platform/accounts/pacewell/api/NativeLibrary.h"

#include "engine/base/Error.h"
#include "engine/base/ProcessWide.h"
#include "engine/ports/INativeLibraries.h"
#include "engine/ports/Ports.h"

#include <map>

namespace Veltrix::Platform::Pacewell {

namespace {
ProcessWide<std::map<std::string_view, void*>> s_functions;
}

void* Native::Resolve(const char* name)
{
    void*& function = (*s_functions)[name];
    if (!function)
        function = Ports::Get<INativeLibraries>().FindFunction(LIBRARY_NAME, name);
    if (!function)
        throw NotSupportedError("The library {} has no function {}", LIBRARY_NAME, name);
    return function;
}

} // namespace Veltrix::Platform::Pacewell
