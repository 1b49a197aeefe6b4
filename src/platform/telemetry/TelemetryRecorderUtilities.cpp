/*
 * Holds the context shared by telemetry records and builds records from it. The setters replace
 * one part each, and CreateTelemetryRecordProto copies all parts into a new record, so a change
 * affects later records and leaves earlier ones as they were. One mutex guards the whole context.
 */
#include "platform/telemetry/TelemetryRecorderUtilities.h"

#include "engine/base/ProcessWide.h"
#include "platform/telemetry/TimeUtil.h"
#include "platform/telemetry/Ulid.h"
#include "protocol/platform/ClientTelemetryPlatform.h"

#include <mutex>

namespace Veltrix::Platform::Analytics::Telemetry {

namespace {

struct Context {
    std::mutex mutex;
    PlatformInformation platformInformation;
    std::string networkConnectivityType;
    std::string gameContext;
};

ProcessWide<Context> s_context;

} // namespace

PlatformInformation TelemetryRecorderUtilities::GetPlatformInformation()
{
    const std::lock_guard lock(s_context->mutex);
    // Returns a copy made under the lock. A reference would let the caller read the strings while
    // a setter replaces them.
    return s_context->platformInformation;
}

void TelemetryRecorderUtilities::SetPlatformInformation(PlatformInformation information)
{
    const std::lock_guard lock(s_context->mutex);
    s_context->platformInformation = std::move(information);
}

std::string TelemetryRecorderUtilities::NetworkConnectivityType()
{
    const std::lock_guard lock(s_context->mutex);
    return s_context->networkConnectivityType;
}

void TelemetryRecorderUtilities::SetNetworkConnectivityType(std::string type)
{
    const std::lock_guard lock(s_context->mutex);
    // The string arrives by value, so any copy is made before the lock is taken and only a move
    // happens under it.
    s_context->networkConnectivityType = std::move(type);
}

std::string TelemetryRecorderUtilities::GameContext()
{
    const std::lock_guard lock(s_context->mutex);
    return s_context->gameContext;
}

void TelemetryRecorderUtilities::SetGameContext(std::string context)
{
    const std::lock_guard lock(s_context->mutex);
    s_context->gameContext = std::move(context);
}

ClientTelemetryRecordProto TelemetryRecorderUtilities::CreateTelemetryRecordProto(ByteView eventValueWrapper,
                                                                                  double samplingProbability)
{
    ClientTelemetryCommonFilterProto filters;
    {
        // One lock covers all the fields, so a record cannot mix the device model of one
        // SetPlatformInformation call with the locale of another. The block ends before the id is
        // made and the event bytes are copied, which keeps other threads from waiting on that
        // work.
        const std::lock_guard lock(s_context->mutex);
        const PlatformInformation& information = s_context->platformInformation;
        filters = {
            .ApplicationIdentifier = information.ApplicationIdentifier,
            .OperatingSystemName = information.OperatingSystemName,
            .DeviceModel = information.DeviceModel,
            .LocaleCountryCode = information.LocaleCountryCode,
            .LocaleLanguageCode = information.LocaleLanguageCode,
            .SamplingProbability = samplingProbability,
            .QualityLevel = information.QualityLevel,
            .NetworkConnectivityType = s_context->networkConnectivityType,
            .GameContext = s_context->gameContext,
        };
    }
    // The view does not own its bytes, so they are copied and the caller may release its buffer
    // after the call. The timestamp is the time the record is built, not the time it is uploaded.
    return {
        .RecordId = Ulid::NewUlid(),
        .EncodedMessage = Bytes(eventValueWrapper.begin(), eventValueWrapper.end()),
        .ClientTimestampMs = TimeUtil::NowMs(),
        .CommonFilters = std::move(filters),
    };
}

} // namespace Veltrix::Platform::Analytics::Telemetry
