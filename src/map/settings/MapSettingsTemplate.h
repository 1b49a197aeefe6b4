/*
 * Keeps one duration, read from the template message's milliseconds, for callers of
 * IMapSettingsTemplate.
 */
#pragma once

#include "map/api/settings/IMapSettingsTemplate.h"
#include "protocol/Protos.h"
#include "protocol/settings/ClientGameMasterTemplates.h"

namespace Tavro {

/// The map template, as the template service fills it.
class MapSettingsTemplate final : public IMapSettingsTemplate {
public:
    Duration RecentSocialActivityDuration() const override { return m_recentSocialActivityDuration; }

    // Each call replaces the stored value; before the first one the getter returns a
    // default-constructed Duration.
    void Set(const Protos::Settings::ClientMapSettingsTemplateProto& proto)
    {
        m_recentSocialActivityDuration = Duration::FromMilliseconds(proto.LastSocialActivityRecentDurationMs);
    }

private:
    Duration m_recentSocialActivityDuration;
};

} // namespace Tavro
