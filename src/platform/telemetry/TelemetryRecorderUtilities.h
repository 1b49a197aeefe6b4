#pragma once

#include "engine/base/Bytes.h"
#include "platform/telemetry/PlatformInformation.h"

namespace Veltrix::Platform::Analytics::Telemetry {

struct ClientTelemetryRecordProto;

/// The context that every record carries, shared by the platform and the pre-login recorders. Any thread.
namespace TelemetryRecorderUtilities {

PlatformInformation GetPlatformInformation();
void SetPlatformInformation(PlatformInformation information);
std::string NetworkConnectivityType();
void SetNetworkConnectivityType(std::string type);
std::string GameContext();
void SetGameContext(std::string context);

/// A record with a new id, the local-clock time and the shared context around an encoded event union.
ClientTelemetryRecordProto CreateTelemetryRecordProto(ByteView eventValueWrapper, double samplingProbability);

} // namespace TelemetryRecorderUtilities

} // namespace Veltrix::Platform::Analytics::Telemetry
