/*
 * Serves the authored companion settings, adding a by-name lookup for filters and a nickname limit
 * that a signal can change at run time. The filter cache is built after the fields are filled, and
 * the lookup reads only that cache.
 */
#include "companions/TinkrelSettings.h"

#include "companions/api/IGlobalTinkrelSettings.h"
#include "companions/api/TinkrelTypes.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/ui/MenuIcon.h"

namespace Tavro {

void TinkrelFilter::Describe(TypeBuilder<TinkrelFilter>& type)
{
    type.Field<&TinkrelFilter::Mode>().Field<&TinkrelFilter::DisplayName>().Field<&TinkrelFilter::EmptyName>();
}

void TinkrelSettings::Describe(TypeBuilder<TinkrelSettings>& type)
{
    // CacheFilters is hooked in after injection because it copies from m_filters; run on an empty
    // list it would leave the name lookup with nothing to find.
    type.Field<&TinkrelSettings::m_filters>()
        .Field<&TinkrelSettings::m_menuTabIcons>()
        .Field<&TinkrelSettings::m_nicknameMaxLength>()
        .Field<&TinkrelSettings::m_nicknameContentType>()
        .Field<&TinkrelSettings::m_nicknameDescriptionStringID>()
        .Field<&TinkrelSettings::m_defaultPortraitImage>(Optional)
        .AfterInject(&TinkrelSettings::CacheFilters);
}

TinkrelNicknameOptions TinkrelSettings::NicknameOptions() const
{
    return {m_nicknameMaxLength, m_nicknameContentType, m_nicknameDescriptionStringID};
}

TinkrelFilter TinkrelSettings::GetFilterByName(const std::string& displayName) const
{
    const TinkrelFilter* filter = m_cachedFilters.TryGet(displayName);
    return filter ? *filter : TinkrelFilter{};
}

void TinkrelSettings::OnSignalFired(const GlobalTinkrelSettingsDidUpdateSignal& signal)
{
    // A limit of 20 replaces the current one; 0, a negative number or absent settings leave it
    // alone.
    if (signal.Settings && signal.Settings->NicknameMaxLength() > 0)
        m_nicknameMaxLength = signal.Settings->NicknameMaxLength();
}

void TinkrelSettings::CacheFilters()
{
    for (const TinkrelFilter& filter : m_filters)
        m_cachedFilters.insert_or_assign(filter.DisplayName, filter);
}

} // namespace Tavro
