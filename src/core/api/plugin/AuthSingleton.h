#pragma once

#include "platform/accounts/auth/IAuthService.h"

/// Holds the process's one platform login service.
namespace Tavro::AuthSingleton {

/// Only the first call counts.
void Initialize(const std::string& serverUrl, Ref<Quarnix::IAuthManager> authManager);
/// Empty before Initialize.
Ref<Veltrix::Platform::Auth::IAuthService> Get();
/// The game has no file of development credentials.
std::string GetDesktopRcFilename();

} // namespace Tavro::AuthSingleton
