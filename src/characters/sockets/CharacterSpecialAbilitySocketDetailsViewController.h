/*
 * Binds the base's upgrade flow to the Quorite balance by overriding its hooks for cost, icons,
 * refresh and tap. The base decides when the hooks run; the one entry of its own is the signal,
 * which updates the balance and the button between refreshes.
 */
#pragma once

#include "characters/sockets/SocketDetailsViewController.h"
#include "inventory/api/InventorySignals.h"
#include "signals/ISignalListener.h"

namespace Tavro {

class CombatCardView;
class ICombatGameMasterTemplates;
class IDynamicStringTemplateManager;

/// Raises a special-ability slot of a robot by one rank for pure Quorite, showing its card now and after.
class CharacterSpecialAbilitySocketDetailsViewController final : public SocketDetailsViewController,
                                                                 public ISignalListener<QuoriteRecordDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<CharacterSpecialAbilitySocketDetailsViewController>& type);

    // Only the balance text and the button's disabled state are set again here; the cards and the
    // prompt wait for the next RefreshView.
    void OnSignalFired(const QuoriteRecordDidUpdateSignal&) override { ConfigureAvailableUpgradePoints(); }

private:
    void ConfigureAvailableUpgradePoints() override;
    int32_t GetUpgradeCost(const CharacterLoadoutCombatCardSlot& slot, int32_t rank) const override;
    void SetOverrideIcons() override { SetIcons(ResourceDrawerItemType::Quorite); }
    void RefreshView(const CharacterLoadoutCombatCardSlot& slot) override;
    void OnUpgradeDidTap() override;
    // Runs from the deck callback of RefreshView, and changes nothing unless both the stored and
    // the given slot have a card.
    void SetCardViews(const CharacterLoadoutCombatCardSlot& slot, const CharacterLoadoutCombatDeckDetail& deck);
    int32_t PureQuorite() const;

    Ref<CombatCardView> m_cardView_1;
    Ref<CombatCardView> m_cardView_2;
    Ref<ParticleSystem> m_upgradeParticles;
    Ref<IDynamicStringTemplateManager> m_dynamicStringTemplateManager;
    Ref<ICombatGameMasterTemplates> m_combatGameMasterTemplates;
};

} // namespace Tavro
