#pragma once

#include "engine/math/Vector.h"
#include "map/tiles/kit/Namespace.h"

#include <string_view>

// Each letter picks a component of the source and `_` gives 0: Swizzle<"X_Y">(v) is (v.x, 0, v.y).

namespace VeltrixLabs::Client {

/// A swizzle's letters, checked when it is compiled.
template <size_t Size>
struct SwizzleName {
    char Letters[Size];

    consteval SwizzleName(const char (&name)[Size])
    {
        for (size_t i = 0; i < Size; ++i)
            Letters[i] = name[i];
    }

    consteval bool Has(size_t length, std::string_view allowed) const
    {
        return Size == length + 1 && std::string_view(Letters).find_first_not_of(allowed) == std::string_view::npos;
    }
};

template <SwizzleName Name>
    requires(Name.Has(3, "XY_"))
constexpr Vector3 Swizzle(Vector2 v)
{
    const auto pick = [v](char letter) { return letter == 'X' ? v.x : letter == 'Y' ? v.y : 0; };
    return {pick(Name.Letters[0]), pick(Name.Letters[1]), pick(Name.Letters[2])};
}

template <SwizzleName Name>
    requires(Name.Has(2, "XYZ"))
constexpr Vector2 Swizzle(Vector3 v)
{
    const auto pick = [v](char letter) { return letter == 'X' ? v.x : letter == 'Y' ? v.y : v.z; };
    return {pick(Name.Letters[0]), pick(Name.Letters[1])};
}

} // namespace VeltrixLabs::Client
