#pragma once

#include "engine/base/DateTime.h"
#include "engine/object/Callback.h"
#include "engine/object/Object.h"
#include "protocol/combatv2/CombatV2Fwd.h"
#include "raid/api/records/RaidMetadata.h"

#include <cstdint>
#include <optional>

namespace Nerin {
class UIWindow;
} // namespace Nerin

namespace Tavro {

struct CombatRewards;

/// The raid's screens over a raid's fight, which the combat screen opens as the raid's signals come.
class IRaidScreens : public virtual Object {
public:
    /// The wait for the next floor, which starts then by the server's clock.
    virtual void PresentLevelTransition(Nerin::UIWindow& window, DateTime nextLevelStartTime) = 0;
    /// The player's robot fainted; the callbacks answer the taps on the revive and on watching the others.
    virtual void PresentFaint(Nerin::UIWindow& window, bool isAutoReviveAvailable, Callback<> onUseAutoReviveTapped,
                              Callback<> onSpectateTapped) = 0;
    /// The floor's rewards, above the other screens.
    virtual void PresentResults(Nerin::UIWindow& window,
                                Corvane::SharedProtos::CombatV2::CombatV2Proto_CombatResult result,
                                const std::optional<CombatRewards>& rewards, int32_t currentEnemyIndex,
                                const std::optional<RaidMetadata>& raidMetadata) = 0;
};

} // namespace Tavro
