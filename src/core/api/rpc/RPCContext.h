#pragma once

#include "engine/base/Namespaces.h"

#include <any>
#include <string>
#include <vector>

namespace Tavro {

/// Extra arguments that travel with one send, for the repositories that build its side requests.
class RPCContext {
public:
    /// A text: the region whose details a side request fetches.
    static constexpr std::string_view REGION_ID = "RegionID";

    template <class T>
    RPCContext& Bind(T instance, std::string_view id = {})
    {
        m_bindings.push_back({std::string(id), std::move(instance)});
        return *this;
    }

    /// The first value bound for that type and id, or null.
    template <class T>
    const T* TryGet(std::string_view id = {}) const
    {
        for (const Binding& binding : m_bindings) {
            if (const T* value = std::any_cast<T>(&binding.value); value && binding.id == id)
                return value;
        }
        return nullptr;
    }

private:
    struct Binding {
        std::string id;
        std::any value;
    };

    std::vector<Binding> m_bindings;
};

} // namespace Tavro
