#pragma once

#include "map/tiles/coordinates/Projections.h"
#include "map/tiles/pipeline/MapTileBuilder.h"
#include "map/tiles/pipeline/MapTileManager.h"

#include <filesystem>

namespace Veltrix::Platform::Maps::Network {
class INetwork;
}

namespace Veltrix::Platform::Maps::Internal {

/// The map module: its views, the layers that the game draws, and the pipeline that brings their tiles. Main thread
/// only, except that tile builders on other threads ask which layers are subscribed.
class MapContext {
public:
    /// Null until `Initialize`.
    static MapContext* Instance();
    /// Makes the module's one context and starts it. Tiles come once map settings arrive.
    static void Initialize(Quarnix::ISettingsManager* settingsManager, std::filesystem::path dataDirectory,
                           std::optional<std::string> labelLanguage, std::optional<ClientVersion> clientVersion);
    /// Ends the context: every cache is closed and every fetch is dropped.
    static void Shutdown();

    MapContext(std::shared_ptr<Network::INetwork> network, Quarnix::ISettingsManager* settingsManager,
               std::filesystem::path dataDirectory, std::optional<std::string> labelLanguage,
               std::optional<ClientVersion> clientVersion);
    MapContext(const MapContext&) = delete;
    MapContext& operator=(const MapContext&) = delete;
    ~MapContext();

    void OnStart();
    void Reset();

    /// Ids count from 1; the main view, 0, comes into being on its first `SetView`.
    int32_t AddView(const ViewPoint& viewPoint);
    bool SetView(int32_t id, const ViewPoint& viewPoint);
    /// -1, leaving `viewPoint` alone, for an unknown id.
    int32_t GetView(int32_t id, ViewPoint& viewPoint) const;
    int32_t RemoveView(int32_t id);

    void SubscribeLayer(MapLayer layer) { m_subscribedLayers->Add(layer); }
    bool IsSubscribedLayer(MapLayer layer) const { return m_subscribedLayers->Contains(layer); }
    /// Publishes what has become ready, unless nobody draws any layer.
    void UpdateTiles(ITileStreamService* tileStreamService);

    static MapSpace::Position GetPosition(double latitudeDeg, double longitudeDeg, double altitude);
    static LatLng GetWorldLocation(const MapSpace::Position& position) { return MapSpace::GetWorldLocation(position); }
    static double MetersToMapUnits(double meters, double latitudeDeg);

    int32_t NextViewId() { return ++m_nextViewId; }
    void ResetNextViewId() { m_nextViewId = 0; }

    const std::optional<std::string>& LabelLanguage() const { return m_labelLanguage; }
    MapTileManager& TileManager() { return *m_tileManager; }
    MapTilePipelineManager& PipelineManager() { return *m_pipelineManager; }

private:
    static ViewPoint Adjusted(const ViewPoint& viewPoint);

    std::shared_ptr<Network::INetwork> m_network;
    Quarnix::ISettingsManager* m_settingsManager;
    std::filesystem::path m_dataDirectory;
    std::optional<std::string> m_labelLanguage;
    std::optional<ClientVersion> m_clientVersion;
    std::shared_ptr<SubscribedLayers> m_subscribedLayers = std::make_shared<SubscribedLayers>();
    std::shared_ptr<MapTileBuilderFactory> m_tileBuilderFactory;
    mutable std::mutex m_viewpointLock;
    std::atomic<int32_t> m_nextViewId = 0;
    std::map<int32_t, ViewPoint> m_views;
    // In the order of making; the tile manager goes first, and the processor last.
    std::unique_ptr<MapTileProcessor> m_processor;
    std::unique_ptr<MapTilePipelineManager> m_pipelineManager;
    std::unique_ptr<MapTileManager> m_tileManager;
};

} // namespace Veltrix::Platform::Maps::Internal
