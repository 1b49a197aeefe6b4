#pragma once

#include "engine/base/Files.h"
#include "map/tiles/coordinates/ViewPoint.h"
#include "sandbox/server/tiles/TileCanvas.h"

#include <map>
#include <string>
#include <vector>

namespace Sandbox::Tiles {

/// A real city, from survey tiles of one level, redrawn on tiles of any level. Beyond the survey lies bare land.
/// The installed surveys lie in one folder, a folder for each city; the sandbox shows one of them, chosen by name.
class City {
public:
    static constexpr std::string_view DEFAULT_NAME = "sanfrancisco";

    /// Where the installed surveys are; empty when the build found none.
    static Engine::Files::Path SurveysFolder();
    /// The installed cities, by the names of their folders, in order.
    static std::vector<std::string> Names();
    /// Shows that city from now on, in every world of the process. Throws ArgumentError, naming the cities there
    /// are, for a name that is none of them, and Error when no survey is installed.
    static void Choose(std::string_view name);
    static std::string ChosenName();
    /// Where the chosen city's survey is; empty when the build found none.
    static Engine::Files::Path InstalledFolder();
    /// The chosen city's survey, read at its first call and kept. Throws Error, saying what to install, when it is
    /// missing. Any thread may ask.
    static const City& Installed();
    /// The middle of the chosen city's survey, from its tiles' names alone. Throws as `Installed` does.
    static Veltrix::Platform::Maps::LatLng InstalledCentre();

    /// Reads every "<zoom>-<x>-<y>.mvt" of the folder, and the same gzipped as ".mvt.gz". Throws Error naming the
    /// file that is missing or malformed.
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
