#pragma once

#include "engine/base/Enum.h"

#include <compare>

namespace Veltrix::Social::Protos {
enum class SocialAction : int32_t;
}

namespace Sandbox {

/// A game method, a platform action, or a social action that travels through the proxy action.
struct ActionId {
    ActionId(int32_t id)
        : number(id)
    {
    }

    template <ScopedEnum E>
    ActionId(E id)
        : number(static_cast<int32_t>(id))
        , isProxied(std::is_same_v<E, Veltrix::Social::Protos::SocialAction>)
    {
    }

    std::string ToString() const;
    auto operator<=>(const ActionId&) const = default;

    int32_t number;
    bool isProxied = false;
};

} // namespace Sandbox
