/*
 * Checks how the social module picks its text table, culture, country and time zone from the
 * device and from debug overrides. The constructor copies the shipped English and German tables to
 * the streaming folder, SetDevice sets the phone's language and country, and Manager builds a
 * LocalizationManager that has yet to be initialized. Tests set the device before they call
 * Initialize and then compare the texts and culture names that result.
 */
#include "tests/support/PlatformLog.h"
#include "tests/support/SandboxTest.h"

#include "engine/base/Files.h"
#include "engine/content/Content.h"
#include "engine/ports/Folders.h"
#include "engine/scene/SceneObject.h"
#include "platform/social/core/ServiceLocator.h"
#include "platform/social/onboarding/LocaleDebugView.h"
#include "platform/social/onboarding/LocalizationManager.h"
#include "sandbox/content/Authored.h"

namespace Veltrix::Platform::CrossGameSocial {
namespace {

using namespace Internal;

/// The module's text table, as a top screen authors it, on the sandbox phone.
class SocialLocaleTest : public Sandbox::SandboxTest {
protected:
    SocialLocaleTest()
    {
        CapturePlatformLog(); // Each engine starts with no stream of the platform's log.
        // The tables that the application ships.
        const auto tables = std::filesystem::path("vyr-localization") / "crossgamesocial";
        std::filesystem::create_directories(Folders::StreamingAssets() / tables);
        // Overwriting lets the copy succeed when a file from an earlier run is still there;
        // without it copy_file fails on an existing target.
        for (const char* language : {"english.json", "german.json"})
            std::filesystem::copy_file(Sandbox::Authored::StreamingFolder() / tables / language,
                                       Folders::StreamingAssets() / tables / language,
                                       std::filesystem::copy_options::overwrite_existing);
    }

    // Returns the manager before Initialize, so a test can also look at its behaviour in that
    // state. In the format string the doubled braces are literal JSON braces, and the single pair
    // takes the language list.
    Ref<LocalizationManager> Manager(const char* languages = R"(["English", "German", "BrazilianPortuguese"])")
    {
        return Instantiate(Content::Parse<LocalizationManager>(fmt::format(
            R"({{"Veltrix.Platform.CrossGameSocial.Internal.LocalizationManager": {{"m_localeServicePrefab": {{"LocaleService": {{}}}},
                 "m_supportedLanguages": {}, "m_tableId": "crossgamesocial"}}}})",
            languages)));
    }

    void SetDevice(const char* language, const char* country)
    {
        GetDevice().System().language = language;
        GetDevice().System().country = country;
    }
};

TEST_F(SocialLocaleTest, TheTableFollowsTheDeviceLanguage)
{
    SetDevice("de", "DE");
    const auto manager = Manager();
    // Before Initialize the key itself comes back and an error is logged; nothing is thrown.
    EXPECT_EQ(manager->Localize("cross_game_social_generic_cancel"), "cross_game_social_generic_cancel");
    EXPECT_EQ(TakeErrors("Localization manager needs to be initialized before localization."), 1);
    EXPECT_EQ(manager->WaitForInitialize().FailedException().Message(),
              "Should not wait on initialize before calling initialize.");

    manager->Initialize(ServiceLocator());
    EXPECT_EQ(manager->Localize("cross_game_social_generic_cancel"), "Abbrechen");
    // The argument fills the mark in the table's text, so 3 gives "Vor 3 Tagen gespielt".
    EXPECT_EQ(manager->LocalizeFormat("last_played_two_plus_days_ago", {3}), "Vor 3 Tagen gespielt");
    EXPECT_TRUE(manager->WaitForInitialize().IsCompleted());
    EXPECT_EQ(manager->LocaleService()->CountryCode(), "US") << "no device manager in the locator";
    // A second call changes nothing but the log, where it leaves one warning.
    manager->Initialize(ServiceLocator());
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Localization Manager already initialized"), 1);
}

TEST_F(SocialLocaleTest, AnUnsupportedLanguageFallsBackToEnglish)
{
    // Japanese is not among the supported languages, so the texts come from the English table, yet
    // the culture stays "ja-JP": the two are chosen separately.
    SetDevice("ja", "JP");
    const auto manager = Manager();
    manager->Initialize(ServiceLocator());
    EXPECT_EQ(manager->Localize("cross_game_social_generic_cancel"), "Cancel");
    EXPECT_EQ(manager->LocaleService()->CurrentCultureInfo(), "ja-JP");
}

TEST_F(SocialLocaleTest, CulturesAreChosenOnceAndGroupDigits)
{
    LocaleServiceHelper helper;
    // The language decides here: "fr" with Canada still gives "fr-FR".
    EXPECT_EQ(helper.GetCurrentCultureInfo("fr", "CA"), "fr-FR");
    EXPECT_EQ(helper.GetCurrentCultureInfo("en", "US"), "fr-FR") << "kept from the first choice";
    // A new helper is needed because the first one keeps its choice. The lower-case "br" is
    // accepted and comes out as "BR".
    LocaleServiceHelper brazil;
    EXPECT_EQ(brazil.GetCurrentCultureInfo("pt", "br"), "pt-BR");
    EXPECT_EQ(CultureInfoUtil::FormatBigInt("en-US", 1234567), "1,234,567");
    // Doubles keep one decimal, rounded: 1234.56 becomes 1234.6 and then gets its group separator.
    EXPECT_EQ(CultureInfoUtil::FormatBigDouble("en-US", 1234.56), "1,234.6");
}

TEST_F(SocialLocaleTest, ADebugLocaleOverridesOnlyWhatItSets)
{
    SetDevice("pt", "BR");
    const Ref<DebugLocaleService> locale = SceneObject::Create("Locale")->AddComponent<DebugLocaleService>();
    EXPECT_EQ(locale->LanguageCountryCode(), "pt-US") << "no device manager: the country is US";
    // Hebrew gives "iw", the older language code that Java and Android also use, rather than "he".
    locale->debugLanguage = SystemLanguage::Hebrew;
    locale->debugCountryCode = "IL";
    EXPECT_EQ(locale->LanguageCountryCode(), "iw-IL");
    // With no override set the time zone is an empty string, not the device's zone.
    EXPECT_EQ(locale->Timezone(), "");
    locale->debugTimezone = "Asia/Jerusalem";
    EXPECT_EQ(locale->Timezone(), "Asia/Jerusalem");
}

TEST_F(SocialLocaleTest, TheDebugViewNamesCulturesInEnglish)
{
    EXPECT_EQ(LocaleDebugView::EnglishName("pt-BR"), "Portuguese (Brazil)");
    EXPECT_EQ(LocaleDebugView::EnglishName("fr-FR"), "French (France)");
}

} // namespace
} // namespace Veltrix::Platform::CrossGameSocial
