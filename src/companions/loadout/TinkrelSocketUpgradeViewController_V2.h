/*
 * Holds one slot's view model and the services needed to raise that slot: the balance comes from
 * the shop manager, the rank limit from the progression manager, and the request goes to the
 * loadout manager.
 */
#pragma once

#include "combat/api/core/CharacterLoadoutCombatDeckDetail.h"
#include "ui/screens/UIViewController.h"
#include "widgets/cards/CharacterLoadoutCombatCardSlotViewModel.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class ICharacterLoadoutManager;
class IPlayerProgressionManager;
class IShopManager;
class UIButton;
struct UnlockCharacterCombatCardSlotReplacementResult;

/// Raises one companion slot of a robot by a rank, paid in upgrade points, up to the rank the robot's level allows.
class TinkrelSocketUpgradeViewController_V2 final : public UIViewController {
public:
    static void Describe(TypeBuilder<TinkrelSocketUpgradeViewController_V2>& type);

    // Call this before the screen draws. An empty slot leaves the views untouched and the upgrade
    // tap without effect.
    void Prepare(Protos::Common::Character character, std::optional<CharacterLoadoutCombatCardSlotViewModel> slot);

private:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    void UpgradeDidTap();
    void OnUpgraded(const UnlockCharacterCombatCardSlotReplacementResult& result);

    Ref<IPlayerProgressionManager> m_progressionManager;
    Ref<ICharacterLoadoutManager> m_characterLoadoutManager;
    // May be null, in which case the balance counts as 0.
    Ref<IShopManager> m_shopManager;
    Ref<Nerin::UITextView> m_socketRank;
    Ref<Nerin::UITextView> m_upgradePrice;
    Ref<UIButton> m_upgradeButton;
    Ref<UIButton> m_disabledUpgradeButton;
    std::string m_maxLabel = "ID_LOADOUT_MAX_LABEL";
    // Only Prepare sets this; a successful upgrade closes the screen instead of updating it.
    std::optional<CharacterLoadoutCombatCardSlotViewModel> m_tinkrelData;
    Protos::Common::Character m_character{};
};

} // namespace Tavro
