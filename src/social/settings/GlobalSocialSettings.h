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
        SetMinPlayerStatusRefreshPeriod(PeriodOf(proto.MinRefreshPlayerStatusPeriodMs));
        SetCodenameMaxLength(proto.CodenameMaxLength);
    }

private:
    /// Any count of milliseconds travels; one longer than the longest span waits as long as the longest span.
    static Duration PeriodOf(uint64_t milliseconds)
    {
        constexpr auto LONGEST = static_cast<uint64_t>(Duration::Max().Ticks() / Duration::TICKS_PER_MILLISECOND);
        return milliseconds > LONGEST
                   ? Duration::Max()
                   : Duration::FromTicks(static_cast<int64_t>(milliseconds) * Duration::TICKS_PER_MILLISECOND);
    }

    Duration m_minPlayerStatusRefreshPeriod;
    int32_t m_codenameMaxLength = 0;
};

} // namespace Tavro
