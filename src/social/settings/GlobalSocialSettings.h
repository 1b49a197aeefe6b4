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

    void Update(const Protos::Settings::SocialGlobalSettingsProto& proto)
    {
        m_minPlayerStatusRefreshPeriod = Duration::FromMilliseconds(proto.MinRefreshPlayerStatusPeriodMs);
        m_codenameMaxLength = proto.CodenameMaxLength;
    }

private:
    Duration m_minPlayerStatusRefreshPeriod;
    int32_t m_codenameMaxLength = 0;
};

} // namespace Tavro
