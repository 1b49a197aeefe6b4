#include "platform/accounts/auth/VeltrixAuthPlugin.h"

#include "engine/base/ProcessWide.h"

namespace Veltrix::Platform::Auth {

namespace {
ProcessWide<std::string> s_desktopRcPath;
}

void VeltrixAuthPlugin::Initialize(const InitContext& context)
{
    LogApi::SetLogHandler(context.LogHandler);
    LogApi::SetLogLevel(context.DefaultLogLevel);
    *s_desktopRcPath = context.DesktopRcPath;
}

const std::string& VeltrixAuthPlugin::DesktopRcPath()
{
    return *s_desktopRcPath;
}

} // namespace Veltrix::Platform::Auth
