#pragma once

#include "engine/base/Bytes.h"
#include "map/tiles/coordinates/MapUtils.h"

#include <optional>
#include <string>

/// The conversions that both tile formats share.
namespace Veltrix::Platform::Maps::Internal::Decoding {

constexpr float UNITS_PER_TILE_EDGE = 4096;

inline Vector3 ToPoint(int32_t x, int32_t y)
{
    return Utilities::MapUtils::ToPlatformCoordinateSystem(float(x) / UNITS_PER_TILE_EDGE,
                                                           float(y) / UNITS_PER_TILE_EDGE, 0.0f);
}

/// Indices for points that come three to a triangle, with the winding turned round for a left-handed world.
inline void TriangleIndices(size_t pointCount, std::vector<int32_t>& indices)
{
    indices.resize(pointCount / 3 * 3);
    for (int32_t first = 0; first < std::ssize(indices); first += 3) {
        indices[first] = first;
        indices[first + 1] = first + 2;
        indices[first + 2] = first + 1;
    }
}

inline std::vector<int32_t> TriangleIndices(size_t pointCount)
{
    std::vector<int32_t> indices;
    TriangleIndices(pointCount, indices);
    return indices;
}

/// The first name in the language; failing that, the last one without a language.
template <class Localization>
std::optional<std::string> ChooseName(const std::vector<Localization>& localizations,
                                      const std::optional<std::string>& language)
{
    std::optional<std::string> name;
    for (const Localization& localization : localizations) {
        if (localization.Language.empty())
            name = localization.Name;
        else if (localization.Language == language)
            return localization.Name;
    }
    return name;
}

} // namespace Veltrix::Platform::Maps::Internal::Decoding
