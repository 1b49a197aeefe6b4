/*
 * Finds the host's ports anew at each call; only the device description has a fallback here, built
 * once.
 */
#include "engine/ports/SystemInfo.h"

#include "engine/ports/Ports.h"

namespace Engine {

const SystemInfo& SystemInfo::Current()
{
    static const SystemInfo DESKTOP;
    const auto* provided = Ports::Find<SystemInfo>();
    return provided ? *provided : DESKTOP;
}

void Application::OpenUrl(std::string_view url)
{
    Ports::Get<IUrlOpener>().Open(url);
}

} // namespace Engine
