#pragma once

#include "engine/base/Random.h"
#include "engine/runtime/Runtime.h"

/// Draws from the run's random source.
namespace Tarrow::ListExtensions {

template <class List>
auto GetRandom(const List& list)
{
    if (std::empty(list))
        throw InvalidOperationError("Failed to get a random list element - the source list is empty");
    return SharedRandom().Pick(list);
}

/// Takes one draw for each element, the last included.
template <class List>
void Shuffle(List& list)
{
    for (int i = static_cast<int>(std::size(list)); i-- > 0;)
        std::iter_swap(std::begin(list) + i, std::begin(list) + SharedRandom().Range(0, i + 1));
}

} // namespace Tarrow::ListExtensions

namespace Tarrow::Utility {

template <class T>
constexpr void Swap(T& lhs, T& rhs)
{
    std::ranges::swap(lhs, rhs);
}

} // namespace Tarrow::Utility
