/*
 * Wires the map module together and keeps its table of views. Initialize builds the one context,
 * and OnStart makes the processor and the pipeline manager before the tile manager that refers to
 * both. View changes are stored under a lock and passed to the tile manager, while UpdateTiles
 * moves its ready tiles to the stream service. OnStart must have run before SetView, RemoveView or
 * UpdateTiles reach the tile manager.
 */
#include "map/tiles/pipeline/MapContext.h"

#include "engine/base/ProcessWide.h"
#include "map/tiles/Log.h"
#include "map/tiles/fetch/Network.h"
#include "map/tiles/pipeline/MapTileProviderFactory.h"

namespace Veltrix::Platform::Maps::Internal {

namespace {

ProcessWide<std::unique_ptr<MapContext>> s_instance;

} // namespace

MapContext* MapContext::Instance()
{
    return s_instance->get();
}

void MapContext::Initialize(Quarnix::ISettingsManager* settingsManager, std::filesystem::path dataDirectory,
                            std::optional<std::string> labelLanguage, std::optional<ClientVersion> clientVersion)
{
    // The instance is replaced before OnStart, so an earlier context is gone before the new one
    // starts, and Instance() already works during the start.
    auto context =
        std::make_unique<MapContext>(std::make_shared<Network::Network>(), settingsManager, std::move(dataDirectory),
                                     std::move(labelLanguage), std::move(clientVersion));
    *s_instance = std::move(context);
    (*s_instance)->OnStart();
}

void MapContext::Shutdown()
{
    s_instance->reset();
}

// The builder factory is given members, because the parameters have been moved from by then. That
// relies on the header declaring m_subscribedLayers and m_labelLanguage ahead of it.
MapContext::MapContext(std::shared_ptr<Network::INetwork> network, Quarnix::ISettingsManager* settingsManager,
                       std::filesystem::path dataDirectory, std::optional<std::string> labelLanguage,
                       std::optional<ClientVersion> clientVersion)
    : m_network(std::move(network))
    , m_settingsManager(settingsManager)
    , m_dataDirectory(std::move(dataDirectory))
    , m_labelLanguage(std::move(labelLanguage))
    , m_clientVersion(std::move(clientVersion))
    , m_tileBuilderFactory(std::make_shared<MapTileBuilderFactory>(m_subscribedLayers, m_labelLanguage))
{
}

MapContext::~MapContext() = default;

void MapContext::OnStart()
{
    m_processor = std::make_unique<MapTileProcessor>(m_tileBuilderFactory);
    auto providerFactory = std::make_shared<MapTileProviderFactory>(m_network, m_dataDirectory);
    m_pipelineManager = std::make_unique<MapTilePipelineManager>(std::move(providerFactory), m_clientVersion);
    m_tileManager = MapTileManager::Make(*m_processor, *m_pipelineManager, m_settingsManager, m_clientVersion);
    // This also drops layers subscribed before the start.
    Reset();
    m_tileManager->Start();
}

// Forgets layers as well as views, so UpdateTiles does nothing until a layer is subscribed again.
// Ids restart at 1, so an id kept from before may later name a different view.
void MapContext::Reset()
{
    m_subscribedLayers->Clear();
    // The lock isn't recursive and stays held through the tile manager's Reset, which therefore
    // must not call back into the view methods.
    const std::lock_guard lock(m_viewpointLock);
    m_views.clear();
    ResetNextViewId();
    if (m_tileManager)
        m_tileManager->Reset();
}

ViewPoint MapContext::Adjusted(const ViewPoint& viewPoint)
{
    // The map radius is fixed first because it is the upper bound for the game radius: 500 and 800
    // become 500 and 500, -5 and 10 become 0 and 0.
    const double mapRadius = std::max(viewPoint.MapAreaRadiusM(), 0.0);
    const double gameRadius = Utilities::MathUtils::Clamp(viewPoint.GameAreaRadiusM(), 0, mapRadius);
    return {viewPoint.LongitudeDeg(), viewPoint.LatitudeDeg(), mapRadius, gameRadius};
}

// Only stores the view; the tile manager hears of it with the next successful SetView, which
// passes the whole table.
int32_t MapContext::AddView(const ViewPoint& viewPoint)
{
    const std::lock_guard lock(m_viewpointLock);
    const int32_t id = NextViewId();
    m_views.insert_or_assign(id, Adjusted(viewPoint));
    return id;
}

bool MapContext::SetView(int32_t id, const ViewPoint& viewPoint)
{
    if (id < 0) {
        Logging::Log::Error(fmt::format("View ID {} doesn't exist", id));
        return false;
    }
    {
        const std::lock_guard lock(m_viewpointLock);
        const auto view = m_views.find(id);
        if (view != m_views.end()) {
            view->second = Adjusted(viewPoint);
        } else if (id == 0) {
            // Only the main view may be created here. Any other unknown id is refused, so a stale
            // id cannot bring back a removed view.
            m_views.emplace(id, Adjusted(viewPoint));
        } else {
            Logging::Log::Error(fmt::format("Cannot set a new view with id {}. Please use AddView instead", id));
            return false;
        }
    }
    return m_tileManager->SetView(m_views);
}

int32_t MapContext::GetView(int32_t id, ViewPoint& viewPoint) const
{
    const std::lock_guard lock(m_viewpointLock);
    const auto view = m_views.find(id);
    if (id < 0 || view == m_views.end())
        return -1;
    viewPoint = view->second;
    return id;
}

int32_t MapContext::RemoveView(int32_t id)
{
    const std::lock_guard lock(m_viewpointLock);
    // The main view can be removed too; its next SetView creates it again.
    if (m_views.erase(id) == 0) {
        Logging::Log::Error(fmt::format("View ID {} doesn't exist", id));
        return -1;
    }
    m_tileManager->RemoveView(id);
    return id;
}

void MapContext::UpdateTiles(ITileStreamService* tileStreamService)
{
    if (!tileStreamService || m_subscribedLayers->IsEmpty())
        return;
    m_tileManager->SyncReadyTiles(*tileStreamService);
}

MapSpace::Position MapContext::GetPosition(double latitudeDeg, double longitudeDeg, double altitude)
{
    return MapSpace::GetPosition(latitudeDeg, longitudeDeg, altitude);
}

double MapContext::MetersToMapUnits(double meters, double latitudeDeg)
{
    return MapSpace::MetersToMapUnits(meters, latitudeDeg);
}

} // namespace Veltrix::Platform::Maps::Internal
