/*
 * Stores the AR moment templates by their text id, turning each protocol message into the client's
 * own template record.
 */
#pragma once

#include "ar/api/moments/IClientArMomentTemplates.h"
#include "protocol/settings/ClientGameMasterTemplates.h"

namespace Tavro {

/// The AR moments, as the template service fills them.
class ClientArMomentTemplates final : public IClientArMomentTemplates {
public:
    const OrderedMap<std::string, ClientArMomentTemplate>& Templates() const override { return m_templates; }

    /// Throws ArgumentError when the id names no moment.
    void AddOrUpdateTemplate(const std::string& templateId, const Protos::Settings::ClientArMomentTemplateProto& proto)
    {
        // Checked before the map is touched, so an unknown id throws and leaves the stored
        // templates as they were.
        const auto moment = ParseEnum<Protos::ArMoment::ArMoment>(templateId);
        if (!moment)
            throw ArgumentError("Could not find a matching ArMoment value from string: {}.", templateId);
        // Replaces the whole record: adding an id again keeps nothing of the earlier template, and
        // a field left at its default in the new message overwrites the old value.
        m_templates[templateId] = {
            .TemplateId = *moment,
            .Enabled = proto.Enabled,
            .SceneName = proto.SceneName,
            .AssetBundleName = proto.AssetBundleName,
            .CameraPrefab = proto.CameraPrefab,
            .CameraPrefabFallback = proto.CameraPrefabFallback,
            .SetupPrefab = proto.SetupPrefab,
            .SetupPrefabFallback = proto.SetupPrefabFallback,
            .ArExperiencePrefab = proto.ArExperiencePrefab,
        };
    }

private:
    OrderedMap<std::string, ClientArMomentTemplate> m_templates;
};

} // namespace Tavro
