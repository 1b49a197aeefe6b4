/*
 * Turns game events into telemetry records and raises them for whoever listens, provided the
 * player's telemetry option is on at that moment. Starts of a choice or tutorial first announce a
 * fresh correlation id and then raise the record with it. Start-up signals are mapped to
 * milestones that pass through one method, which lets each through once. A timer checked every
 * update drives the status heartbeat, and the number of game starts is kept in the preferences.
 */
#include "telemetry/TelemetryManager.h"

#include "core/options/GameOptions.h"
#include "engine/base/Random.h"
#include "engine/ports/Preferences.h"
#include "engine/ports/SystemInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "protocol/telemetry/CorvaneClientTelemetry.h"
#include "telemetry/api/ITelemetryTemplate.h"

#include <charconv>
#include <limits>

namespace Tavro {

namespace {

using namespace Signals::Telemetry;
using Milestone = StartupComponentType;

/// 2^63, which a float holds exactly.
constexpr float TWO_TO_THE_63 = 9223372036854775808.0f;

// One rule of the table below: when this scene enters this state, report this milestone.
struct SceneMilestone {
    SceneID scene;
    SceneState state;
    StartupComponentType milestone;
};

// Loading counts as the start of a scene's load and Active as its finish. Each pair of scene and
// state occurs once, so a signal matches at most one row.
constexpr SceneMilestone SCENE_MILESTONES[] = {
    {SceneID::FTUEMap, SceneState::Loading, Milestone::STARTUP_COMPONENT_TYPE_FTUE_MAP_SCENE_LOAD_START},
    {SceneID::FTUEMap, SceneState::Active, Milestone::STARTUP_COMPONENT_TYPE_FTUE_MAP_SCENE_LOAD_FINISH},
    {SceneID::Map, SceneState::Loading, Milestone::STARTUP_COMPONENT_TYPE_MAP_SCENE_LOAD_START},
    {SceneID::Map, SceneState::Active, Milestone::STARTUP_COMPONENT_TYPE_MAP_SCENE_LOAD_FINISH},
};

/// The stored count plus one; 1 when the text is no count.
int64_t NextStartCount(std::string_view stored)
{
    int64_t count = 0;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), count);
    // The whole text must be a number: "41" gives 42, while an empty text or "12x" gives 1. The
    // largest int64 value is refused as well, because adding one to it would overflow.
    if (error != std::errc() || end != stored.data() + stored.size() || count == std::numeric_limits<int64_t>::max())
        return 1;
    return count + 1;
}

} // namespace

void TelemetryManager::Describe(TypeBuilder<TelemetryManager>& type)
{
    type.Field<&TelemetryManager::m_heartbeatIntervalFallbackSeconds>(Optional)
        .Field<&TelemetryManager::m_gameNumStartsKey>(Optional)
        .Inject(&TelemetryManager::m_gameOptions)
        .Inject(&TelemetryManager::m_telemetryTemplate);
}

void TelemetryManager::SetGameStartTime(int64_t ticks)
{
    // Every call counts one start and stores it at once, so it belongs to the launch and should
    // run once per run. With nothing stored, the default "0" makes the first start number 1.
    m_gameNumStarts = NextStartCount(Preferences::GetString(m_gameNumStartsKey, "0"));
    Preferences::SetString(m_gameNumStartsKey, std::to_string(m_gameNumStarts));
    m_gameStartTime = ticks;
}

void TelemetryManager::ChatChoiceStartTriggered(const std::string& threadTemplateID, int64_t threadID,
                                                int32_t threadChoiceIndex, bool timerInterrupted)
{
    // Leaves before an id is drawn, so with telemetry off listeners get neither an id nor a
    // record.
    if (!IsEnabled())
        return;
    const int64_t id = NewCorrelationId();
    // The id goes out before the record so that listeners already hold it when the start arrives.
    // The end record carries no id; whoever pairs the two has to remember this one.
    OnChatChoiceCorrelationIdGenerated(id);
    OnChatChoiceStartTriggered(
        ChatChoiceStartTelemetryRecord{threadTemplateID, threadID, threadChoiceIndex, id, timerInterrupted});
}

void TelemetryManager::ChatChoiceEndTriggered(const std::string& threadTemplateID, int64_t threadID,
                                              int32_t threadChoiceIndex, int32_t choiceSelectedIndex,
                                              bool timerInterrupted)
{
    if (IsEnabled()) {
        OnChatChoiceEndTriggered(ChatChoiceEndTelemetryRecord{threadTemplateID, threadID, threadChoiceIndex,
                                                              choiceSelectedIndex, timerInterrupted});
    }
}

void TelemetryManager::FTUETutorialStartTriggered(PlayerTutorialType tutorialType)
{
    if (!IsEnabled())
        return;
    const int64_t id = NewCorrelationId();
    // Same order as for chat choices: first the id, then the start record that contains it.
    OnFTUETutorialCorrelationIdGenerated(id);
    OnFTUETutorialStartTriggered(FTUETutorialStartTelemetryRecord{tutorialType, id});
}

void TelemetryManager::FTUETutorialEndTriggered(PlayerTutorialType tutorialType, bool tutorialSkipped)
{
    if (IsEnabled())
        OnFTUETutorialEndTriggered(FTUETutorialEndTelemetryRecord{tutorialType, tutorialSkipped});
}

void TelemetryManager::FTUETutorialsInitializeTriggered()
{
    if (!IsEnabled())
        return;
    const int64_t id = NewCorrelationId();
    // This id covers the tutorials as a whole and is announced through its own event, apart from
    // the id of a single tutorial.
    OnFTUETutorialsCorrelationIdGenerated(id);
    OnFTUETutorialsInitializeTriggered(FTUETutorialsInitializeTelemetryRecord{id});
}

void TelemetryManager::FTUETutorialsCompleteTriggered(bool tutorialSkipped)
{
    if (IsEnabled())
        OnFTUETutorialsCompleteTriggered(FTUETutorialsCompleteTelemetryRecord{tutorialSkipped});
}

void TelemetryManager::FTUETutorialActionTaken(PlayerTutorialType tutorialType, TutorialTelemetryStep tutorialAction,
                                               const std::string& optionalData)
{
    if (IsEnabled())
        OnFTUETutorialActionTaken(FTUETutorialPlayerActionTelemetryRecord{tutorialType, tutorialAction, optionalData});
}

void TelemetryManager::TrySendStartupMeasurementEvent(StartupComponentType type, bool isComponent)
{
    // The order of the two tests matters. With telemetry off the type is not inserted, so a
    // milestone reached then is not used up and can still be sent if it is triggered again later.
    // insert().second is false for a type already sent, whatever isComponent says.
    if (!IsEnabled() || !m_sentTypes.insert(type).second)
        return;
    OnStartupMeasurementTriggered(StartupMeasurementTelemetryRecord{type, isComponent});
}

void TelemetryManager::OnSignalFired(const LoginDidSucceedSignal& /*signal*/)
{
    TrySendStartupMeasurementEvent(Milestone::STARTUP_COMPONENT_TYPE_LOGIN, false);
}

void TelemetryManager::OnSignalFired(const FTUEAssetBundlesWillDownloadSignal& /*signal*/)
{
    TrySendStartupMeasurementEvent(Milestone::STARTUP_COMPONENT_TYPE_FTUE_BUNDLES_DID_START, false);
}

void TelemetryManager::OnSignalFired(const FTUEAssetBundlesDidLoadSignal& /*signal*/)
{
    TrySendStartupMeasurementEvent(Milestone::STARTUP_COMPONENT_TYPE_FTUE_BUNDLES_DID_FINISH, false);
}

void TelemetryManager::OnSignalFired(const SceneStateDidChangeSignal& signal)
{
    // Scenes and states without a row are ignored.
    for (const SceneMilestone& row : SCENE_MILESTONES) {
        if (row.scene == signal.SceneID && row.state == signal.CurrentSceneState)
            TrySendStartupMeasurementEvent(row.milestone, false);
    }
}

void TelemetryManager::OnSignalFired(const BaseAssetBundlesWillDownloadSignal& /*signal*/)
{
    TrySendStartupMeasurementEvent(Milestone::STARTUP_COMPONENT_TYPE_BASE_BUNDLES_DID_START, false);
}

void TelemetryManager::OnSignalFired(const BaseAssetBundlesDidLoadSignal& /*signal*/)
{
    TrySendStartupMeasurementEvent(Milestone::STARTUP_COMPONENT_TYPE_BASE_BUNDLES_DID_FINISH, false);
}

int64_t TelemetryManager::NewCorrelationId()
{
    // Scales a random float to the int64 range: 0.5 becomes 4611686018427387904, and -1 becomes
    // -2^63, the lowest value that still fits. A float has 24 significant bits, so ids of 2^62 and
    // above are multiples of 2^39 and many int64 values can never occur.
    const float product = SharedRandom().Range(-1.0f, 1.0f) * TWO_TO_THE_63;
    // A draw of exactly 1 gives 2^63, one more than int64 can hold, and converting that would be
    // undefined behaviour.
    if (product >= TWO_TO_THE_63)
        return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(product);
}

void TelemetryManager::OnUpdate()
{
    if (!IsEnabled())
        return;
    // Not elapsed yet: the timer keeps running and is asked again on the next update.
    if (!m_statusHeartbeatTimer.HasElapsed(HeartbeatInterval()))
        return;
    const SystemInfo& system = SystemInfo::Current();
    OnStatusHeartbeatTriggered(
        StatusHeartbeatTelemetryRecord{system.batteryLevel, static_cast<float>(system.memoryMegabytes)});
    // Restarted only after a beat has been sent, so the next interval counts from this one and a
    // long frame does not cause several beats in a row.
    m_statusHeartbeatTimer.Start();
}

bool TelemetryManager::IsEnabled()
{
    // Read afresh on every call, so a change of the option takes effect with the next event.
    return m_gameOptions->CurrentOptions().ClientTelemetryEnabled;
}

Duration TelemetryManager::HeartbeatInterval() const
{
    const Duration interval = m_telemetryTemplate->StatusHeartbeatInterval();
    // A template interval of zero or less, as before the template is filled with a positive one,
    // would mean a beat on every update; the fallback seconds are used instead.
    return interval.TotalMilliseconds() > 0 ? interval : Duration::FromSeconds(m_heartbeatIntervalFallbackSeconds);
}

} // namespace Tavro
