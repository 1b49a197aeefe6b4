#pragma once

#include <memory>

// Signals about the descriptions that the server fills in.

namespace Tavro {

struct GetTinkrelCombatCardDetailsResult;

struct TinkrelCombatCardDetailsDidRefreshSignal {
    std::shared_ptr<const GetTinkrelCombatCardDetailsResult> TinkrelCombatCardDetails;
};

} // namespace Tavro
