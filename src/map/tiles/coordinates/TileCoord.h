#pragma once

#include "engine/base/Namespaces.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Veltrix::Platform::Maps::Internal::Osm {

/// One tile of the Web Mercator pyramid. Columns grow eastward and wrap; rows grow southward and clamp.
class TileCoord {
public:
    struct Normalised {
        int32_t X;
        int32_t Y;
        uint64_t Index;
    };

    TileCoord(int32_t zoom, int32_t x, int32_t y);

    static Normalised Convert(int32_t zoom, int32_t x, int32_t y);
    static uint64_t IndexFromLevelAndTileCoordinates(int32_t zoom, int32_t x, int32_t y);

    int32_t Zoom() const { return m_zoom; }
    int32_t X() const { return m_place.X; }
    int32_t Y() const { return m_place.Y; }
    /// The tile's identity in every table; unique down to level 23.
    uint64_t Index() const { return m_place.Index; }

    /// The tile that contains this one, `bundleZoomOffset` levels up.
    TileCoord ToParentBundleCoord(int32_t bundleZoomOffset) const;

    bool operator==(const TileCoord& other) const { return Index() == other.Index(); }
    int32_t GetHashCode() const { return static_cast<int32_t>(Index() ^ (Index() >> 32)); }
    std::string ToString() const;

private:
    int32_t m_zoom;
    Normalised m_place;
};

} // namespace Veltrix::Platform::Maps::Internal::Osm

namespace Veltrix::Platform::Maps::Internal {
using Osm::TileCoord;
}
