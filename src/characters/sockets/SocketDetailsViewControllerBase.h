#pragma once

#include "characters/sockets/SocketRankPrompt.h"
#include "engine/routine/Task.h"
#include "protocol/Protos.h"
#include "protocol/common/CharacterFwd.h"
#include "ui/screens/UIViewController.h"

namespace Engine {
class Image;
class ParticleSystem;
} // namespace Engine
namespace Nerin {
class UITextView;
}

namespace Tavro {

class CharacterRankProgressBar;
class ICharacterLoadoutManager;
class IPlayerProgressionManager;
class IShopManager;
class RankIconAssetArchive;
class ResourceDrawerIconAssetArchive;
class UIButton;
enum class ResourceDrawerItemType : int32_t;

/// What the screens that raise one of a robot's slots by a rank share: the rank and its numbered icon, the robot's
/// rank progress, what the next rank costs against the player's balance, and the upgrade button.
class SocketDetailsViewControllerBase : public UIViewController {
public:
    static void Describe(TypeBuilder<SocketDetailsViewControllerBase>& type);

protected:
    SocketDetailsViewControllerBase() = default;

    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override {}

    virtual void OnUpgradeDidTap() {}

    /// The robot's rank progress, for the robot whose slot the screen shows.
    void InitializeProgressBar();
    /// The screen's resource on both icons, when the archive has it.
    void SetIcons(ResourceDrawerItemType icon);
    SocketRankPrompt::Views PromptViews() const;
    /// Where a slot of the robot at the given rank stands, with the cost of its next rank and the balance to pay it.
    SocketRankPrompt::Standing StandingAt(int32_t rank, int32_t cost, int32_t balance) const;
    /// The player's upgrade points, 0 without a shop.
    int32_t UpgradePoints() const;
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
    Ref<ICharacterLoadoutManager> m_characterLoadoutManager;
    Ref<IPlayerProgressionManager> m_progressionManager;
    Ref<IShopManager> m_shopManager;

    Protos::Common::Character m_character{};

private:
    void OnUpgradeTapped() { OnUpgradeDidTap(); }
    static Task<void> LoadRankIcon(Ref<SocketDetailsViewControllerBase> self, int32_t rank);
};

} // namespace Tavro
