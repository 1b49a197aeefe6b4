#pragma once

#include "characters/sockets/SocketRankPrompt.h"
#include "engine/math/Color.h"
#include "engine/routine/Task.h"
#include "protocol/common/CharacterFwd.h"
#include "robots/loadout/CharacterLoadout.h"
#include "signals/ISignalListener.h"
#include "signals/ShopSignals.h"
#include "ui/screens/UIViewController.h"

namespace Engine {
class Image;
class ParticleSystem;
} // namespace Engine
namespace Nerin {
class UITextView;
}

namespace Tavro {

class BotItemSlotView;
class CharacterRankProgressBar;
class ICharacterLoadoutManager;
class ICharacterModItemSlotTemplates;
class IPlayerProgressionManager;
class IShopManager;
class RankIconAssetArchive;
class ResourceDrawerIconAssetArchive;
class UIButton;
struct UpgradeCharacterModItemSlotResult;

/// Raises a boost-core slot by one rank for upgrade points, up to the rank that the robot's level supports.
class CharacterSocketDetailsViewController final : public UIViewController,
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

    const CharacterModItemSlot& CurrentSlot() const { return m_currentSlot; }

private:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override {}

    void SetOverrideIcons();
    void RefreshView(const CharacterModItemSlot& slot);
    void ConfigureAvailableUpgradePoints();
    int32_t GetUpgradeCost(const CharacterModItemSlot& slot, int32_t rank) const;
    int32_t UpgradePoints() const;
    SocketRankPrompt::Standing StandingOf(const CharacterModItemSlot& slot) const;
    void OnUpgradeDidTap();
    void OnUpgraded(const UpgradeCharacterModItemSlotResult& result);
    void OnRefreshedAfterUpgrade();
    static Task<void> ShowRankIcon(Ref<CharacterSocketDetailsViewController> self, int32_t rank);

    Ref<ParticleSystem> m_upgradeParticleSystem;
    Ref<CharacterRankProgressBar> m_characterRankProgressBar;
    Ref<Image> m_numberedRankIcon;
    Ref<Nerin::UITextView> m_rankTitle;
    Ref<Nerin::UITextView> m_rankUpgradePrompt;
    Ref<UIButton> m_upgradeButton;
    Ref<Image> m_upgradeCostIcon;
    Ref<Nerin::UITextView> m_upgradeCostText;
    Ref<Nerin::UITextView> m_acquiredUpgradePointsTextView;
    Ref<Image> m_acquiredUpgradePointsIconImage;
    Color m_insufficientLevelTextColor = Color::Red();
    Ref<RankIconAssetArchive> m_rankIconAssetArchive;
    Ref<ResourceDrawerIconAssetArchive> m_iconAssetArchive;

    Ref<ICharacterModItemSlotTemplates> m_characterModItemSlotTemplates;
    Ref<ICharacterLoadoutManager> m_characterLoadoutManager;
    Ref<IPlayerProgressionManager> m_progressionManager;
    Ref<IShopManager> m_shopManager;

    Ref<BotItemSlotView> m_slotView;
    Protos::Common::Character m_character{};
    CharacterModItemSlot m_currentSlot;
};

} // namespace Tavro
