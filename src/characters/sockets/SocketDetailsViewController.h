#pragma once

#include "characters/cardslots/CharacterLoadoutCombatDeckDetail.h"
#include "characters/sockets/SocketRankPrompt.h"
#include "engine/routine/Task.h"
#include "ui/screens/UIViewController.h"
#include "widgets/items/ItemImageView.h"

namespace Engine {
class ParticleSystem;
}

namespace Tavro {

class CharacterRankProgressBar;
class ICharacterLoadoutCombatCardSlotGameMasterTemplates;
class ICharacterLoadoutManager;
class IInventory;
class IPlayerProgressionManager;
class IShopManager;
class RankIconAssetArchive;
struct UnlockCharacterCombatCardSlotReplacementResult;

/// The base of the screens that raise a combat-card slot by one rank, up to the rank that the robot's level supports.
class SocketDetailsViewController : public UIViewController {
public:
    static void Describe(TypeBuilder<SocketDetailsViewController>& type);

    virtual void Prepare(CharacterLoadoutCombatCardSlotViewModel cardSlotData, CharacterLoadoutCombatCardSlot slot);

    const CharacterLoadoutCombatCardSlot& CurrentSlot() const { return m_currentSlot; }

protected:
    SocketDetailsViewController() = default;

    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override {}

    virtual void OnUpgradeDidTap();
    virtual void HandleSuccessfulUpgrade();
    virtual void ConfigureAvailableUpgradePoints() {}
    virtual int32_t GetUpgradeCost(const CharacterLoadoutCombatCardSlot& /*slot*/, int32_t /*rank*/) const { return 0; }
    virtual void SetOverrideIcons() {}
    virtual void RefreshView(const CharacterLoadoutCombatCardSlot& /*slot*/) {}

    /// The screen's resource on both icons, when the archive has it.
    void SetIcons(ResourceDrawerItemType icon);
    SocketRankPrompt::Views PromptViews() const;
    SocketRankPrompt::Standing StandingOf(const CharacterLoadoutCombatCardSlot& slot, int32_t balance) const;
    /// The template of the slot's kind, when there is one.
    const CharacterLoadoutCombatCardSlotTemplate* SlotTemplate() const;
    void ShowRankIcon(int32_t rank);

    Ref<ParticleSystem> m_upgradeParticleSystem;
    Ref<CharacterRankProgressBar> m_characterRankProgressBar;
    Ref<Image> m_numberedRankIcon;
    Ref<UIButton> m_upgradeButton;
    Ref<Image> m_upgradeCostIcon;
    Ref<Nerin::UITextView> m_upgradeCostText;
    Ref<Image> m_acquiredUpgradePointsIconImage;
    Ref<Nerin::UITextView> m_acquiredUpgradePointsTextView;
    Ref<Nerin::UITextView> m_rankUpgradePrompt;
    Color m_insufficientLevelTextColor = Color::Red();
    Ref<Nerin::UITextView> m_rankTitle;
    Ref<RankIconAssetArchive> m_rankIconAssetArchive;
    Ref<ResourceDrawerIconAssetArchive> m_iconAssetArchive;
    Ref<ICharacterLoadoutCombatCardSlotGameMasterTemplates> m_cardSlotTemplates;
    Ref<ICharacterLoadoutManager> m_characterLoadoutManager;
    Ref<IPlayerProgressionManager> m_progressionManager;
    Ref<IInventory> m_inventory;
    Ref<IShopManager> m_shopManager;

    Protos::Common::Character m_character{};
    CharacterLoadoutCombatCardSlot m_currentSlot;
    CharacterLoadoutCombatCardSlotViewModel m_cardSlotData;
    bool m_isTinkrelCard = false; ///< The slot holds a companion.

    std::string m_slotRankID = "ID_TITLE_SLOT_RANK_REQUIREMENT_FORMATTER";
    std::string m_slotRankUpgradePromptID = "ID_TITLE_TINKREL_UPGRADE_SLOT_PROMPT_FORMATTER";
    std::string m_slotMaxRankID = "ID_TITLE_UPGRADE_SLOT_PROMPT_MAX";
    std::string m_insufficientPointsID = "ID_TITLE_INSUFFICIENT_UPGRADE_POINTS";
    std::string m_upgradeSocketButtonID = "ID_TITLE_UPGRADE_SLOT";
    std::string m_upgradeCardButtonID = "ID_TITLE_UPGRADE_CARD";
    std::string m_insufficientSlotRankDescriptionStringID = "ID_TITLE_BOOST_CORD_INSUFFICIENT_RANK_FORMATTER";

private:
    static Task<void> LoadRankIcon(Ref<SocketDetailsViewController> self, int32_t rank);
    void OnUpgraded(const UnlockCharacterCombatCardSlotReplacementResult& result);
    void OnRefreshedAfterUpgrade();
};

} // namespace Tavro
