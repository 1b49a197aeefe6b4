/*
 * Passes the module's free functions and the view façade on to the single MapContext. Subscribing
 * to layers and handling views go through Context(), which throws while no context exists, whereas
 * ProcessEvents quietly does nothing then. The coordinate conversions call static functions of
 * MapContext and so don't look for an instance. The only state kept here is the stream service
 * that ProcessEvents hands to the context.
 */
#include "map/tiles/pipeline/MapTileEventHandler.h"

#include "engine/base/ProcessWide.h"
#include "map/tiles/pipeline/MapContext.h"

namespace Veltrix::Platform::Maps {

using Internal::MapContext;

namespace {

struct HandlerState {
    // Not owned. Null until SetTileManager is called; setting null again pauses publishing.
    ITileStreamService* tileStreamService = nullptr;
};

ProcessWide<HandlerState> s_handler;

MapContext& Context()
{
    // Looked up on every call rather than kept, so no stale pointer is held here.
    MapContext* context = MapContext::Instance();
    if (!context)
        throw InvalidOperationError("The map module is not initialized");
    return *context;
}

} // namespace

void MapTileEventHandler::Initialize(Quarnix::ISettingsManager* settingsManager,
                                     const std::filesystem::path& dataDirectory,
                                     std::optional<std::string> labelLanguage, std::optional<std::string> clientVersion)
{
    std::optional<Internal::ClientVersion> version;
    // Without a version string the optional stays empty and nothing is parsed.
    if (clientVersion)
        version = Internal::ClientVersion::TryParse(*clientVersion);
    MapContext::Initialize(settingsManager, dataDirectory, std::move(labelLanguage), std::move(version));
}

void MapTileEventHandler::SetTileManager(ITileStreamService* tileStreamService)
{
    s_handler->tileStreamService = tileStreamService;
}

void MapTileEventHandler::ProcessEvents()
{
    if (MapContext* context = MapContext::Instance(); context && s_handler->tileStreamService)
        context->UpdateTiles(s_handler->tileStreamService);
}

void MapTileEventHandler::SubscribeLayer(Feature::MapLayer layer)
{
    Context().SubscribeLayer(layer);
}

int32_t MapViewManager::AddView(const ViewPoint& view)
{
    return Context().AddView(view);
}

ViewPoint MapViewManager::GetView(int32_t id) const
{
    // Starts default-constructed, and goes back to the caller like that if the context doesn't
    // fill it.
    ViewPoint view;
    Context().GetView(id, view);
    return view;
}

void MapViewManager::RemoveView(int32_t id)
{
    Context().RemoveView(id);
}

bool MapViewManager::SetView(int32_t id, const ViewPoint& view)
{
    return Context().SetView(id, view);
}

void MapViewManager::GetPosition(double lat, double lng, double alt, double& posX, double& posY, double& posZ) const
{
    const Internal::MapSpace::Position position = MapContext::GetPosition(lat, lng, alt);
    posX = position.X;
    posY = position.Y;
    posZ = position.Z;
}

void MapViewManager::GetWorldLocation(double posX, double posY, double posZ, double& lat, double& lng,
                                      double& alt) const
{
    const LatLng location = MapContext::GetWorldLocation({posX, posY, posZ});
    lat = location.Latitude;
    lng = location.Longitude;
    // Y is the height axis of map space, so the altitude is the given posY unchanged; only
    // latitude and longitude come from the conversion.
    alt = posY;
}

double MapViewManager::MetersToMapUnits(double meters, const ViewPoint& view) const
{
    // Of the view, only the latitude matters, since the scale of a Mercator map changes with it.
    return MapContext::MetersToMapUnits(meters, view.LatitudeDeg());
}

} // namespace Veltrix::Platform::Maps
