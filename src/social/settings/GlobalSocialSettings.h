#pragma once

#include "protocol/Protos.h"
#include "protocol/settings/GlobalSettings.h"
#include "social/api/settings/IGlobalSocialSettings.h"

namespace Tavro {

/// The section as the settings service fills it.
class GlobalSocialSettings final : public IGlobalSocialSettings {
public:
    Duration MinPlayerStatusRefreshPeriod() const override { return m_minPlayerStatusRefreshPeriod; }
    int32_t CodenameMaxLength() const override { return m_codenameMaxLength; }
    void SetMinPlayerStatusRefreshPeriod(Duration period) { m_minPlayerStatusRefreshPeriod = period; }
    void SetCodenameMaxLength(int32_t length) { m_codenameMaxLength = length; }

    /// What the settings service does with each reply that carries the section.
    void Update(const Protos::Settings::SocialGlobalSettingsProto& proto)
    {
        SetMinPlayerStatusRefreshPeriod(Duration::FromMilliseconds(proto.MinRefreshPlayerStatusPeriodMs));
        SetCodenameMaxLength(proto.CodenameMaxLength);
    }

private:
    Duration m_minPlayerStatusRefreshPeriod;
    int32_t m_codenameMaxLength = 0;
};

} // namespace Tavro
