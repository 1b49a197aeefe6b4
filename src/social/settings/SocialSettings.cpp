#include "social/settings/SocialSettings.h"

#include "engine/reflect/TypeBuilder.h"
#include "signals/SettingsSignals.h"
#include "social/settings/IGlobalSocialSettings.h"

namespace Tavro {

void SocialSettings::Describe(TypeBuilder<SocialSettings>& type)
{
    type.Field("m_friendsListCacheInterval", &SocialSettings::m_friendsListCacheInterval)
        .Field("m_codenameMaxLength", &SocialSettings::m_codenameMaxLength)
        .Field("m_codenameContentType", &SocialSettings::m_codenameContentType)
        .Field("m_descriptionStringID", &SocialSettings::m_descriptionStringID)
        .Field("m_codenamePrefix1", &SocialSettings::m_codenamePrefix1)
        .Field("m_codenamePrefix2", &SocialSettings::m_codenamePrefix2);
}

CodenameOptions SocialSettings::CodenameOptions() const
{
    return {m_codenameMaxLength, m_codenameContentType, m_descriptionStringID, m_codenamePrefix1, m_codenamePrefix2};
}

void SocialSettings::OnSignalFired(const GlobalSocialSettingsDidUpdateSignal& signal)
{
    if (signal.Settings && signal.Settings->CodenameMaxLength() > 0)
        m_codenameMaxLength = signal.Settings->CodenameMaxLength();
}

} // namespace Tavro
