#pragma once

#include "engine/base/Text.h"
#include "engine/scene/Component.h"
#include "foundation/promises/Future.h"
#include "platform/social/core/OnEventActionQueue.h"
#include "platform/social/core/SystemLanguageUtil.h"

#include <memory>

namespace Veltrix::Quarnix {
class IDeviceManager;
}

namespace Veltrix::Platform::Localization::StreamingAssets {
class LocalizerFromStreamingAssets;
}

namespace Veltrix::Platform::CrossGameSocial {
class ServiceLocator;
}

namespace Veltrix::Platform::CrossGameSocial::Internal {

/// What the module knows of the device's language and region.
class ILocaleService : public virtual Object {
public:
    /// Runs without a device manager when given none.
    virtual void Initialize(Ref<Quarnix::IDeviceManager> deviceManager) = 0;
    virtual SystemLanguage Language() const = 0;
    virtual std::string LanguageCode() const = 0;
    virtual std::string CountryCode() const = 0;
    virtual std::string Timezone() const = 0;
    /// The name of the culture that numbers are written in, chosen on first use and kept.
    virtual std::string CurrentCultureInfo() = 0;
};

/// Chooses the culture once, from the first language and country asked about.
class LocaleServiceHelper {
public:
    std::string GetCurrentCultureInfo(const std::string& languageCode, const std::string& countryCode);
    static std::string GetLanguageCountryCode(const std::string& languageCode, const std::string& countryCode)
    {
        return languageCode + "-" + countryCode;
    }

private:
    std::optional<std::string> m_cultureInfo;
};

/// The device's locale, as the device manager reports it.
class LocaleService final : public Component, public ILocaleService {
public:
    static void Describe(TypeBuilder<LocaleService>& type);

    void Initialize(Ref<Quarnix::IDeviceManager> deviceManager) override { m_deviceManager = std::move(deviceManager); }
    SystemLanguage Language() const override;
    std::string LanguageCode() const override { return SystemLanguageUtil::LanguageCodeForLanguage(Language()); }
    std::string CountryCode() const override;
    std::string Timezone() const override;
    std::string CurrentCultureInfo() override
    {
        return m_localeServiceHelper.GetCurrentCultureInfo(LanguageCode(), CountryCode());
    }

private:
    LocaleServiceHelper m_localeServiceHelper;
    Ref<Quarnix::IDeviceManager> m_deviceManager;
};

/// A locale whose language, country and time zone a scene may override; empty or Unknown overrides nothing.
class DebugLocaleService final : public Component, public ILocaleService {
public:
    static void Describe(TypeBuilder<DebugLocaleService>& type);

    void Initialize(Ref<Quarnix::IDeviceManager> deviceManager) override { m_deviceManager = std::move(deviceManager); }
    SystemLanguage Language() const override;
    std::string LanguageCode() const override { return SystemLanguageUtil::LanguageCodeForLanguage(Language()); }
    std::string CountryCode() const override;
    std::string Timezone() const override;
    std::string CurrentCultureInfo() override
    {
        return m_localeServiceHelper.GetCurrentCultureInfo(LanguageCode(), CountryCode());
    }
    std::string LanguageCountryCode() const
    {
        return LocaleServiceHelper::GetLanguageCountryCode(LanguageCode(), CountryCode());
    }

    SystemLanguage debugLanguage = SystemLanguage::Unknown;
    std::string debugCountryCode;
    std::string debugTimezone;

private:
    LocaleServiceHelper m_localeServiceHelper;
    Ref<Quarnix::IDeviceManager> m_deviceManager;
};

/// The module's own text table.
class ILocalizationManager : public virtual Object {
public:
    virtual void Initialize(const ServiceLocator& serviceLocator) = 0;
    virtual Ref<ILocaleService> LocaleService() const = 0;
    /// Succeeds once Initialize has finished; fails when it was never called.
    virtual Promises::Future<> WaitForInitialize() = 0;
    virtual std::string Localize(const std::string& key) const = 0;
    virtual std::string LocalizeFormat(const std::string& key, const std::vector<Text::FormatArgument>& args) const = 0;
    virtual bool HasKey(const std::string& key) const = 0;
};

/// Loads the module's table for the device's language, once; each top screen of the module owns one.
class LocalizationManager final : public Component, public ILocalizationManager {
public:
    static constexpr const char* BRAZILIAN_PORTUGUESE = "BrazilianPortuguese";
    static constexpr const char* FALLBACK_LANGUAGE = "english";

    static void Describe(TypeBuilder<LocalizationManager>& type);
    LocalizationManager();
    ~LocalizationManager() override;

    void Initialize(const ServiceLocator& serviceLocator) override;
    Ref<ILocaleService> LocaleService() const override { return m_localeService; }
    Promises::Future<> WaitForInitialize() override;
    std::string Localize(const std::string& key) const override;
    std::string LocalizeFormat(const std::string& key, const std::vector<Text::FormatArgument>& args) const override;
    bool HasKey(const std::string& key) const override;

    /// The supported languages, lower-cased.
    std::vector<std::string> FormattedSupportedLanguages() const;

private:
    bool IsInitialized() const;

    Ref<Internal::LocaleService> m_localeServicePrefab;
    std::vector<std::string> m_supportedLanguages;
    std::string m_tableId;
    Ref<ILocaleService> m_localeService;
    std::unique_ptr<Localization::StreamingAssets::LocalizerFromStreamingAssets> m_localizer;
    std::unique_ptr<OnEventActionQueue> m_onInitializeCompleteActionQueue;
};

namespace CultureInfoUtil {
/// With the culture's digit grouping and no fraction.
std::string FormatBigInt(const std::string& culture, int32_t value);
std::string FormatBigLong(const std::string& culture, int64_t value);
/// With exactly one decimal digit.
std::string FormatBigDouble(const std::string& culture, double value);
} // namespace CultureInfoUtil

} // namespace Veltrix::Platform::CrossGameSocial::Internal
