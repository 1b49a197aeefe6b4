/*
 * Starts the platform plugin on the first Get and keeps it in process-wide storage, from which
 * later calls are served. The start hands over the product's name and version, and ParseMapObject
 * as the parser for game entities.
 */
#include "core/plugin/PluginSingleton.h"

#include "engine/base/ProcessWide.h"
#include "engine/ports/HostSettings.h"
#include "platform/plugin/PluginStartInfo.h"
#include "platform/plugin/QuarnixPluginInitializer.h"
#include "protocol/map/MapObject.h"

namespace Tavro {

namespace {

constexpr uint16_t DEBUG_LOG_PORT = 1234;

ProcessWide<std::shared_ptr<Quarnix::IQuarnixPlugin>> s_plugin;

void Start()
{
    const Quarnix::PluginStartInfo startInfo{.ProductName = PluginSingleton::PRODUCT_NAME,
                                             .ProductVersion = PluginSingleton::PRODUCT_VERSION,
                                             .GameEntityParser = &PluginSingleton::ParseMapObject};
    // Stored before the log server starts, so GetIfStarted finds it from then on. If Initialize
    // throws, nothing is stored and the next Get tries again.
    const auto plugin = *s_plugin = Quarnix::QuarnixPluginInitializer::Initialize(&startInfo);
    if (HostSettings::IsOn(PluginSingleton::DEBUG_LOG_SERVER_SETTING))
        plugin->StartMurrel(DEBUG_LOG_PORT);
}

} // namespace

Ref<Quarnix::IQuarnixPlugin> PluginSingleton::Get()
{
    if (!*s_plugin)
        Start();
    return GetIfStarted();
}

Ref<Quarnix::IQuarnixPlugin> PluginSingleton::GetIfStarted()
{
    return s_plugin->get();
}

Protocol::AnyMessage PluginSingleton::ParseMapObject(const std::string& /*guid*/, const std::optional<Bytes>& payload)
{
    // A payload that is present but empty goes on to the parser.
    if (!payload)
        throw ArgumentError("A map object has no payload");
    return Corvane::SharedProtos::Map::ClientMapObjectProto::Parse(*payload);
}

} // namespace Tavro
