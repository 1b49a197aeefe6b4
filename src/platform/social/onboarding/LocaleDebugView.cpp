/*
 * Fills the labels of a debug screen once, when the component starts. Five of them show the
 * device's culture straight from SystemInfo; the other four show what the localization manager's
 * locale service makes of the device, so the two views can be compared side by side.
 */
#include "platform/social/onboarding/LocaleDebugView.h"

#include "engine/ports/SystemInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "platform/social/core/ServiceLocator.h"
#include "platform/social/onboarding/LocalizationManager.h"
#include "ui/kit/UITextView.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace Veltrix::Platform::CrossGameSocial::Internal {

void LocaleDebugView::Describe(TypeBuilder<LocaleDebugView>& type)
{
    type.Field<&LocaleDebugView::m_currentCulture>()
        .Field<&LocaleDebugView::m_currentUiCulture>()
        .Field<&LocaleDebugView::m_currentThreadCulture>()
        .Field<&LocaleDebugView::m_currentThreadUiCulture>()
        .Field<&LocaleDebugView::m_installedCulture>()
        .Field<&LocaleDebugView::m_languageText>()
        .Field<&LocaleDebugView::m_localeCultureInfo>()
        .Field<&LocaleDebugView::m_timeZone>()
        .Field<&LocaleDebugView::m_countryCode>()
        .Field<&LocaleDebugView::m_localizationManager>();
}

std::string LocaleDebugView::EnglishName(const std::string& culture)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(culture, status);
    // A tag that ICU rejects is shown as it came, so the label still tells what the device
    // reported.
    if (U_FAILURE(status))
        return culture;
    icu::UnicodeString name;
    locale.getDisplayName(icu::Locale::getEnglish(), name);
    std::string text;
    // toUTF8String appends to text and returns a reference to it; the return by value copies that
    // out before text is destroyed.
    return name.toUTF8String(text);
}

void LocaleDebugView::OnStart()
{
    // A locator of its own, with no device manager: the locale then reports the country "US" and no time zone.
    m_localizationManager->Initialize(ServiceLocator());
    const SystemInfo& system = SystemInfo::Current();
    // The process, its threads and the installation share the device's one culture here.
    const std::string deviceCulture = EnglishName(system.language + "-" + system.country);
    for (const auto& label :
         {m_currentCulture, m_currentUiCulture, m_currentThreadCulture, m_currentThreadUiCulture, m_installedCulture})
        label->SetText(deviceCulture);
    // Must follow the Initialize call above, which creates the service; until then the manager
    // holds none.
    const Ref<ILocaleService> locale = m_localizationManager->LocaleService();
    m_languageText->SetText(EnumName(locale->Language()));
    // This can differ from the five labels: a device set to es-MX shows "Spanish (Mexico)" there
    // and "Spanish (Spain)" here, as the locale writes numbers for "es" in es-ES.
    if (const std::string culture = locale->CurrentCultureInfo(); !culture.empty())
        m_localeCultureInfo->SetText(EnglishName(culture));
    // An empty value leaves the label with the text it already has.
    if (const std::string timeZone = locale->Timezone(); !timeZone.empty())
        m_timeZone->SetText(timeZone);
    if (const std::string country = locale->CountryCode(); !country.empty())
        m_countryCode->SetText(country);
}

} // namespace Veltrix::Platform::CrossGameSocial::Internal
