#include "core/api/localization/LanguageUtilities.h"

#include <algorithm>

namespace Tavro::LanguageUtilities {

namespace {

struct Entry {
    Language language;
    std::string_view code;
};

// The Japanese and Korean codes are not the ISO ones, but they are what is sent.
constexpr Entry CODES[] = {
    {Language::LANGUAGE_EN, "en-US"}, {Language::LANGUAGE_FR, "fr-FR"}, {Language::LANGUAGE_IT, "it-IT"},
    {Language::LANGUAGE_DE, "de-DE"}, {Language::LANGUAGE_ES, "es-ES"}, {Language::LANGUAGE_JP, "jp-JP"},
    {Language::LANGUAGE_KO, "ko-KO"}, {Language::LANGUAGE_ZH, "zh-CN"},
};

const Entry& OrEnglish(const Entry* found)
{
    return found == std::end(CODES) ? CODES[0] : *found;
}

} // namespace

std::string_view LookupLanguageCode(Language language)
{
    return OrEnglish(std::ranges::find(CODES, language, &Entry::language)).code;
}

Language GetLanguage(std::string_view code)
{
    return OrEnglish(std::ranges::find(CODES, code, &Entry::code)).language;
}

} // namespace Tavro::LanguageUtilities
