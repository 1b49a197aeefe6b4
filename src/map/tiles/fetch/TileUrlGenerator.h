#pragma once

#include "map/tiles/coordinates/TileCoord.h"

#include <string_view>

namespace Veltrix::Platform::Maps::Internal {

/// URLs name a tile by a salted hash of its coordinates. The salt is the build setting `CORVANE_TILE_SALT`.
class TileUrlGeneratorBase {
public:
    TileUrlGeneratorBase(std::string queryFormat, std::string baseUrl);

    const std::string& BaseUrl() const { return m_baseUrl; }
    const std::string& QueryFormat() const { return m_queryFormat; }

    /// SHA-1 in Base64, escaped for a URL.
    static std::string HashName(std::string_view saltedText);
    static std::string_view Salt();

protected:
    std::string MakeUrl(int32_t epoch, std::string_view tileName) const;

private:
    std::string m_queryFormat;
    std::string m_baseUrl;
};

/// Names single tiles.
class TileUrlGenerator final : public TileUrlGeneratorBase {
public:
    using TileUrlGeneratorBase::TileUrlGeneratorBase;

    static std::string GetMapTileName(const TileCoord& coord, int32_t epoch);
    std::string GetMapTileUrl(const TileCoord& coord, int32_t epoch) const;
};

/// Names bundles: `coord` is the bundle's own, `bundledTileZoom` the level of the tiles inside.
class TileBundleUrlGenerator final : public TileUrlGeneratorBase {
public:
    using TileUrlGeneratorBase::TileUrlGeneratorBase;

    static std::string GetMapTileName(const TileCoord& coord, int32_t epoch, int32_t bundledTileZoom);
    std::string GetMapTileUrl(const TileCoord& coord, int32_t epoch, int32_t bundledTileZoom) const;
};

} // namespace Veltrix::Platform::Maps::Internal
