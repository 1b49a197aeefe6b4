/*
 * Declares the raid's implementation of IRaidScreens, through which a caller can open a screen
 * without knowing its controller class.
 */
#pragma once

#include "raid/api/screens/IRaidScreens.h"

namespace Tavro {

/// Opens the raid's screens over a raid's fight, as the combat screen asks.
class RaidScreens final : public IRaidScreens {
public:
    static void Describe(TypeBuilder<RaidScreens>& type);

    void PresentLevelTransition(Nerin::UIWindow& window, DateTime nextLevelStartTime) override;
    void PresentFaint(Nerin::UIWindow& window, bool isAutoReviveAvailable, Callback<> onUseAutoReviveTapped,
                      Callback<> onSpectateTapped) override;
    // Either optional may be empty, and the results screen's Prepare accepts that. The referenced
    // objects need to live only for the duration of the call.
    void PresentResults(Nerin::UIWindow& window, Corvane::SharedProtos::CombatV2::CombatV2Proto_CombatResult result,
                        const std::optional<CombatRewards>& rewards, int32_t currentEnemyIndex,
                        const std::optional<RaidMetadata>& raidMetadata) override;
};

} // namespace Tavro
