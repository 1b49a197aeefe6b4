#pragma once

#include "combat/api/core/CharacterLoadoutCombatDeckDetail.h"
#include "ui/controls/UIButton.h"
#include "widgets/cards/CharacterLoadoutCombatCardSlotViewModel.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class CombatCardView;
class HelpModal;
class IInventory;
class ITinkrelGameMasterTemplates;

/// One combat-card slot of a robot: its card, or the companion socketed in its place, with the socket's rank.
class CharacterLoadoutCombatCardSlotView final : public UIButton {
public:
    static constexpr const char* SLOT_RANK_ID = "ID_TITLE_SLOT_RANK_REQUIREMENT_FORMATTER";
    static constexpr const char* EQUIP_TINKREL_ID = "ID_TITLE_EQUIP_TINKREL";

    static void Describe(TypeBuilder<CharacterLoadoutCombatCardSlotView>& type);

    void ConfigureData(const CharacterLoadoutCombatCardSlotViewModel& viewModel);
    /// The slot last configured.
    Protos::characterloadout::CharacterCombatCardSlot SlotType() const { return m_slotType; }

private:
    void ShowNames(const CharacterLoadoutCombatCardSlotViewModel& viewModel);
    void ShowSocket(const CharacterLoadoutCombatCardSlotViewModel& viewModel);

    Ref<HelpModal> m_helpModal;
    Ref<Nerin::UITextView> m_cardSlotNameTextView;
    Ref<Nerin::UITextView> m_cardSlotAbilityTextView;
    Ref<CombatCardView> m_cardView;
    Ref<SceneObject> m_socketObject;
    Ref<Transform> m_cardParentTransform;
    float m_baseTinkrelCardScale = 0.5f; ///< Of the card while the socket is empty.
    Ref<Nerin::UITextView> m_rankText;
    Ref<Nerin::UITextView> m_equipText;
    Ref<ITinkrelGameMasterTemplates> m_tinkrelTemplates;
    Ref<IInventory> m_inventory;
    Protos::characterloadout::CharacterCombatCardSlot m_slotType{};
};

} // namespace Tavro
