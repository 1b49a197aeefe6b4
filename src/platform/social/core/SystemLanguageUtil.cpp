/*
 * Translates between the engine's language numbers and two-letter codes, using one table in both
 * directions. CODES is indexed by the value of SystemLanguage, so the two must keep the same order
 * and length, with Unknown's entry last. The way back tries the current codes first, so it is no
 * exact inverse: "he" gives Hebrew, but Hebrew gives "iw".
 */
#include "platform/social/core/SystemLanguageUtil.h"

#include <array>

namespace Veltrix::Platform::CrossGameSocial::Internal {

namespace {

/// By the language's number.
constexpr std::array<const char*, 43> CODES = {"af", "ar", "eu", "by", "bg", "ca", "zh", "cs", "da", "nl", "en",
                                               "et", "fo", "fi", "fr", "de", "el", "iw", "hu", "is", "in", "it",
                                               "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro", "ru", "sh", "sk",
                                               "sl", "es", "sv", "th", "tr", "uk", "vi", "zh", "zh", "en"};

/// Today's codes of the languages whose module code is an older form.
constexpr std::pair<std::string_view, SystemLanguage> CURRENT_CODES[] = {
    {"he", SystemLanguage::Hebrew},        {"id", SystemLanguage::Indonesian},    {"be", SystemLanguage::Belarusian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian}, {"nb", SystemLanguage::Norwegian}};

} // namespace

std::string SystemLanguageUtil::LanguageCodeForLanguage(SystemLanguage language)
{
    // A negative value turns into a huge index here, so the one upper bound below catches both
    // ends.
    const auto index = size_t(language);
    return index < CODES.size() ? CODES[index] : "en";
}

SystemLanguage SystemLanguageUtil::LanguageOfCode(std::string_view isoCode)
{
    for (const auto& [code, language] : CURRENT_CODES) {
        if (code == isoCode)
            return language;
    }
    // The first language of a shared code: plain Chinese for "zh".
    for (size_t index = 0; index + 1 < CODES.size(); ++index) {
        // The loop stops before the last entry, Unknown's own "en"; English is found at index 10.
        // The match is exact, so "EN" ends as Unknown.
        if (CODES[index] == isoCode)
            return SystemLanguage(index);
    }
    return SystemLanguage::Unknown;
}

} // namespace Veltrix::Platform::CrossGameSocial::Internal
