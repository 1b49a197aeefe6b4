#pragma once

#include "engine/base/OrderedMap.h"

namespace Tavro {

/// The first value, in the map's order, that matches; or null.
template <class Key, class Value, class Predicate>
const Value* FindValue(const OrderedMap<Key, Value>& map, Predicate matches)
{
    for (const auto& [key, value] : map) {
        if (matches(value))
            return &value;
    }
    return nullptr;
}

/// A copy of what a look-up found.
template <class Value>
std::optional<Value> CopyIfFound(const Value* found)
{
    return found ? std::optional(*found) : std::nullopt;
}

} // namespace Tavro
