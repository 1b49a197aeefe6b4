#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Veltrix::Platform::CrossGameSocial::Internal {

/// The device languages as the engine numbers them.
enum class SystemLanguage : int32_t {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

namespace SystemLanguageUtil {
/// The two-letter code the module's locale uses; the older forms where they differ ("iw", "in"). Unknown is "en".
std::string LanguageCodeForLanguage(SystemLanguage language);
/// The language of a device that reports an ISO 639-1 code; Unknown for a code of no listed language.
SystemLanguage LanguageOfCode(std::string_view isoCode);
} // namespace SystemLanguageUtil

} // namespace Veltrix::Platform::CrossGameSocial::Internal
