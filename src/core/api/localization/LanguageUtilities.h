#pragma once

#include "protocol/common/Language.h"

#include <string_view>

namespace Tavro::LanguageUtilities {

using Corvane::SharedProtos::Common::Language;

// Both fall back to English.
std::string_view LookupLanguageCode(Language language);
Language GetLanguage(std::string_view code);

} // namespace Tavro::LanguageUtilities
