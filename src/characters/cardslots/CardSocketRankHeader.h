#pragma once

#include "characters/cardslots/CharacterLoadoutCombatDeckDetail.h"
#include "engine/math/Color.h"
#include "engine/routine/Task.h"
#include "signals/ISignalListener.h"
#include "signals/UISignals.h"
#include "ui/kit/UIView.h"

namespace Engine {
class Image;
}
namespace Nerin {
class UITextView;
}

namespace Tavro {

class ICharacterLoadoutManager;
class IPlayerProgressionManager;
class RankIconAssetArchive;
class UIButton;
class UIWindow;

/// The rank of a combat-card slot above its details, with what the next rank needs and a button to the socket's
/// upgrade screen.
class CardSocketRankHeader final : public Nerin::UIView, public ISignalListener<ViewControllerWillUnloadSignal> {
public:
    static void Describe(TypeBuilder<CardSocketRankHeader>& type);

    void Initialize(const CharacterLoadoutCombatCardSlotViewModel& viewModel);
    void RefreshHeader();
    void OnSignalFired(const ViewControllerWillUnloadSignal& signal) override;

    const CharacterLoadoutCombatCardSlot& CurrentSlot() const { return m_currentSlot; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpgradeDidTap();
    void OnRefreshedAfterSocketScreen();
    static Task<void> ShowRankIcon(Ref<CardSocketRankHeader> self, int32_t rank);

    Ref<Image> m_numberedUpgradeRankIcon;
    Ref<Nerin::UITextView> m_rankRequirementText;
    Ref<Nerin::UITextView> m_rankRequirementDescriptionText;
    Ref<UIButton> m_upgradeSlotButton;
    Ref<Nerin::UITextView> m_upgradeSlotText;
    Color m_insufficientLevelToUpgradeColor = Color::Red();
    Ref<RankIconAssetArchive> m_rankIconAssetArchive;
    Ref<IPlayerProgressionManager> m_playerProgressionManager;
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    Ref<UIWindow> m_uiWindow;

    CharacterLoadoutCombatCardSlot m_currentSlot;
    int32_t m_currentlySupportedRank = 0;
    bool m_isTinkrelCard = false;
    CharacterLoadoutCombatCardSlotViewModel m_cardSlotData;
    std::string m_slotViewRankString;

    std::string m_slotRankRequirementID = "ID_TITLE_SLOT_RANK_REQUIREMENT_FORMATTER";
    std::string m_slotRankDescriptionStringID = "ID_TITLE_TINKREL_RANK_REQUIREMENT_FORMATTER";
    std::string m_specialAbilityCardID = "ID_TITLE_SPECIAL_ABILITY_CARD";
    std::string m_insufficientSocketRankDescriptionStringID = "ID_TITLE_BOOST_CORD_INSUFFICIENT_RANK_FORMATTER";
    std::string m_insufficientCardSlotRankDescriptionStringID = "ID_TITLE_CARD_UPGRADE_INSUFFICIENT_RANK_FORMATTER";
    std::string m_maxSocketID = "ID_TITLE_UPGRADE_SLOT_PROMPT_MAX";
    std::string m_maxCardID = "ID_TITLE_UPGRADE_CARD_SLOT_PROMPT_MAX";
    std::string m_socketSlotTitleID = "ID_TITLE_UPGRADE_SLOT";
    std::string m_cardSlotTitleID = "ID_TITLE_UPGRADE_CARD";
};

} // namespace Tavro
