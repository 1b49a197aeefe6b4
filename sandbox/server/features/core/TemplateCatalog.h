#pragma once

#include "engine/base/OrderedMap.h"
#include "protocol/Protos.h"
#include "protocol/platform/GameMasterRpc.h"
#include "protocol/settings/ClientGameMasterTemplates.h"

namespace Sandbox {

/// The game-master templates that the server hands out, page by page: `server.State<TemplateCatalog>()`.
/// Each feature adds its own when it is installed. Every change starts a new batch.
class TemplateCatalog {
public:
    using Template = Protos::Settings::ClientCorvaneGameMasterTemplateProto;
    using Request = Veltrix::Platform::GameMaster::DownloadGmTemplatesRequestProto;
    using Response = Veltrix::Platform::GameMaster::DownloadGmTemplatesResponseProto;

    /// `Set("TELEMETRY", &Template::SetTelemetryTemplate, {.HeartbeatMs = 60'000})`
    template <class Payload>
    void Set(const std::string& id, void (Template::*kind)(Payload), std::type_identity_t<Payload> payload)
    {
        Template message;
        (message.*kind)(std::move(payload));
        SetEncoded(id, message.ToBytes());
    }

    void SetEncoded(const std::string& id, Bytes data);
    void Delete(const std::string& id);
    /// Throws KeyNotFoundError.
    Template Get(const std::string& id) const { return Template::Parse(m_templates.at(id)); }
    std::optional<Template> TryGet(const std::string& id) const
    {
        const auto found = m_templates.find(id);
        return found != m_templates.end() ? std::optional(Template::Parse(found->second)) : std::nullopt;
    }
    size_t Count() const { return m_templates.size(); }
    uint64_t BatchId() const { return m_batchId; }

    Response Page(const Request& request) const;

    size_t pageSize = 25;
    std::vector<int32_t> experimentIds;

private:
    OrderedMap<std::string, Bytes> m_templates;
    std::vector<std::string> m_deleted;
    uint64_t m_batchId = 1;
};

} // namespace Sandbox
