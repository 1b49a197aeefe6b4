/*
 * Formats a colour as hex text, with or without the leading hash, and copies a colour with another
 * alpha.
 */
#pragma once

#include "engine/math/Color.h"

namespace Tavro::ColorExtensions {

/// "#RRGGBB", without the alpha.
inline std::string ToHex(Color color, bool includesHash = true)
{
    return (includesHash ? "#" : "") + color.ToHex(false);
}

constexpr Color ChangeAlpha(Color color, float alpha)
{
    return color.WithAlpha(alpha);
}

} // namespace Tavro::ColorExtensions
