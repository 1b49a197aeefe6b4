/*
 * Declares the panel through which one card slot is upgraded. A caller hands it a view model with
 * Configure, and from then on the panel acts by itself: its buttons either send the upgrade or
 * just dismiss it.
 */
#pragma once

#include "combat/api/core/CharacterLoadoutCombatDeckDetail.h"
#include "ui/kit/UIView.h"
#include "widgets/cards/CharacterLoadoutCombatCardSlotViewModel.h"

namespace Engine {
class Image;
}
namespace Nerin {
class UITextView;
}

namespace Tavro {

class CharacterLoadoutCombatCardSlotView;
class ICharacterLoadoutManager;
class IShopManager;
class ResourceDrawerIconAssetArchive;
class SignalBus;
class UIButton;
struct UnlockCharacterCombatCardSlotReplacementResult;

/// A panel that offers a card slot's next level: the card it would play, its price and the points the player holds.
class CharacterLoadoutCombatCardUpgradeView final : public Nerin::UIView {
public:
    static constexpr const char* NEED_UPGRADE_POINTS_TOAST = "ID_TOAST_NEED_UPGRADE_POINTS";
    // Length of the fade in Dismiss; the panel no longer takes touches while it runs.
    static constexpr float CLOSE_SECONDS = 0.2f;

    static void Describe(TypeBuilder<CharacterLoadoutCombatCardUpgradeView>& type);

    // Can be called again for another slot; the new model replaces the one kept for the upgrade
    // tap.
    void Configure(const CharacterLoadoutCombatCardSlotViewModel& viewModel);
    void Dismiss();

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void OnUpgradeTapped();
    // Reply to the request sent by OnUpgradeTapped, by which time the panel has already been told
    // to close.
    void OnUpgraded(const UnlockCharacterCombatCardSlotReplacementResult& result);

    Ref<Image> m_upgradeCostIconImage;
    Ref<Nerin::UITextView> m_upgradeCostTextView;
    Ref<Image> m_acquiredUpgradePointsIconImage;
    Ref<Nerin::UITextView> m_acquiredUpgradePointsTextView;
    Ref<CharacterLoadoutCombatCardSlotView> m_cardPreviewSlotView;
    Ref<UIButton> m_upgradeButton;
    Ref<UIButton> m_cancelButton;
    Ref<ResourceDrawerIconAssetArchive> m_iconAssetArchive;
    Ref<IShopManager> m_shopManager;
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    Ref<SignalBus> m_signalBus;
    // The slot as it is now, not as previewed: the upgrade request takes its robot, slot and level
    // from here.
    CharacterLoadoutCombatCardSlotViewModel m_currentSlotViewModel;
};

} // namespace Tavro
