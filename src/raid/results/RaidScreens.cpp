/*
 * Presents each raid screen on the window it is given, passing a callback that calls the new
 * controller's Prepare with the arguments of the request. The class keeps no state between calls,
 * so everything a screen needs travels inside its callback.
 */
#include "raid/results/RaidScreens.h"

#include "combat/core/CombatRewards.h"
#include "engine/reflect/TypeBuilder.h"
#include "raid/results/RaidFaintViewController.h"
#include "raid/results/RaidLevelTransitionViewController.h"
#include "raid/results/RaidResultsViewController.h"
#include "ui/kit/UIWindow.h"

namespace Tavro {

void RaidScreens::Describe(TypeBuilder<RaidScreens>& type)
{
    type.NoMembers();
}

void RaidScreens::PresentLevelTransition(Nerin::UIWindow& window, DateTime nextLevelStartTime)
{
    // The start time is captured by value, so the callback does not depend on this function's
    // parameter still existing.
    window.Present<RaidLevelTransitionViewController>(
        true, {this, [nextLevelStartTime](RaidLevelTransitionViewController& transition) {
                   transition.Prepare(nextLevelStartTime);
               }});
}

void RaidScreens::PresentFaint(Nerin::UIWindow& window, bool isAutoReviveAvailable, Callback<> onUseAutoReviveTapped,
                               Callback<> onSpectateTapped)
{
    // Both button callbacks are copied into the closure and handed on to Prepare untouched;
    // neither is called here.
    window.Present<RaidFaintViewController>(
        true, {this, [isAutoReviveAvailable, onUseAutoReviveTapped, onSpectateTapped](RaidFaintViewController& faint) {
                   faint.Prepare(isAutoReviveAvailable, onUseAutoReviveTapped, onSpectateTapped);
               }});
}

void RaidScreens::PresentResults(Nerin::UIWindow& window,
                                 Corvane::SharedProtos::CombatV2::CombatV2Proto_CombatResult result,
                                 const std::optional<CombatRewards>& rewards, int32_t currentEnemyIndex,
                                 const std::optional<RaidMetadata>& raidMetadata)
{
    // The rewards and metadata arrive as references but are captured as copies, so the caller's
    // objects may go away first. An empty optional is passed on as empty. Of the three screens,
    // only this one names a priority.
    window.Present<RaidResultsViewController>(
        true,
        {this,
         [result, rewards, currentEnemyIndex, raidMetadata](RaidResultsViewController& results) {
             results.Prepare(result, rewards, currentEnemyIndex, raidMetadata);
         }},
        {}, Nerin::ViewPriority::Important);
}

} // namespace Tavro
