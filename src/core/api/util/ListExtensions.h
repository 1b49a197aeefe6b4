#pragma once

#include <algorithm>
#include <ranges>
#include <vector>

namespace Tavro::ListExtensions {

// What the standard library says as briefly is not repeated here: use std::erase_if, structured bindings, and
// addresses or Refs as identity keys.

template <class List, class Predicate>
bool Exists(const List& list, Predicate predicate)
{
    return std::ranges::any_of(list, predicate);
}

/// Takes a pointer, or anything like one.
template <class Pointer>
bool IsNullOrEmpty(const Pointer& list)
{
    return !list || list->empty();
}

/// -1 when nothing matches.
template <class List, class Predicate>
int FindIndex(const List& list, Predicate query)
{
    const auto found = std::ranges::find_if(list, query);
    return found == std::ranges::end(list) ? -1 : static_cast<int>(std::distance(std::ranges::begin(list), found));
}

template <class List>
auto TakeLast(const List& source, int count)
{
    const ptrdiff_t skipped = std::max<ptrdiff_t>(0, std::ranges::distance(source) - count);
    const auto first = std::ranges::next(std::ranges::begin(source), skipped, std::ranges::end(source));
    return std::vector<std::ranges::range_value_t<List>>(first, std::ranges::end(source));
}

/// Appends the items of either list that the other lacks, repeats included. With a predicate, appends instead, once
/// each, the items for which it holds with some item of the other list.
template <class T, class Predicate = std::nullptr_t>
void GetDelta(const std::vector<T>& aList, const std::vector<T>& bList, std::vector<T>& deltaList,
              Predicate predicate = nullptr)
{
    const auto belongs = [&](const T& item, const std::vector<T>& others) {
        if constexpr (std::is_null_pointer_v<Predicate>)
            return std::ranges::find(others, item) == others.end();
        else
            return Exists(others, [&](const T& other) { return predicate(item, other); })
                   && std::ranges::find(deltaList, item) == deltaList.end();
    };
    for (const auto& [walked, others] : {std::pair(&aList, &bList), std::pair(&bList, &aList)}) {
        for (const T& item : *walked) {
            if (belongs(item, *others))
                deltaList.push_back(item);
        }
    }
}

template <class T, class Predicate = std::nullptr_t>
    requires(!std::is_same_v<Predicate, std::vector<T>>)
std::vector<T> GetDelta(const std::vector<T>& aList, const std::vector<T>& bList, Predicate predicate = nullptr)
{
    std::vector<T> deltaList;
    GetDelta(aList, bList, deltaList, predicate);
    return deltaList;
}

} // namespace Tavro::ListExtensions
