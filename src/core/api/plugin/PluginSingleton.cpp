/*
 * Starts the platform plugin on first demand and holds it, with the map view manager and tile
 * stream service, for the life of the process. Get runs the start sequence: the plugin, its
 * optional debug log server, then the map module. The map objects it receives are parsed by the
 * function passed in the start information.
 */
#include "core/api/plugin/PluginSingleton.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessWide.h"
#include "engine/ports/Folders.h"
#include "engine/ports/HostSettings.h"
#include "map/tiles/pipeline/MapTileEventHandler.h"
#include "map/tiles/pipeline/MapTileStreamService.h"
#include "platform/plugin/PluginStartInfo.h"
#include "platform/plugin/QuarnixPluginInitializer.h"
#include "protocol/map/MapObject.h"

namespace Tavro {

namespace {

constexpr uint16_t DEBUG_LOG_PORT = 1234;

ProcessWide<std::shared_ptr<Quarnix::IQuarnixPlugin>> s_plugin;
ProcessWide<Veltrix::Platform::Maps::MapViewManager> s_mapViewManager;
ProcessWide<Veltrix::Platform::Maps::MapTileStreamService> s_tileStreamService;

/// The map module does not prevent the game from starting; nothing retries it.
void StartMapModule(Quarnix::IQuarnixPlugin& plugin)
{
    namespace Maps = Veltrix::Platform::Maps;
    // A standard exception from either step is logged and goes no further, so Get still returns
    // the plugin. If Initialize throws, the tile manager is not set.
    try {
        Maps::MapTileEventHandler::Initialize(plugin.SettingsManager().Get(), Folders::Persistent(), std::nullopt,
                                              std::nullopt);
        // The address stays valid because the service is held process-wide.
        Maps::MapTileEventHandler::SetTileManager(&PluginSingleton::GetPlatformTileStreamService());
    } catch (const std::exception& error) {
        LogError("The map module did not start: {}", error.what());
    }
}

void Start()
{
    const Quarnix::PluginStartInfo startInfo{.ProductName = PluginSingleton::PRODUCT_NAME,
                                             .ProductVersion = PluginSingleton::PRODUCT_VERSION,
                                             .GameEntityParser = &PluginSingleton::ParseMapObject};
    // Stored before the steps below, so a Get call made during them finds the plugin and does not
    // start another. If Initialize throws, nothing is stored and the next Get tries again.
    const auto plugin = *s_plugin = Quarnix::QuarnixPluginInitializer::Initialize(&startInfo);
    if (HostSettings::IsOn(PluginSingleton::DEBUG_LOG_SERVER_SETTING))
        plugin->StartMurrel(DEBUG_LOG_PORT);
    StartMapModule(*plugin);
}

} // namespace

Ref<Quarnix::IQuarnixPlugin> PluginSingleton::Get()
{
    // Once the plugin is stored, Start does not run again, not even after the map module failed.
    if (!*s_plugin)
        Start();
    return GetIfStarted();
}

Ref<Quarnix::IQuarnixPlugin> PluginSingleton::GetIfStarted()
{
    return s_plugin->get();
}

Veltrix::Platform::Maps::IMapViewManager& PluginSingleton::GetPlatformMapViewManager()
{
    return *s_mapViewManager;
}

Veltrix::Platform::Maps::ITileStreamService& PluginSingleton::GetPlatformTileStreamService()
{
    return *s_tileStreamService;
}

Protocol::AnyMessage PluginSingleton::ParseMapObject(const std::string& /*guid*/, const std::optional<Bytes>& payload)
{
    // An absent payload throws, while an empty one that is present goes on to the parser.
    if (!payload)
        throw ArgumentError("A map object has no payload");
    return Corvane::SharedProtos::Map::ClientMapObjectProto::Parse(*payload);
}

} // namespace Tavro
