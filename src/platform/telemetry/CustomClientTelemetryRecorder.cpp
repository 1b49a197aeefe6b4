/*
 * Records game events and forwards the approved parts of them to the player-messaging service.
 * RecordEvent looks the event's type name up in two lists loaded at construction, sends the
 * matching properties as one event and the matching attributes one by one, then passes the whole
 * message to the base recorder. Changes of settings arrive through the downloader's listener list
 * and may switch the messaging user.
 */
#include "platform/telemetry/CustomClientTelemetryRecorder.h"

#include "platform/accounts/auth/IAuthService.h"
#include "platform/telemetry/ClientTelemetrySettingsDownloader.h"
#include "platform/telemetry/IPandexSender.h"
#include "platform/telemetry/ProtobufUtil.h"
#include "platform/telemetry/TelemetryUploader.h"
#include "protocol/platform/ClientTelemetrySettings.h"

namespace Veltrix::Platform::Analytics::Telemetry {

namespace Downloader = ClientTelemetrySettingsDownloader;

namespace {

/// The approved pairs of one path whose values are worth sending.
std::vector<std::pair<std::string, PandexValue>> ApprovedPairs(Protocol::MessageView value,
                                                               const std::vector<std::string>& path)
{
    auto pairs = ProtobufUtil::ParseProperties(value, path, 0);
    // The text form serves only for this test; the pairs that remain keep their typed values.
    std::erase_if(pairs, [](const auto& pair) {
        const std::string text = ProtobufUtil::ToText(pair.second);
        return ProtobufUtil::IsNullOrDefaultStringValue(&text);
    });
    return pairs;
}

} // namespace

CustomClientTelemetryRecorder::CustomClientTelemetryRecorder(
    const Protocol::MessageType& wrapperType, Ref<Quarnix::IRpcManager> rpcManager, Ref<Auth::IAuthService> authService,
    IPandexFileLoader& pandexFileLoader, Ref<TelemetryUploader> uploader, TelemetryScopeId scopeId,
    std::shared_ptr<IPandexSender> pandexSender, const std::string& pandexValidationFilePath)
    : BaseTelemetryRecorder(wrapperType, std::move(rpcManager), std::move(authService),
                            InternalLogHandler(LogOptions::GameTelemetry), std::move(uploader), scopeId)
    , m_pandexSender(std::move(pandexSender))
{
    // Downloader::Initialize drops every listener, so a recorder built before that call would not
    // hear of later settings.
    Downloader::AddSettingsUpdated({this, &CustomClientTelemetryRecorder::OnTelemetrySettingsUpdated});
    // A malformed list does not stop construction. A list that was not loaded stays absent, which
    // turns its kind of forwarding off while ordinary recording goes on.
    try {
        if (!pandexValidationFilePath.empty()) {
            m_pandexApprovedEvents = pandexFileLoader.LoadPandexApprovedEvents(pandexValidationFilePath);
            m_pandexApprovedAttributes = pandexFileLoader.LoadPandexApprovedAttributes(pandexValidationFilePath);
        }
        Uploader()->ConditionalFlush();
    } catch (const std::exception& error) {
        Logger().Error("Setting up Pandex approved events.", error.what());
    }
    Logger().Info("Initialized Game TelemetryRecorder");
}

CustomClientTelemetryRecorder::~CustomClientTelemetryRecorder()
{
    // The listener holds a bare pointer to this object, so it must be gone before the object is.
    // It is found by equality and has to name the same object and method as in the constructor.
    Downloader::RemoveSettingsUpdated({this, &CustomClientTelemetryRecorder::OnTelemetrySettingsUpdated});
}

// Evaluated anew for each event, since the connection and the server's switch can change at any
// time. An absent list and an empty one both mean off.
bool CustomClientTelemetryRecorder::IsPandexEnabled(const std::optional<PropertyPaths>& list) const
{
    const auto& auth = AuthService();
    return auth && !auth->IsMinor() && auth->IsConnected() && m_pandexSender && list && !list->empty()
           && !Downloader::DisablePandexSending();
}

bool CustomClientTelemetryRecorder::IsPandexEventsEnabled() const
{
    return IsPandexEnabled(m_pandexApprovedEvents);
}

bool CustomClientTelemetryRecorder::IsPandexAttributesEnabled() const
{
    return IsPandexEnabled(m_pandexApprovedAttributes);
}

void CustomClientTelemetryRecorder::RecordEvent(Protocol::MessageView value)
{
    if (!CanRecord(value.Type()) || !IsEnabled()) {
        Logger().Info("RecordEvent - Disabled");
        return;
    }
    const std::string name(value.Type().Name);
    // Both calls are made before their results are combined; written inside the condition, an
    // approved event would short-circuit the attributes.
    const bool isEventApproved = SendApprovedEvent(value, name);
    const bool isAttributeApproved = SendApprovedAttributes(value, name);
    if (isEventApproved || isAttributeApproved)
        m_pandexLogger.Info("Event name Pandex approved: {0}", name);
    BaseTelemetryRecorder::RecordEvent(value);
}

bool CustomClientTelemetryRecorder::SendApprovedEvent(Protocol::MessageView value, const std::string& name)
{
    if (!IsPandexEventsEnabled())
        return false;
    const auto paths = m_pandexApprovedEvents->find(name);
    if (paths == m_pandexApprovedEvents->end())
        return false;
    PandexProperties properties;
    for (const auto& path : paths->second) {
        for (auto& [key, pairValue] : ApprovedPairs(value, path)) {
            // Overlapping paths name a field twice; its value is the same, so the first stands.
            if (!properties.contains(key))
                properties.emplace(std::move(key), std::move(pairValue));
        }
    }
    // An approved event whose values were all dropped is not sent, yet still returns true: the
    // result means listed, not delivered.
    if (!properties.empty())
        m_pandexSender->SendEvent(name, properties);
    return true;
}

bool CustomClientTelemetryRecorder::SendApprovedAttributes(Protocol::MessageView value, const std::string& name)
{
    if (!IsPandexAttributesEnabled())
        return false;
    const auto paths = m_pandexApprovedAttributes->find(name);
    if (paths == m_pandexApprovedAttributes->end())
        return false;
    for (const auto& path : paths->second) {
        // Each attribute carries the event name as a prefix: key "level" of event "Login" goes out
        // as "Login_level".
        for (const auto& [key, pairValue] : ApprovedPairs(value, path))
            m_pandexSender->SendAttribute(name + "_" + key, pairValue);
    }
    return true;
}

void CustomClientTelemetryRecorder::OnTelemetrySettingsUpdated(const ClientTelemetryClientSettingsProto& old,
                                                               const ClientTelemetryClientSettingsProto& updated)
{
    const std::string& id = updated.PlayerExternalPandexId;
    // An empty id leaves the current messaging user in place, and an unchanged one avoids a
    // needless switch when other settings change.
    if (!m_pandexSender || id == old.PlayerExternalPandexId || id.empty()) {
        m_pandexLogger.Info("Not calling switch user");
        return;
    }
    // The server signals an opt-out through the id itself, so "OPT_OUT" leads to SwitchUser(true,
    // "OPT_OUT").
    const bool optedOut = id == Downloader::OPT_OUT;
    m_pandexSender->SwitchUser(optedOut, id);
    m_pandexLogger.Info("Calling switch user with pandexId {0}. User opted out: {1}", id, optedOut ? "True" : "False");
}

} // namespace Veltrix::Platform::Analytics::Telemetry
