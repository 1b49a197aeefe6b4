/*
 * Declares the component that stands between the game and the telemetry recorders. Game code calls
 * the trigger methods, engine signals reach the OnSignalFired overloads, and both end in events
 * that recorders subscribe to. Apart from the start time and count and the tutorial flag, the
 * state kept here is the heartbeat timer and the set of milestones already sent.
 */
#pragma once

#include "engine/scene/Component.h"
#include "foundation/tarrow/Timer.h"
#include "signals/AssetSignals.h"
#include "signals/ISignalListener.h"
#include "signals/PlayerSignals.h"
#include "signals/SceneSignals.h"
#include "telemetry/api/ITelemetryManager.h"

#include <set>

namespace Tavro {

class GameOptions;
class ITelemetryTemplate;

/// Checks the player's telemetry switch, ties starts to their ends with correlation ids, raises the records for the
/// recorders, sends the status heartbeat, counts the game's starts and reports the start-up milestones once a run.
class TelemetryManager final : public Component,
                               public ITelemetryManager,
                               public ISignalListener<LoginDidSucceedSignal>,
                               public ISignalListener<FTUEAssetBundlesWillDownloadSignal>,
                               public ISignalListener<FTUEAssetBundlesDidLoadSignal>,
                               public ISignalListener<SceneStateDidChangeSignal>,
                               public ISignalListener<BaseAssetBundlesWillDownloadSignal>,
                               public ISignalListener<BaseAssetBundlesDidLoadSignal> {
public:
    static void Describe(TypeBuilder<TelemetryManager>& type);

    // Zero until SetGameStartTime has been called; the same holds for GameNumStarts.
    int64_t GameStartTime() const override { return m_gameStartTime; }
    // Does more than store the time: it also raises the persistent count of game starts.
    void SetGameStartTime(int64_t ticks) override;
    int64_t GameNumStarts() const override { return m_gameNumStarts; }
    bool FtueActive() const override { return m_ftueActive; }
    // Stores the flag without raising a record and without looking at the telemetry option.
    void SetFtueActive(bool isActive) override { m_ftueActive = isActive; }

    void ChatChoiceStartTriggered(const std::string& threadTemplateID, int64_t threadID, int32_t threadChoiceIndex,
                                  bool timerInterrupted) override;
    void ChatChoiceEndTriggered(const std::string& threadTemplateID, int64_t threadID, int32_t threadChoiceIndex,
                                int32_t choiceSelectedIndex, bool timerInterrupted) override;
    void FTUETutorialStartTriggered(PlayerTutorialType tutorialType) override;
    void FTUETutorialEndTriggered(PlayerTutorialType tutorialType, bool tutorialSkipped) override;
    void FTUETutorialsInitializeTriggered() override;
    void FTUETutorialsCompleteTriggered(bool tutorialSkipped) override;
    void FTUETutorialActionTaken(PlayerTutorialType tutorialType, TutorialTelemetryStep tutorialAction,
                                 const std::string& optionalData = {}) override;
    // Safe to call repeatedly for the same type, as repeats are dropped. The startup signal
    // handlers use it too, so a type sent by one route is not sent again by the other.
    void TrySendStartupMeasurementEvent(StartupComponentType type, bool isComponent) override;

    void OnSignalFired(const LoginDidSucceedSignal& signal) override;
    void OnSignalFired(const FTUEAssetBundlesWillDownloadSignal& signal) override;
    void OnSignalFired(const FTUEAssetBundlesDidLoadSignal& signal) override;
    void OnSignalFired(const SceneStateDidChangeSignal& signal) override;
    void OnSignalFired(const BaseAssetBundlesWillDownloadSignal& signal) override;
    void OnSignalFired(const BaseAssetBundlesDidLoadSignal& signal) override;

    /// A random id of single precision, from the engine's random source.
    static int64_t NewCorrelationId();

private:
    // The first heartbeat is due one interval after the start, not at once.
    void OnStart() override { m_statusHeartbeatTimer.Start(); }
    void OnUpdate() override;
    bool IsEnabled();
    // Asked on every update, so a template that arrives late changes the interval already running.
    Duration HeartbeatInterval() const;

    Ref<GameOptions> m_gameOptions;
    Ref<ITelemetryTemplate> m_telemetryTemplate;
    // Used when the template gives no positive interval. Like the key below, it may be overridden
    // by authored data.
    int32_t m_heartbeatIntervalFallbackSeconds = 15;
    // The preferences key of the start count. Another key would begin the count again at 1.
    std::string m_gameNumStartsKey = "GameNumStarts";
    // Unscaled, so slowing or stopping game time does not delay the heartbeat.
    Tarrow::Timer m_statusHeartbeatTimer{Tarrow::TimeScale::Unscaled};
    // Lives in memory only, which is why the milestones can be sent again in the next run.
    std::set<StartupComponentType> m_sentTypes;
    int64_t m_gameStartTime = 0;
    int64_t m_gameNumStarts = 0;
    bool m_ftueActive = false; ///< Kept for readers; none reads it yet.
};

} // namespace Tavro
