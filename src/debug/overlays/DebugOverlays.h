#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"
#include "signals/DebugSignals.h"
#include "signals/ISignalListener.h"
#include "signals/PlayerSignals.h"
#include "ui/screens/UIViewController.h"

#include <deque>
#include <memory>
#include <mutex>

namespace Engine {
class Label;
class LogSink;
} // namespace Engine

namespace Tavro {

class EndpointURL;
class GameOptions;
class IPlayerManager;
class IRPCManager;

/// The frames drawn per second, as text, refreshed twice a second.
class FrameRateMonitor final : public Component {
public:
    static void Describe(TypeBuilder<FrameRateMonitor>& type);

private:
    void OnEnable() override;
    void OnUpdate() override;

    Ref<Label> m_text;
    float m_sampleSeconds = 0.5f;
    float m_elapsed = 0;
    int m_frames = 0;
};

/// Shows the frame rate while the stats option is on.
class StatsMonitor final : public Component, public ISignalListener<StatsMonitorSettingDidChange> {
public:
    static void Describe(TypeBuilder<StatsMonitor>& type);

    void OnSignalFired(const StatsMonitorSettingDidChange& signal) override { SetMonitorEnabled(signal.Enabled); }

private:
    void OnStart() override;
    void SetMonitorEnabled(bool isEnabled);

    Ref<FrameRateMonitor> m_monitor;
    Ref<GameOptions> m_options;
};

/// The last lines of the log over the game.
class LogConsole final : public Component {
public:
    static void Describe(TypeBuilder<LogConsole>& type);

    /// Gathers the log's lines from now on, shown or not, so that the console opens on the last ones.
    void StartListening();

private:
    void OnEnable() override;
    void OnUpdate() override;

    Ref<Label> m_text;
    int m_lineCount = 12;
    // Lines may be written on any thread.
    std::mutex m_mutex;
    std::deque<std::string> m_lines;
    bool m_hasChanged = false;
    std::unique_ptr<LogSink> m_sink;
};

/// Shows the log console as its option says, except on the servers that keep it off by default.
class DebugConsole final : public Component, public ISignalListener<DebugConsoleSettingDidChangeSignal> {
public:
    static void Describe(TypeBuilder<DebugConsole>& type);

    void OnSignalFired(const DebugConsoleSettingDidChangeSignal& signal) override { SetConsoleEnabled(signal.Enabled); }

private:
    void OnAwake() override;
    void OnStart() override;
    void SetConsoleEnabled(bool isEnabled);

    std::vector<std::string> m_environmentsToDefaultConsoleOff;
    Ref<LogConsole> m_console;
    Ref<GameOptions> m_options;
    Ref<EndpointURL> m_endpointUrl;
};

/// How long ago the server last answered, while its option is on.
class DebugServerTimestampViewController final : public UIViewController,
                                                 public ISignalListener<LastServerTimestampSettingDidChange> {
public:
    static void Describe(TypeBuilder<DebugServerTimestampViewController>& type);

    /// "No last server timestamp", or how long before `now` the reply came.
    static std::string Ago(std::optional<DateTime> lastReply, DateTime now);

    void OnSignalFired(const LastServerTimestampSettingDidChange& signal) override { SetShown(signal.Enabled); }

private:
    void ConfigureViews() override;
    void SetShown(bool isShown);
    Routine Refresh();

    Ref<SceneObject> m_rootView;
    Ref<Label> m_timeText;
    float m_updateInterval = 1;
    std::string m_stringFormatter = "Server Comms: {0}";
    RoutineHandle m_refresh;
    Ref<GameOptions> m_options;
    Ref<IRPCManager> m_rpcManager;
};

/// Names the server environment: the server's address up to the maker's public domain.
class EnvironmentText final : public Component {
public:
    static void Describe(TypeBuilder<EnvironmentText>& type);

private:
    void OnStart() override;

    Ref<Label> m_text;
    std::string c_domain = ".corvane.example";
    bool m_hideOnRel = false;
    Ref<EndpointURL> m_endpointUrl;
};

/// Stamps "Confidential" with the player's hashed id over the game on the chosen servers, once signed in.
class UsernameWatermarkViewController final : public UIViewController, public ISignalListener<LoginDidSucceedSignal> {
public:
    static void Describe(TypeBuilder<UsernameWatermarkViewController>& type);

    void OnSignalFired(const LoginDidSucceedSignal& signal) override;

private:
    void ConfigureViews() override {}

    Ref<Label> m_watermarkText;
    std::vector<std::string> m_environmentsToWatermark;
    int m_watermarkStampCount = 25;
    Ref<IPlayerManager> m_playerManager;
    Ref<EndpointURL> m_endpointUrl;
};

} // namespace Tavro
