/*
 * Exposes raid settings through an interface by reading one stored proto, which Set replaces as a
 * whole.
 */
#pragma once

#include "protocol/Protos.h"
#include "protocol/settings/ClientGameMasterTemplates.h"
#include "raid/api/templates/IRaidSettingsTemplate.h"

namespace Tavro {

/// The rules of raids, as the template service fills them.
class RaidSettingsTemplate final : public IRaidSettingsTemplate {
public:
    // Returned exactly as the proto holds it, with no scaling or range check.
    float AutoReviveHealthPercentage() const override { return m_proto.AutoRevivePercentage; }
    // Converted from seconds on each call, so a later Set takes effect at once.
    Duration PickMoveDuration() const override { return Duration::FromSeconds(m_proto.PickMoveDurationSeconds); }

    void Set(const Protos::Settings::ClientRaidSettingsTemplateProto& proto) { m_proto = proto; }

private:
    Protos::Settings::ClientRaidSettingsTemplateProto m_proto;
};

} // namespace Tavro
