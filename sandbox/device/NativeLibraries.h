/*
 * Stands in for loading shared objects: functions are registered by library and name, then handed
 * out as untyped pointers. There is no lock here.
 */
#pragma once

#include "engine/ports/INativeLibraries.h"

#include <map>
#include <string>

namespace Sandbox {

/// The native libraries on the phone, as tables of C functions.
class NativeLibraries final : public INativeLibraries {
public:
    template <class Signature>
    void Export(const std::string& library, const std::string& name, Signature* function)
    {
        // The first export brings the library into being for Has; exporting the same name again
        // replaces the function.
        m_libraries[library][name] = reinterpret_cast<void*>(function);
    }

    bool Has(const std::string& library) const { return m_libraries.contains(library); }

    void* FindFunction(std::string_view library, std::string_view name) override
    {
        const auto found = m_libraries.find(library);
        // An unknown library or an unknown function both give null.
        return found != m_libraries.end() ? found->second[std::string(name)] : nullptr;
    }

private:
    std::map<std::string, std::map<std::string, void*>, std::less<>> m_libraries;
};

} // namespace Sandbox
