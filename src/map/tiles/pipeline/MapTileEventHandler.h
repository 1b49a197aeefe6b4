#pragma once

#include "map/tiles/decode/FeatureKind.h"
#include "map/tiles/pipeline/IMapViewManager.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Veltrix::Quarnix {
class ISettingsManager;
}

namespace Veltrix::Platform::Maps {

class ITileStreamService;

/// The map module's entry: start, the per-frame pump, and the layers that the game draws. Main thread only.
namespace MapTileEventHandler {

/// `clientVersion` is "major.minor[.build[.revision]]", or none for a client to which every area applies.
void Initialize(Quarnix::ISettingsManager* settingsManager, const std::filesystem::path& dataDirectory,
                std::optional<std::string> labelLanguage, std::optional<std::string> clientVersion);
/// Where finished tiles go. The caller keeps it alive while it is current.
void SetTileManager(ITileStreamService* tileStreamService);
/// Publishes the tiles that have become ready. Does nothing before `Initialize`.
void ProcessEvents();
void SubscribeLayer(Feature::MapLayer layer);

} // namespace MapTileEventHandler

/// The view façade over the map module. Views need the module to be initialized.
class MapViewManager final : public IMapViewManager {
public:
    int32_t MainViewId() const override { return 0; }
    int32_t InvalidViewId() const override { return -1; }
    int32_t AddView(const ViewPoint& view) override;
    ViewPoint GetView(int32_t id) const override;
    void RemoveView(int32_t id) override;
    bool SetView(int32_t id, const ViewPoint& view) override;
    void GetPosition(double lat, double lng, double alt, double& posX, double& posY, double& posZ) const override;
    void GetWorldLocation(double posX, double posY, double posZ, double& lat, double& lng, double& alt) const override;
    double MetersToMapUnits(double meters, const ViewPoint& view) const override;
};

} // namespace Veltrix::Platform::Maps
