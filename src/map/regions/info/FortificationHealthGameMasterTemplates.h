/*
 * Holds the fortification health numbers that FortificationDetails reads afresh at each
 * prediction, so a new template takes effect at the next one.
 */
#pragma once

#include "map/api/regions/info/IFortificationHealthGameMasterTemplates.h"
#include "protocol/Protos.h"
#include "protocol/settings/ClientGameMasterTemplates.h"

namespace Tavro {

/// The fortification template, as the template service fills it.
class FortificationHealthGameMasterTemplates final : public IFortificationHealthGameMasterTemplates {
public:
    const FortificationHealthData& HealthData() const override { return m_healthData; }

    void SetHealth(const Protos::Settings::FortificationHealthTemplateProto& proto)
    {
        // Replaces all three values together, turning the decay time from a millisecond count into
        // a Duration.
        m_healthData = {proto.HealthPerLevel, Duration::FromMilliseconds(proto.HealthDecayMs), proto.HealthDecayAmount};
    }

private:
    FortificationHealthData m_healthData;
};

} // namespace Tavro
