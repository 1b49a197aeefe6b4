#pragma once

#include "protocol/common/LanguageFwd.h"

// Signals about the language and its texts.

namespace Tavro {

struct LocalizationStringBundlesDidUpdateSignal {};

struct LanguageDidChangeSignal {
    Corvane::SharedProtos::Common::Language Language{};
};

// Not defined until their members' types are; a name is enough to declare a signal on a container.
struct TinkrelCombatCardDetailsDidRefreshSignal;

} // namespace Tavro
