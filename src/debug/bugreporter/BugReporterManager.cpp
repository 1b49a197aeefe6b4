/*
 * Runs a tester's bug report from the trigger to the issue tracker. A log observer fills a bounded
 * list of console messages while the component is enabled, whether or not a session is open.
 * TriggerBugReporter opens a session, the next late update starts the screen capture, and the
 * submit signal turns options, gathered facts, logs and picture into one data object for
 * SendReport. That routine files the issue first, since the attachment's address needs the issue's
 * key, and answers the form by signal. StopReporting ends the session and drops its facts, key and
 * picture.
 */
#include "debug/bugreporter/BugReporterManager.h"

#include "account/api/player/IPlayerManager.h"
#include "core/api/location/ILocationProvider.h"
#include "core/api/rpc/IRPCManager.h"
#include "core/api/rpc/ServerTime.h"
#include "core/api/scenes/ISceneManager.h"
#include "core/options/BuildNumber.h"
#include "core/rpc/EndpointURL.h"
#include "engine/base/Encoding.h"
#include "engine/base/Enum.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/graphics/Png.h"
#include "engine/graphics/Texture.h"
#include "engine/input/Screen.h"
#include "engine/ports/HostSettings.h"
#include "engine/ports/SystemInfo.h"
#include "engine/ports/Web.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"
#include "signals/SignalBus.h"
#include "signals/SignalBusInstaller.h"
#include "ui/api/screens/IUIManager.h"
#include "ui/screens/UIViewController.h"

#include <fmt/format.h>

namespace Tavro {

namespace {

using Self = BugReporterManager;

constexpr std::string_view SCREENSHOT_NAME = "screenshot";
constexpr std::string_view NOT_CONFIGURED = "The bug tracker is not configured";
constexpr std::string_view NO_ISSUE_KEY = "The tracker's reply names no issue";

std::string CurrentCulture()
{
    return SystemInfo::Current().CultureName();
}

/// The text in ISO-8859-1; what it cannot hold becomes "?".
Bytes Latin1(std::string_view text)
{
    // Only two-byte sequences led by 0xc2 or 0xc3 encode U+0080 to U+00FF, so only those fit into
    // one byte. For "é", bytes c3 a9: the lead's low two bits give 0xc0, the second byte's low six
    // bits give 0x29, and together they make 0xe9.
    Bytes bytes;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<uint8_t>(text[i]);
        if (lead < 0x80) {
            bytes.push_back(lead);
            ++i;
        } else if ((lead == 0xc2 || lead == 0xc3) && i + 1 < text.size()) {
            bytes.push_back(static_cast<uint8_t>(((lead & 0x03) << 6) | (text[i + 1] & 0x3f)));
            i += 2;
        } else {
            bytes.push_back('?');
            // Skips the continuation bytes, so that a longer character gives a single "?": the
            // euro sign, e2 82 ac, becomes one mark and not three.
            for (++i; i < text.size() && (static_cast<uint8_t>(text[i]) & 0xc0) == 0x80; ++i) {}
        }
    }
    return bytes;
}

// Info shares the exit for plain messages. No level maps to Assert, so messages that come through
// the sink are not shown as such.
BugReporterLogType LogTypeOf(LogLevel level)
{
    switch (level) {
    case LogLevel::Warning:
        return BugReporterLogType::Warning;
    case LogLevel::Error:
        return BugReporterLogType::Error;
    case LogLevel::Exception:
        return BugReporterLogType::Exception;
    case LogLevel::Info:
        break;
    }
    return BugReporterLogType::Log;
}

std::string ErrorOf(const WebResponse& response)
{
    // The response's own error text goes first; the status number stands in when that text is
    // empty, so the tester does not get a blank reason.
    return response.error.empty() ? fmt::format("HTTP status {}", response.status) : response.error;
}

} // namespace

// The facts.

void BugReporterInformationGatherer::Describe(TypeBuilder<BugReporterInformationGatherer>& type)
{
    using Gatherer = BugReporterInformationGatherer;
    type.Field<&Gatherer::c_serverDomain>(Optional)
        .Inject(&Gatherer::m_playerManager)
        .Inject(&Gatherer::m_uiManager)
        .Inject(&Gatherer::m_endpointUrl)
        .Inject(&Gatherer::m_sceneManager)
        .Inject(&Gatherer::m_locationProvider, Optional)
        .Inject(&Gatherer::m_rpcManager)
        .Inject(&Gatherer::m_buildNumber);
}

std::string BugReporterInformationGatherer::GetServerUrl() const
{
    const std::string& url = m_endpointUrl->URL();
    // Cuts at the domain's first occurrence, which also drops what follows it, such as a port or
    // path. When the domain is absent, find gives npos and substr keeps the whole address.
    return url.substr(0, url.find(c_serverDomain));
}

std::string BugReporterInformationGatherer::LastServerTimestamp() const
{
    const std::optional<DateTime> last = m_rpcManager->LastServerResponseTime();
    if (!last) {
        LogWarning("[InvalidOperation] Bug reporter requests Last Server Timestamp but the value is null");
        return std::string(NO_REPLY_TIMESTAMP);
    }
    return last->ToString("T", CurrentCulture());
}

// Builds the part of a report that does not depend on the form. Title, description, screenshot and
// logs stay empty here and are set by the submit handler. The scene, the view controller and the
// location may each be missing, and each has a fallback.
BugReporterInformationData BugReporterInformationGatherer::GatherData() const
{
    const SystemInfo& info = SystemInfo::Current();
    const std::string culture = CurrentCulture();
    // The report's timestamp is UTC, while stored console messages carry local time, so the two
    // can differ by the device's offset from UTC.
    const DateTime now = ServerTime::UTCNow();
    const std::shared_ptr<Scene> scene = m_sceneManager->CurrentMainScene();
    const Ref<UIViewController> current = m_uiManager->CurrentViewController();
    BugReporterInformationData data{
        .Codename = m_playerManager->Codename(),
        .ServerUrl = GetServerUrl(),
        .BuildInfo = Text::Parse<int32_t>(m_buildNumber->Value()).value_or(0),
        .DeviceInfo = fmt::format("{} {}", info.deviceModel, info.operatingSystem),
        .CurrentScene = scene ? fmt::format("[{}] {}", EnumName(scene->ID), scene->Path) : std::string("[None] "),
        .CurrentTimestamp = fmt::format("{} {}", now.ToString("T", culture), now.ToString("D", culture)),
        .LastServerTimestamp = LastServerTimestamp(),
        .CurrentViewController = current ? TypeOf(*current).FullName() : std::string(NO_VIEW_CONTROLLER),
        .LatLng = m_locationProvider ? m_locationProvider->Location() : std::nullopt,
        .BatteryInfo = fmt::format("{} {}", EnumName(info.batteryStatus), info.batteryLevel),
    };
    return data;
}

// The manager.

void BugReporterManager::Describe(TypeBuilder<BugReporterManager>& type)
{
    type.Field<&Self::m_debugTrigger>(Optional)
        .Field<&Self::m_consoleLogsLimit>(Optional)
        .Field<&Self::m_jiraProjectId>(Optional)
        .Field<&Self::m_jiraTrimmedLogsMessage>(Optional)
        .Field<&Self::m_jiraMaxDescription>(Optional)
        .Inject(&Self::m_informationGatherer)
        .Inject(&Self::m_signalBus);
}

void BugReporterManager::OnAwake()
{
    if (m_debugTrigger)
        Destroy(m_debugTrigger);
}

// Reads the tracker's settings once; a later change to them is not seen. A missing setting becomes
// an empty string instead of failing here, and the two uploads check their address when they run,
// so a game without a tracker still starts.
void BugReporterManager::OnStart()
{
    m_reportEndpointUrl = HostSettings::Find(ISSUE_URL_SETTING).value_or("");
    m_screenshotEndpointUrl = HostSettings::Find(ATTACHMENT_URL_SETTING).value_or("");
    const std::string account = HostSettings::Find(ACCOUNT_SETTING).value_or("");
    const std::string token = HostSettings::Find(TOKEN_SETTING).value_or("");
    // HTTP Basic credentials are the account, a colon and the token in Base64. The text is turned
    // into ISO-8859-1 bytes first, so an accented letter goes out as one byte.
    m_jiraAuthString = "Basic " + Encoding::ToBase64(Latin1(account + ":" + token));
}

void BugReporterManager::OnEnable()
{
    // The sink hands over no stack trace, so messages stored by this way have an empty one. The
    // lambda holds a bare this, which is why OnDisable and OnDestroy both drop the sink; resetting
    // an empty pointer does nothing.
    m_logSink = std::make_unique<LogSink>(
        [this](LogLevel level, std::string_view message) { OnLogMessageReceived(message, {}, LogTypeOf(level)); },
        LogSink::Role::Observer);
}

void BugReporterManager::OnDisable()
{
    m_logSink.reset();
}

void BugReporterManager::OnDestroy()
{
    m_logSink.reset();
    ReleaseScreenshot();
}

void BugReporterManager::OnLogMessageReceived(std::string_view condition, std::string_view stackTrace,
                                              BugReporterLogType type)
{
    try {
        const std::scoped_lock lock(m_logsMutex);
        // Drops a message equal to the one stored last, so a line logged in each frame does not
        // push out the others. Only neighbours are compared: A, A, B, A is kept as A, B, A.
        if (!m_consoleLogs.empty() && Text::Trim(m_consoleLogs.back().Message) == condition)
            return;
        // A limit of zero or less turns storing off. It must be tested before the loop below,
        // where a limit of 0 would hold for any size and erase from an empty vector.
        if (m_consoleLogsLimit <= 0)
            return;
        // Makes room before adding: with 25 stored and a limit of 25, the oldest goes and the new
        // one brings the count back to 25.
        while (m_consoleLogs.size() >= static_cast<size_t>(m_consoleLogsLimit))
            m_consoleLogs.erase(m_consoleLogs.begin());
        m_consoleLogs.push_back({.Time = Time::LocalNow(),
                                 .Frame = static_cast<int32_t>(Time::FrameCount()),
                                 .LogType = type,
                                 .Message = std::string(condition),
                                 .StackTrace = std::string(stackTrace)});
    } catch (const std::exception&) {
        // A message that cannot be kept is let go: logging it would come back here.
    }
}

std::vector<std::string> BugReporterManager::ConsoleLogs() const
{
    const std::string culture = CurrentCulture();
    // OnLogMessageReceived takes this same mutex, which is not recursive, so nothing called under
    // the lock may come back to it on this thread.
    const std::scoped_lock lock(m_logsMutex);
    std::vector<std::string> logs;
    for (const BugReporterConsoleLog& log : m_consoleLogs)
        logs.push_back(log.ToString(culture));
    return logs;
}

void BugReporterManager::TriggerBugReporter()
{
    if (m_isReporting)
        return;
    // Set before the signal, so that listeners already find the session open. A second trigger
    // during the session is ignored, which keeps the gathered facts and the capture.
    m_isReporting = true;
    m_signalBus->Fire<BugReporterDidTriggerSignal>();
}

// Clearing the facts and the filed key makes the next session gather afresh and file an issue of
// its own. Calling it with no session open changes nothing.
void BugReporterManager::StopReporting()
{
    m_isReporting = false;
    m_gatheredData.reset();
    m_filedIssueKey.reset();
    ReleaseScreenshot();
}

void BugReporterManager::ReleaseScreenshot()
{
    if (m_capturedScreenshot)
        Assets::Release(*m_capturedScreenshot);
    m_capturedScreenshot = nullptr;
}

void BugReporterManager::OnLateUpdate()
{
    // Two conditions keep it to one capture per session: m_isCapturing covers the wait until the
    // frame's end, and the stored picture covers the time after that.
    if (m_isReporting && !m_capturedScreenshot && !m_isCapturing && GetSceneObject().IsActiveInHierarchy())
        StartRoutine(CaptureScreenshot());
}

Routine BugReporterManager::CaptureScreenshot()
{
    m_isCapturing = true;
    co_await EndOfFrame();
    m_isCapturing = false;
    // The session may have been dismissed during the wait. The capturing flag is already cleared
    // by then, so a later session can still start its own capture.
    if (!m_isReporting)
        co_return;
    ReleaseScreenshot();
    const Ref<Texture> capture = CreateAsset<Texture>();
    if (!Screen::Capture(*capture)) {
        // Without a picture of the screen the report goes without one.
        capture->Resize(Screen::Width(), Screen::Height());
    }
    capture->SetName("Bug report screenshot");
    m_capturedScreenshot = capture;
    // The texture is stored before it is announced. Listeners only borrow it: ReleaseScreenshot
    // frees it when the session ends.
    m_signalBus->Fire(BugReporterDidTakeScreenshotSignal{capture});
}

void BugReporterManager::OnSignalFired(const BugReporterInterfaceDidDismissSignal&)
{
    StopReporting();
}

void BugReporterManager::OnSignalFired(const BugReporterDidSubmitSignal& signal)
{
    if (!m_isReporting || m_isSending)
        return;
    // Gathered at the session's first submit and kept, so a retry reports the same scene, time and
    // location. The texts, the logs and the picture are taken anew from each submit.
    if (!m_gatheredData)
        m_gatheredData = m_informationGatherer->GatherData();
    BugReporterInformationData data = *m_gatheredData;
    data.Title = signal.Options.Title;
    data.Description = signal.Options.Description;
    if (signal.Options.CaptureConsoleLogs)
        data.ConsoleLogs = ConsoleLogs();
    // Encoded now, so that the picture outlives the session, which a successful send ends.
    if (signal.Options.CaptureScreenshot && m_capturedScreenshot)
        data.Screenshot = Png::Encode(*m_capturedScreenshot);
    StartRoutine(SendReport(std::move(data)));
}

// Takes the report by value, because the coroutine goes on after the signal handler has returned.
// UploadIssue's reference points into this coroutine's own copy, which lives through the wait.
Routine BugReporterManager::SendReport(BugReporterInformationData data)
{
    if (!GetSceneObject().IsActiveInHierarchy())
        co_return;
    m_isSending = true;
    // A key left by an earlier try means the issue exists and only its picture failed, so filing
    // is skipped and no second issue appears.
    std::optional<std::string> key = m_filedIssueKey;
    if (!key) {
        key = co_await UploadIssue(data);
        if (!key) {
            m_isSending = false;
            co_return;
        }
    }
    if (data.Screenshot) {
        // Kept before the upload starts, so that a failure leaves it for the next submit. If that
        // submit asks for no screenshot, the report simply finishes as sent.
        m_filedIssueKey = key;
        const std::optional<std::string> error =
            co_await UploadToJira(std::move(*data.Screenshot), std::string(SCREENSHOT_NAME), *key);
        if (error) {
            // The issue stands; a new try attaches the picture to it.
            Finish(BugReporterSendResult::Error,
                   fmt::format("{} was filed, but its screenshot was not attached: {}", *key, *error), true);
            co_return;
        }
    }
    Finish(BugReporterSendResult::Success, *key);
    StopReporting();
}

void BugReporterManager::Finish(BugReporterSendResult result, std::string message, bool issueFiled)
{
    // Cleared before the signal, so that a listener may submit again at once without being turned
    // away.
    m_isSending = false;
    m_signalBus->Fire(BugReporterDidSendSignal{result, std::move(message), issueFiled});
}

// Tells its own failures through Finish, so the caller just stops on an empty result. UploadToJira
// instead returns its error, because the caller has to add the key of the issue that was filed.
Task<std::optional<std::string>> BugReporterManager::UploadIssue(const BugReporterInformationData& data)
{
    if (m_reportEndpointUrl.empty()) {
        Finish(BugReporterSendResult::Error, std::string(NOT_CONFIGURED));
        co_return std::nullopt;
    }
    // The limit is raised to at least 1 before the cast: a setting of -5 would otherwise turn into
    // a huge size_t and lift the limit altogether.
    const std::string description = BugReportBody::Description(
        data, static_cast<size_t>(std::max(m_jiraMaxDescription, 1)), m_jiraTrimmedLogsMessage);
    const std::string body = BugReportBody::Issue(data, description, m_jiraProjectId);
    WebRequest request = WebRequest::Post(m_reportEndpointUrl, "application/json", ToBytes(body));
    request.headers.emplace_back("Authorization", m_jiraAuthString);
    request.headers.emplace_back("Accept", "application/json");
    const WebResponse response = co_await Web::Send(std::move(request));
    if (!response.IsSuccess()) {
        Finish(BugReporterSendResult::Error, ErrorOf(response));
        co_return std::nullopt;
    }
    // The key goes into an address that carries the account's credentials: only a well-formed one is taken.
    std::string key;
    // A reply that is not JSON, has no "key", or holds something other than a string there leaves
    // the key empty, and the check below turns all three into one error.
    try {
        const Json reply = Json::Parse(response.Text());
        if (const Json* found = reply.Find("key"); found && found->IsString())
            key = found->AsString();
    } catch (const FormatError&) {
    }
    if (!BugReportBody::IsIssueKey(key)) {
        Finish(BugReporterSendResult::Error, std::string(NO_ISSUE_KEY));
        co_return std::nullopt;
    }
    co_return key;
}

Task<std::optional<std::string>> BugReporterManager::UploadToJira(Bytes pngImage, std::string filename,
                                                                  std::string issueId)
{
    if (m_screenshotEndpointUrl.empty())
        co_return std::string(NOT_CONFIGURED);
    std::string url;
    try {
        // Puts the key into the address template, so "BUG-12" takes the place of "{0}". A
        // malformed template is reported like a missing one.
        url = Text::Format(m_screenshotEndpointUrl, issueId);
    } catch (const FormatError&) {
        co_return std::string(NOT_CONFIGURED);
    }
    const BugReportBody::Form form = BugReportBody::FilePart("file", filename, "image/png", pngImage);
    WebRequest request = WebRequest::Post(std::move(url), form.ContentType, form.Body);
    request.headers.emplace_back("Authorization", m_jiraAuthString);
    request.headers.emplace_back("Accept", "application/json");
    // Jira refuses attachment uploads without this header, as part of its check against cross-site
    // request forgery.
    request.headers.emplace_back("X-Atlassian-Token", "no-check");
    const WebResponse response = co_await Web::Send(std::move(request));
    if (!response.IsSuccess())
        co_return ErrorOf(response);
    co_return std::nullopt;
}

// The installer.

void BugReporterSystemInstaller::Describe(TypeBuilder<BugReporterSystemInstaller>& type)
{
    type.Field<&BugReporterSystemInstaller::m_bugReporterManager>();
}

// The manager is a scene component and is bound as the existing instance, under its class and its
// interface alike, so both lead to the same session state. The container creates the gatherer
// itself.
void BugReporterSystemInstaller::InstallBindings(Container& container)
{
    container.BindInstance(m_bugReporterManager).As<BugReporterManager, IBugReporterManager>();
    container.Bind<BugReporterInformationGatherer>().WithInterfaces().AsOwnClass().Eager();
    DeclareSignals<BugReporterDidTriggerSignal, BugReporterDidTakeScreenshotSignal,
                   BugReporterInterfaceDidDismissSignal, BugReporterDidSubmitSignal, BugReporterDidSendSignal>(
        container);
}

} // namespace Tavro
