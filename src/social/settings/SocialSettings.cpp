/*
 * Hands out the codename rules as one value and lets a settings signal change their maximum
 * length.
 */
#include "social/settings/SocialSettings.h"

#include "engine/reflect/TypeBuilder.h"
#include "signals/SettingsSignals.h"
#include "social/api/settings/IGlobalSocialSettings.h"

namespace Tavro {

void SocialSettings::Describe(TypeBuilder<SocialSettings>& type)
{
    type.Field<&SocialSettings::m_friendsListCacheInterval>()
        .Field<&SocialSettings::m_codenameMaxLength>()
        .Field<&SocialSettings::m_codenameContentType>()
        .Field<&SocialSettings::m_descriptionStringID>()
        .Field<&SocialSettings::m_codenamePrefix1>()
        .Field<&SocialSettings::m_codenamePrefix2>();
}

CodenameOptions SocialSettings::CodenameOptions() const
{
    // The values are matched by position. The last three are all strings, so swapping two of them
    // would still compile.
    return {m_codenameMaxLength, m_codenameContentType, m_descriptionStringID, m_codenamePrefix1, m_codenamePrefix2};
}

void SocialSettings::OnSignalFired(const GlobalSocialSettingsDidUpdateSignal& signal)
{
    // Missing settings or a length of 0 keep the current limit; a length of 20 replaces 15.
    if (signal.Settings && signal.Settings->CodenameMaxLength() > 0)
        m_codenameMaxLength = signal.Settings->CodenameMaxLength();
}

} // namespace Tavro
