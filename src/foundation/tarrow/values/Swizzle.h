#pragma once

#include "engine/math/Vector.h"

#include <algorithm>
#include <string_view>

/// Vectors made of another's components. A name has 2 to 4 of the letters X, Y, Z and W that the source has,
/// with an underscore for zero: `Swizzle::X_Z({1, 2, 3})` is {1, 0, 3}, and `Swizzle::XZ` of it is {1, 3}.
namespace Tarrow::Swizzle {

namespace Internal {

template <size_t Size>
struct Name {
    consteval Name(const char (&text)[Size]) { std::copy_n(text, Size, letters); }

    /// How many components a source needs; 0 for a name of underscores only.
    consteval size_t Reach() const
    {
        size_t reach = 0;
        for (const char letter : letters)
            reach = std::max(reach, std::string_view("XYZW").find(letter) + 1);
        return reach;
    }

    char letters[Size]{};
};

template <class V, Name NAME>
concept Source = (std::same_as<V, Vector2> || std::same_as<V, Vector3> || std::same_as<V, Vector4>) && NAME.Reach() > 0
                 && NAME.Reach() <= sizeof(V) / sizeof(float);

template <char Letter>
constexpr float Take([[maybe_unused]] const auto& v)
{
    // clang-format off
    if constexpr (Letter == 'X') return v.x;
    else if constexpr (Letter == 'Y') return v.y;
    else if constexpr (Letter == 'Z') return v.z;
    else if constexpr (Letter == 'W') return v.w;
    else return 0;
    // clang-format on
}

template <Name NAME>
constexpr auto Build(const auto& v)
{
    constexpr auto& N = NAME.letters;
    if constexpr (sizeof(N) == sizeof("XY"))
        return Vector2{Take<N[0]>(v), Take<N[1]>(v)};
    else if constexpr (sizeof(N) == sizeof("XYZ"))
        return Vector3{Take<N[0]>(v), Take<N[1]>(v), Take<N[2]>(v)};
    else
        return Vector4{Take<N[0]>(v), Take<N[1]>(v), Take<N[2]>(v), Take<N[3]>(v)};
}

} // namespace Internal

// Only the preprocessor can make names. Each level adds one letter in every possible way.
// clang-format off
#define MEMBER(name) template <Internal::Source<#name> V = Vector3> constexpr auto name(V v) { return Internal::Build<#name>(v); }
#define ADD_1(p) MEMBER(p##X) MEMBER(p##Y) MEMBER(p##Z) MEMBER(p##W) MEMBER(p##_)
#define ADD_2(p) ADD_1(p##X) ADD_1(p##Y) ADD_1(p##Z) ADD_1(p##W) ADD_1(p##_)
#define ADD_3(p) ADD_2(p##X) ADD_2(p##Y) ADD_2(p##Z) ADD_2(p##W) ADD_2(p##_)
#define ADD_4(p) ADD_3(p##X) ADD_3(p##Y) ADD_3(p##Z) ADD_3(p##W) ADD_3(p##_)
ADD_2() ADD_3() ADD_4()
#undef ADD_4
#undef ADD_3
#undef ADD_2
#undef ADD_1
#undef MEMBER
// clang-format on

} // namespace Tarrow::Swizzle
