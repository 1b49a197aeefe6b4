#pragma once

#include "engine/object/Callback.h"
#include "engine/object/Ref.h"
#include "platform/plugin/Quarnix.h"

#include <cstdint>
#include <set>
#include <string>

namespace Veltrix::Platform::Auth {
class IAuthService;
}

namespace Veltrix::Platform::Analytics::Telemetry {

struct ClientTelemetryClientSettingsProto;

/// The telemetry settings in force, fetched from the server on a worker timer, and the questions they answer:
/// sampling, flushing, uploading and the player's outside ids. One per process.
namespace ClientTelemetrySettingsDownloader {

/// Settings in force before the first reply: upload off, sampling 1, flush at 200,000 bytes or 500 s, fetch every 30 s.
ClientTelemetryClientSettingsProto CreateDefaultSettingsProto();

/// Arguments: the old settings and the new.
using SettingsUpdatedDelegate =
    Callback<void(const ClientTelemetryClientSettingsProto&, const ClientTelemetryClientSettingsProto&)>;

struct SamplingResult {
    bool shouldBeSampled = false;
    double UsedProbability = 0;
};

constexpr int64_t MIN_SETTINGS_UPDATE_INTERVAL_SEC = 300;
constexpr const char* OPT_OUT = "OPT_OUT";

/// Main thread. Restores the built-in settings, drops every listener, and starts the downloads once the player is
/// connected. The two lists may be null.
void Initialize(Ref<Quarnix::IRpcManager> rpcManager, Ref<Auth::IAuthService> authService,
                const std::set<std::string>* forceSampleEventNames, const std::set<std::string>* forceFlushEventNames,
                bool initialIsUploadEnabled);
void Pause();
void Resume();
/// Stops the downloads and forgets the transport, the auth service and the listeners.
void Shutdown();
bool IsInitialized();
bool IsPaused();

/// Listeners are told on the main thread, in the order they were added.
void AddSettingsUpdated(SettingsUpdatedDelegate listener);
void RemoveSettingsUpdated(const SettingsUpdatedDelegate& listener);

SamplingResult ShouldEventBeSampled(std::string_view typeName);
bool ShouldEventBeForceFlushed(std::string_view typeName);
bool IsFlushConditionsMet(int64_t envelopeSize, int64_t timeSinceLastUpdateInMs);

bool IsUploadEnabled();
double PlayerHash();
std::string PlayerExternalUaId();
bool DisablePandexSending();
ClientTelemetryClientSettingsProto CurrentSettings();

/// Applies a downloaded message; null and one equal to the settings in force are ignored.
void UpdateTelemetrySetting(const ClientTelemetryClientSettingsProto* settings);

} // namespace ClientTelemetrySettingsDownloader

} // namespace Veltrix::Platform::Analytics::Telemetry
