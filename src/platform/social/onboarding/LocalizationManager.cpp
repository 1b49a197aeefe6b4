/*
 * Picks the language of the module's texts and the culture of its numbers.
 * LocalizationManager::Initialize creates the text table and the locale service, passes the
 * service a device manager if there is one, sets the table's language from its answers and then
 * releases whoever waits in WaitForInitialize. Before that, text lookups log an error and hand
 * back the key. The locale service works out its answers anew at each call, except for the number
 * culture, which stays as first chosen.
 */
#include "platform/social/onboarding/LocalizationManager.h"

#include "engine/ports/SystemInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "foundation/logging/Log.h"
#include "foundation/promises/PromiseUtil.h"
#include "platform/nativeutil/localization/LocalizerFromStreamingAssets.h"
#include "platform/plugin/IDeviceManager.h"
#include "platform/social/core/ServiceLocator.h"

namespace Veltrix::Platform::CrossGameSocial::Internal {

using namespace Promises;
using Localization::StreamingAssets::LocalizerFromStreamingAssets;
namespace Log = Debugging::Log;

namespace {

constexpr const char* NOT_INITIALIZED = "Localization manager needs to be initialized before localization.";

/// The culture of each language code that the module writes numbers for.
constexpr std::pair<std::string_view, const char*> CULTURES[] = {
    {"en", "en-US"}, {"th", "th-TH"}, {"ko", "ko-KR"}, {"zh", "zh-TW"}, {"es", "es-ES"},
    {"it", "it-IT"}, {"ru", "ru-RU"}, {"fr", "fr-FR"}, {"de", "de-DE"}, {"ja", "ja-JP"},
};

/// The device's user-interface culture.
std::string DeviceCulture()
{
    const SystemInfo& system = SystemInfo::Current();
    return system.language + "-" + system.country;
}

SystemLanguage DeviceLanguage()
{
    // A device code of no listed language gives Unknown here, and LanguageCode then answers "en".
    return SystemLanguageUtil::LanguageOfCode(SystemInfo::Current().language);
}

} // namespace

std::string LocaleServiceHelper::GetCurrentCultureInfo(const std::string& languageCode, const std::string& countryCode)
{
    if (m_cultureInfo)
        return *m_cultureInfo;
    std::string culture;
    for (const auto& [code, name] : CULTURES) {
        if (code == languageCode)
            culture = name;
    }
    // Portuguese is the one language whose country matters here, and it has no entry in the table;
    // outside Brazil it takes the device's culture.
    if (languageCode == "pt" && Text::EqualsIgnoreCase(countryCode, "BR"))
        culture = "pt-BR";
    // A language without an entry falls back to the device: "sv" on a device set to Swedish in
    // Sweden gives "sv-SE".
    m_cultureInfo = culture.empty() ? DeviceCulture() : culture;
    return *m_cultureInfo;
}

void LocaleService::Describe(TypeBuilder<LocaleService>&)
{
    RegisterType<LocaleService>(); // It has no fields that would do so.
}

SystemLanguage LocaleService::Language() const
{
    return DeviceLanguage();
}

std::string LocaleService::CountryCode() const
{
    return m_deviceManager ? m_deviceManager->CountryCode() : "US";
}

std::string LocaleService::Timezone() const
{
    return m_deviceManager ? m_deviceManager->Timezone() : "";
}

void DebugLocaleService::Describe(TypeBuilder<DebugLocaleService>& type)
{
    type.Field<&DebugLocaleService::debugLanguage>(Optional)
        .Field<&DebugLocaleService::debugCountryCode>(Optional)
        .Field<&DebugLocaleService::debugTimezone>(Optional);
}

SystemLanguage DebugLocaleService::Language() const
{
    // Unknown means "no override", so a scene cannot use it to simulate an unknown language on a
    // device whose language is known.
    return debugLanguage != SystemLanguage::Unknown ? debugLanguage : DeviceLanguage();
}

std::string DebugLocaleService::CountryCode() const
{
    if (!debugCountryCode.empty())
        return debugCountryCode;
    return m_deviceManager ? m_deviceManager->CountryCode() : "US";
}

std::string DebugLocaleService::Timezone() const
{
    if (!debugTimezone.empty())
        return debugTimezone;
    return m_deviceManager ? m_deviceManager->Timezone() : "";
}

void LocalizationManager::Describe(TypeBuilder<LocalizationManager>& type)
{
    type.Field<&LocalizationManager::m_localeServicePrefab>()
        .Field<&LocalizationManager::m_supportedLanguages>()
        .Field<&LocalizationManager::m_tableId>();
}

// Constructor and destructor are defined here because the header only forward-declares
// LocalizerFromStreamingAssets, and destroying a unique_ptr needs the complete type.
LocalizationManager::LocalizationManager() = default;
LocalizationManager::~LocalizationManager() = default;

std::vector<std::string> LocalizationManager::FormattedSupportedLanguages() const
{
    std::vector<std::string> languages;
    for (const std::string& language : m_supportedLanguages)
        languages.push_back(Text::ToLower(language));
    return languages;
}

void LocalizationManager::Initialize(const ServiceLocator& serviceLocator)
{
    // The localizer doubles as the mark of a finished or running Initialize, so a second call
    // changes nothing, even with another locator.
    if (m_localizer) {
        Log::Warn("Localization Manager already initialized");
        return;
    }
    m_localizer = std::make_unique<LocalizerFromStreamingAssets>(m_tableId, m_supportedLanguages);
    // WaitForInitialize takes the presence of this queue as the sign that Initialize was called.
    m_onInitializeCompleteActionQueue = std::make_unique<OnEventActionQueue>();
    const Ref<Internal::LocaleService> localeService = Instantiate(m_localeServicePrefab, GetTransform());
    m_localeService = localeService;
    // Without a device manager the service stays uninitialized and answers "US" and an empty time
    // zone; the language choice below still works.
    if (serviceLocator.HasInstance<Quarnix::IDeviceManager>())
        m_localeService->Initialize(serviceLocator.TryGet<Quarnix::IDeviceManager>());

    // SystemLanguage has a single Portuguese, so the Brazilian table has to be told apart by
    // country.
    const bool isBrazilian = m_localeService->LanguageCode() == "pt" && m_localeService->CountryCode() == "BR";
    const std::string name =
        Text::ToLower(isBrazilian ? std::string(BRAZILIAN_PORTUGUESE) : EnumName(m_localeService->Language()));
    const auto supported = FormattedSupportedLanguages();
    // Both sides are lower-case, so a table listed as "German" matches "german". A language that
    // is not listed gets English, and no check is made that English is listed itself.
    m_localizer->SetLanguage(std::ranges::find(supported, name) != supported.end() ? name : FALLBACK_LANGUAGE);
    // Comes last because waiting callers may look up texts as soon as they are released, and the
    // language must be set by then.
    m_onInitializeCompleteActionQueue->InvokeEvent();
}

Future<> LocalizationManager::WaitForInitialize()
{
    // Fails at once instead of waiting for an event that might never come.
    if (!m_onInitializeCompleteActionQueue)
        return PromiseUtil::GetFailedFuture(Error("Should not wait on initialize before calling initialize."));
    Future<> future;
    const auto promise = Promise<>::Create(future);
    // Once Initialize has returned, the event has fired and the future succeeds right away; the
    // queue serves calls made while Initialize is still running.
    if (m_onInitializeCompleteActionQueue->EventInvoked())
        promise.CompleteSucceeded();
    else
        m_onInitializeCompleteActionQueue->Add(Unowned([promise] { promise.CompleteSucceeded(); }));
    return future;
}

bool LocalizationManager::IsInitialized() const
{
    // Logging here gives every lookup made too early its own error line.
    if (!m_localizer)
        Log::Error(NOT_INITIALIZED);
    return static_cast<bool>(m_localizer);
}

std::string LocalizationManager::Localize(const std::string& key) const
{
    return IsInitialized() ? m_localizer->Localize(key) : key;
}

std::string LocalizationManager::LocalizeFormat(const std::string& key,
                                                const std::vector<Text::FormatArgument>& args) const
{
    return IsInitialized() ? m_localizer->LocalizeFormat(key, args) : key;
}

bool LocalizationManager::HasKey(const std::string& key) const
{
    // Before Initialize the answer is false for every key, so false does not prove that the table
    // lacks it.
    return IsInitialized() && m_localizer->HasKey(key);
}

std::string CultureInfoUtil::FormatBigInt(const std::string& culture, int32_t value)
{
    // The pattern groups by thousands and keeps at least one digit: 1234567 is "1,234,567" in
    // en-US and "1.234.567" in de-DE, and 0 is "0".
    return Text::FormatIn(culture, "{0:#,##0}", value);
}

std::string CultureInfoUtil::FormatBigLong(const std::string& culture, int64_t value)
{
    return Text::FormatIn(culture, "{0:#,##0}", value);
}

std::string CultureInfoUtil::FormatBigDouble(const std::string& culture, double value)
{
    // The final 0 forces the decimal digit: in en-US, 1234.5 is "1,234.5" and 2 is "2.0".
    return Text::FormatIn(culture, "{0:#,##0.0}", value);
}

} // namespace Veltrix::Platform::CrossGameSocial::Internal
