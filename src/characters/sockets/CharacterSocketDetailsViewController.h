/*
 * Declares the upgrade screen for a single boost-core slot, built on the shared socket screen
 * base. The caller passes a slot view to Prepare, and from then on the screen works on its own
 * copy of the slot. Upgrading is a chain of private steps, from the tap through the upgrade result
 * to the reloaded loadout, while the shop balance signal can arrive at any point between them.
 */
#pragma once

#include "characters/sockets/SocketDetailsViewControllerBase.h"
#include "robots/loadout/CharacterLoadout.h"
#include "signals/ISignalListener.h"
#include "store/api/ShopSignals.h"

namespace Tavro {

class BotItemSlotView;
class ICharacterModItemSlotTemplates;
struct UpgradeCharacterModItemSlotResult;

/// Raises a boost-core slot by one rank for upgrade points, up to the rank that the robot's level supports.
class CharacterSocketDetailsViewController final : public SocketDetailsViewControllerBase,
                                                   public ISignalListener<ShopBalancesDidUpdateSignal> {
public:
    static constexpr const char* SLOT_RANK_ID = "ID_TITLE_SLOT_RANK_REQUIREMENT_FORMATTER";
    static constexpr const char* SLOT_RANK_UPGRADE_PROMPT_ID = "ID_TITLE_UPGRADE_SLOT_PROMPT_FORMATTER";
    static constexpr const char* SLOT_MAX_RANK_ID = "ID_TITLE_UPGRADE_SLOT_PROMPT_MAX";
    static constexpr const char* INSUFFICIENT_POINTS_ID = "ID_TITLE_INSUFFICIENT_UPGRADE_POINTS";
    static constexpr const char* UPGRADE_SOCKET_BUTTON_ID = "ID_TITLE_UPGRADE_SLOT";
    static constexpr const char* INSUFFICIENT_SLOT_RANK_DESCRIPTION_ID =
        "ID_TITLE_BOOST_CORD_INSUFFICIENT_RANK_FORMATTER";

    static void Describe(TypeBuilder<CharacterSocketDetailsViewController>& type);

    void Prepare(Ref<BotItemSlotView> slotView);
    void OnSignalFired(const ShopBalancesDidUpdateSignal& signal) override;

    // Refers to the screen's own copy, whose contents change after an upgrade; copy the slot to
    // keep an earlier state.
    const CharacterModItemSlot& CurrentSlot() const { return m_currentSlot; }

private:
    void RefreshView(const CharacterModItemSlot& slot);
    void ConfigureAvailableUpgradePoints();
    int32_t GetUpgradeCost(const CharacterModItemSlot& slot, int32_t rank) const;
    // Combines the slot's level, the cost of its next rank and the points in hand, which is what
    // both the prompt and the button state are drawn from.
    SocketRankPrompt::Standing StandingOf(const CharacterModItemSlot& slot) const;
    void OnUpgradeDidTap() override;
    void OnUpgraded(const UpgradeCharacterModItemSlotResult& result);
    void OnRefreshedAfterUpgrade();

    Ref<ICharacterModItemSlotTemplates> m_characterModItemSlotTemplates;
    Ref<BotItemSlotView> m_slotView;
    // Held by value, so it goes stale when the loadouts are reloaded until OnRefreshedAfterUpgrade
    // replaces it.
    CharacterModItemSlot m_currentSlot;
};

} // namespace Tavro
