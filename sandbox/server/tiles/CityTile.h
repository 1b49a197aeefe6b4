#pragma once

#include "engine/base/Files.h"
#include "map/tiles/coordinates/ViewPoint.h"
#include "sandbox/server/tiles/TileCanvas.h"

#include <map>

namespace Sandbox::Tiles {

/// A real city, from survey tiles of one level, redrawn on tiles of any level. Beyond the survey lies bare land.
class City {
public:
    /// Where the installed survey's tiles are; empty when the build found none.
    static Engine::Files::Path InstalledFolder();
    /// The installed survey, read at the first call. Throws Error, saying what to install, when it is missing.
    static const City& Installed();

    /// Reads every "<zoom>-<x>-<y>.mvt" of the folder. Throws Error naming the file that is missing or malformed.
    static City Load(const Engine::Files::Path& folder);
    /// One survey tile, cut to its own square. Throws FormatError on bytes that are no such tile.
    static TownTile ReadTile(const TileCoord& coord, ByteView bytes);

    TownTile Draw(const TileCoord& coord) const;
    /// The survey's middle, where the player starts.
    Veltrix::Platform::Maps::LatLng Centre() const;
    const std::map<std::pair<int32_t, int32_t>, TownTile>& Survey() const { return m_survey; }
    int32_t Zoom() const { return m_zoom; }

private:
    int32_t m_zoom = 0;
    /// By x and y, on the survey's level.
    std::map<std::pair<int32_t, int32_t>, TownTile> m_survey;
};

/// The installed city's piece of that tile.
TownTile DrawCity(const TileCoord& coord);

} // namespace Sandbox::Tiles
