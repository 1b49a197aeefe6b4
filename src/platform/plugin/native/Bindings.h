#pragma once

#include "platform/plugin/native/PluginUtils.h"
#include "platform/plugin/native/QxApi.h"

#include <string>

// Typed calls of the native table. A failure is logged, and leaves an out value at zero.

namespace Veltrix::Quarnix {

namespace PluginBindings {

/// From any thread; does nothing before the table is loaded.
void AddMurrelLog(const std::string& tag, const std::string& group, LogLevel lvl, const char* msg);
void ClearCache();
void Sync();
void OnStart();
void OnStop();
void OnPause();
void OnResume();
void OnUpdate();
void SetBackgroundMode(bool on);
void DeferLocationPermissionRequest(bool defer);
void SetProduct(const std::string& productName, const std::string& productVersion);
void SetUserAgent(const std::string& userAgent);
void StartMurrel(uint16_t port);
PluginState GetState();
std::string GetDeviceCountryCode();
std::string GetDeviceLanguageCode();
std::string GetDeviceTimezone();
void SetCallbacks(ProcessResponseDelegate onChannelAuth, ProcessResponseDelegate onLocationUpdate,
                  ProcessResponseDelegate onDownstreamAction, ProcessResponseDelegate onSyncRequested,
                  ProcessResponseDelegate onClientSettingsUpdated);

} // namespace PluginBindings

/// The native session calls that the auth manager makes.
class IAuthBindings {
public:
    virtual ~IAuthBindings() = default;
    virtual void SetServer(const std::string& hostPort) = 0;
    virtual void RequestAuthToken(const std::string& authId, ByteView token, const SessionOptionsData& options) = 0;
    virtual void TerminateSession() = 0;
};

class AuthBindings final : public IAuthBindings {
public:
    void SetServer(const std::string& hostPort) override;
    void RequestAuthToken(const std::string& authId, ByteView token, const SessionOptionsData& options) override;
    void TerminateSession() override;
};

namespace GameBindings {
/// Gives the number of updates still pending.
int32_t ProcessEvents(GameEventDelegate onEvent, ByteAllocatorDelegate allocator, FreeHandleDelegate deallocator);
} // namespace GameBindings

namespace LocationBindings {
Location GetCurrentLocation();
}

namespace RpcBindings {

int32_t GenerateRpcId();
ApiError Send(int32_t rpcId, int32_t timeoutMs, int32_t retryDelayMs, int32_t count, const int32_t* methods,
              const uint8_t* bodies, const int32_t* sizes, ProcessResponseDelegate callback);
void SetDebugInfo(const uint8_t* debugInfo, int32_t debugSize);

} // namespace RpcBindings

} // namespace Veltrix::Quarnix
