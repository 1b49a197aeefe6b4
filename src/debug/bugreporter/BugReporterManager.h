#pragma once

#include "debug/api/bugreporter/BugReport.h"
#include "debug/api/bugreporter/IBugReporterManager.h"
#include "di/Installer.h"
#include "engine/routine/Task.h"
#include "engine/scene/Component.h"
#include "signals/DebugSignals.h"
#include "signals/ISignalListener.h"

#include <memory>
#include <mutex>

namespace Engine {
class LogSink;
class SceneObject;
} // namespace Engine

namespace Tavro {

class BuildNumber;
class EndpointURL;
class ILocationProvider;
class IPlayerManager;
class IRPCManager;
class ISceneManager;
class IUIManager;
class SignalBus;

/// The facts about the device, the build and the game that a report carries.
class IBugReporterInformationGatherer : public virtual Object {
public:
    /// Everything but the title, the description, the screenshot and the logs.
    virtual BugReporterInformationData GatherData() const = 0;
};

class BugReporterInformationGatherer final : public IBugReporterInformationGatherer {
public:
    static constexpr std::string_view NO_REPLY_TIMESTAMP = "00:00:00 AM";
    static constexpr std::string_view NO_VIEW_CONTROLLER = "MapViewController";

    static void Describe(TypeBuilder<BugReporterInformationGatherer>& type);

    BugReporterInformationData GatherData() const override;
    /// The server's address up to the engineering domain, or all of it.
    std::string GetServerUrl() const;

private:
    std::string LastServerTimestamp() const;

    /// The in-house engineering domain, which the report leaves out of the server's address.
    std::string c_serverDomain = ".eng.corvane.example";

    Ref<IPlayerManager> m_playerManager;
    Ref<IUIManager> m_uiManager;
    Ref<EndpointURL> m_endpointUrl;
    Ref<ISceneManager> m_sceneManager;
    Ref<ILocationProvider> m_locationProvider;
    Ref<IRPCManager> m_rpcManager;
    Ref<BuildNumber> m_buildNumber;
};

/// Files a tester's report in the issue tracker: keeps the last console messages, captures the screen when a session
/// opens, and sends the issue and then its screenshot. The tracker's addresses and account are host settings.
class BugReporterManager final : public Component,
                                 public IBugReporterManager,
                                 public ISignalListener<BugReporterInterfaceDidDismissSignal>,
                                 public ISignalListener<BugReporterDidSubmitSignal> {
public:
    /// Host settings: the address that creates issues; the attachments' address, whose "{0}" is the issue key; the
    /// account's e-mail address and its API token.
    static constexpr std::string_view ISSUE_URL_SETTING = "bugReporter.issueUrl";
    static constexpr std::string_view ATTACHMENT_URL_SETTING = "bugReporter.attachmentUrl";
    static constexpr std::string_view ACCOUNT_SETTING = "bugReporter.account";
    static constexpr std::string_view TOKEN_SETTING = "bugReporter.token";

    static void Describe(TypeBuilder<BugReporterManager>& type);

    bool IsReporting() const { return m_isReporting; }
    /// Opens a session: the screen is captured at the end of this frame, and the form shows in the next.
    void TriggerBugReporter() override;
    void StopReporting();
    void OnLogMessageReceived(std::string_view condition, std::string_view stackTrace, BugReporterLogType type);

    /// The text forms of the stored messages, oldest first.
    std::vector<std::string> ConsoleLogs() const;
    /// The session's capture, if it is taken.
    const Ref<Texture>& CapturedScreenshot() const { return m_capturedScreenshot; }

    void OnSignalFired(const BugReporterInterfaceDidDismissSignal& signal) override;
    void OnSignalFired(const BugReporterDidSubmitSignal& signal) override;

private:
    void OnAwake() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    Routine CaptureScreenshot();
    Routine SendReport(BugReporterInformationData data);
    /// Gives the new issue's key, or none after it has told the screen why not.
    Task<std::optional<std::string>> UploadIssue(const BugReporterInformationData& data);
    /// Gives the error, or none once the picture is attached.
    Task<std::optional<std::string>> UploadToJira(Bytes pngImage, std::string filename, std::string issueId);
    void ReleaseScreenshot();
    void Finish(BugReporterSendResult result, std::string message, bool issueFiled = false);

    bool m_isReporting = false;
    Ref<SceneObject> m_debugTrigger;
    int m_consoleLogsLimit = 25;
    int64_t m_jiraProjectId = 10100;
    std::string m_jiraTrimmedLogsMessage = std::string(BugReportBody::TRIMMED_LOGS_MESSAGE);
    int m_jiraMaxDescription = static_cast<int>(BugReportBody::MAX_DESCRIPTION);

    std::string m_reportEndpointUrl;
    std::string m_screenshotEndpointUrl;
    std::string m_jiraAuthString;

    std::optional<BugReporterInformationData> m_gatheredData;
    Ref<Texture> m_capturedScreenshot;
    bool m_isCapturing = false;
    bool m_isSending = false;
    /// The issue that this session filed, while its screenshot is still to be attached: a new try attaches it
    /// instead of filing the issue again.
    std::optional<std::string> m_filedIssueKey;

    // Messages may be written on any thread.
    mutable std::mutex m_logsMutex;
    std::vector<BugReporterConsoleLog> m_consoleLogs;
    std::unique_ptr<LogSink> m_logSink;

    Ref<IBugReporterInformationGatherer> m_informationGatherer;
    Ref<SignalBus> m_signalBus;
};

/// Binds the reporter, for the screens that open it, and its gatherer, and declares its signals.
class BugReporterSystemInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<BugReporterSystemInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    Ref<BugReporterManager> m_bugReporterManager;
};

} // namespace Tavro
