/*
 * Declares a recorder that sits between the game and BaseTelemetryRecorder, adding a filtered copy
 * of each event for the messaging service. The approved lists are read once, in the constructor,
 * while the remaining conditions are checked on every event.
 */
#pragma once

#include "platform/telemetry/BaseTelemetryRecorder.h"
#include "platform/telemetry/PandexFileLoader.h"

#include <memory>

namespace Veltrix::Platform::Analytics::Telemetry {

class IPandexSender;
struct ClientTelemetryClientSettingsProto;

/// The game's recorder: besides recording, it hands approved events and attributes to the player-messaging
/// service, and switches the messaging user when the server names a new one.
class CustomClientTelemetryRecorder final : public BaseTelemetryRecorder {
public:
    // The file loader is used only during construction and is not kept. A null sender or an empty
    // file path turns the forwarding off.
    CustomClientTelemetryRecorder(const Protocol::MessageType& wrapperType, Ref<Quarnix::IRpcManager> rpcManager,
                                  Ref<Auth::IAuthService> authService, IPandexFileLoader& pandexFileLoader,
                                  Ref<TelemetryUploader> uploader, TelemetryScopeId scopeId,
                                  std::shared_ptr<IPandexSender> pandexSender,
                                  const std::string& pandexValidationFilePath);
    ~CustomClientTelemetryRecorder() override;

    void RecordEvent(Protocol::MessageView value) override;

    bool IsPandexEventsEnabled() const;
    bool IsPandexAttributesEnabled() const;
    const std::optional<PropertyPaths>& PandexApprovedEvents() const { return m_pandexApprovedEvents; }
    const std::optional<PropertyPaths>& PandexApprovedAttributes() const { return m_pandexApprovedAttributes; }

    // Called by the settings downloader after the new settings are in force.
    void OnTelemetrySettingsUpdated(const ClientTelemetryClientSettingsProto& old,
                                    const ClientTelemetryClientSettingsProto& updated);

private:
    bool IsPandexEnabled(const std::optional<PropertyPaths>& list) const;
    /// True when the event is on the list.
    bool SendApprovedEvent(Protocol::MessageView value, const std::string& name);
    // True when the type is listed, even if no attribute had a value worth sending.
    bool SendApprovedAttributes(Protocol::MessageView value, const std::string& name);

    // Keyed by event type name; absent until a file has been loaded.
    std::optional<PropertyPaths> m_pandexApprovedEvents;
    std::optional<PropertyPaths> m_pandexApprovedAttributes;
    // May be null, so it is tested before each use.
    std::shared_ptr<IPandexSender> m_pandexSender;
    InternalLogHandler m_pandexLogger{LogOptions::Pandex | LogOptions::GameTelemetry};
};

} // namespace Veltrix::Platform::Analytics::Telemetry
