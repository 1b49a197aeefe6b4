#pragma once

#include "combat/api/core/CharacterLoadoutCombatDeckDetail.h"
#include "companions/api/TinkrelCombatCardDetails.h"
#include "engine/base/OrderedMap.h"
#include "engine/object/Event.h"
#include "ui/kit/UIView.h"
#include "widgets/cards/CharacterLoadoutCombatCardSlotViewModel.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class CombatCardView;
class ICharacterLoadout;
class ICharacterLoadoutCombatCardSlotGameMasterTemplates;
class IInventory;
class UIButton;

/// One companion slot of a robot: the card in play there, the slot's rank and the price of its next rank.
class TinkrelSlotUIView_V2 final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<TinkrelSlotUIView_V2>& type);

    void SetTinkrel(const CharacterLoadoutCombatCardSlotViewModel& viewModel, int32_t level);
    void SetTinkrelSelected(bool isSelected);
    const Ref<RectTransform>& AnchorTooltip() const { return m_tooltipAnchor; }
    int Index() const { return m_index; }

    Event<int> OnDidTapSwappingButton;
    Event<int> OnDidTapSocketUpgradeButton;
    Event<int> OnDidTapInfoButton;
    Event<> OnDidTapUnequipButton;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    int m_index = 0;
    Ref<UIButton> m_unequipButton;
    Ref<UIButton> m_swappingButton;
    Ref<UIButton> m_socketButton;
    Ref<UIButton> m_infoButton;
    Ref<Nerin::UITextView> m_upgradePrice;
    Ref<Nerin::UITextView> m_slotRank;
    Ref<CombatCardView> m_combatCardView;
    Ref<SceneObject> m_unselectedOverlay;
    Ref<RectTransform> m_tooltipAnchor;
    std::string m_upgradeMaxLabel = "ID_LOADOUT_UPGRADE_LABEL";
    std::optional<CharacterLoadoutCombatCardSlotViewModel> m_abilityData;
};

/// The companion slots of a robot's loadout, in slot order: the card of the companion in each, else the robot's own.
namespace TinkrelSlotList {

std::vector<CharacterLoadoutCombatCardSlotViewModel>
Build(const OrderedMap<Protos::Tinkrel::TinkrelV3Type, TinkrelCombatCardDetails>& details,
      const ICharacterLoadout& loadout, const CharacterLoadoutCombatDeckDetail& deck,
      const ICharacterLoadoutCombatCardSlotGameMasterTemplates& slotTemplates);
/// The level that a slot's card shows: its companion's, or 1.
int32_t LevelOf(const CharacterLoadoutCombatCardSlotViewModel& entry, const IInventory& inventory);
std::optional<Protos::Tinkrel::TinkrelV3Type> TinkrelIn(const CharacterLoadoutCombatCardSlot& slot);

} // namespace TinkrelSlotList

} // namespace Tavro
