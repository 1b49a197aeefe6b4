/*
 * Creates the login service once for the whole process and hands out references to it. Initialize
 * sets up the auth plugin first and then builds the service.
 */
#include "core/api/plugin/AuthSingleton.h"

#include "engine/base/ProcessWide.h"
#include "platform/accounts/auth/AuthService.h"
#include "platform/accounts/auth/VeltrixAuthPlugin.h"

namespace Tavro {

namespace Auth = Veltrix::Platform::Auth;

namespace {
ProcessWide<std::unique_ptr<Auth::AuthService>> s_authService;
}

void AuthSingleton::Initialize(const std::string& serverUrl, Ref<Quarnix::IAuthManager> authManager)
{
    // A later call returns here, so its server URL and auth manager are ignored.
    if (*s_authService)
        return;
    // The handler drops the plugin's own level, and each line is logged as Info.
    Auth::VeltrixAuthPlugin::Initialize(
        {.LogHandler = [](Quarnix::LogLevel, const std::string& text) { WriteLog(LogLevel::Info, text); },
         .DefaultLogLevel = Quarnix::LogLevel::Info,
         .DesktopRcPath = GetDesktopRcFilename()});
    *s_authService = std::make_unique<Auth::AuthService>(Auth::AuthService::InitOptions{serverUrl, authManager});
}

Ref<Auth::IAuthService> AuthSingleton::Get()
{
    return s_authService->get();
}

std::string AuthSingleton::GetDesktopRcFilename()
{
    return "";
}

} // namespace Tavro
