#pragma once

#include "engine/math/Color.h"
#include "engine/routine/Task.h"
#include "protocol/Protos.h"
#include "protocol/common/CharacterFwd.h"
#include "signals/ISignalListener.h"
#include "signals/UISignals.h"
#include "ui/kit/UIView.h"

#include <string>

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

/// What the rank headers of a robot's slots share: the slot's rank, what the next rank needs, and a button to the
/// slot's upgrade screen, after which the header reads the slot again.
class SocketRankHeader : public Nerin::UIView, public ISignalListener<ViewControllerWillUnloadSignal> {
public:
    static void Describe(TypeBuilder<SocketRankHeader>& type);

    virtual void RefreshHeader() {}
    void OnSignalFired(const ViewControllerWillUnloadSignal& signal) override;

protected:
    /// The texts of one refresh: the description below the supported rank, and the keys at or above it.
    struct Texts {
        std::string RankRequirementID;
        std::string UpgradableDescription;
        std::string MaxRankID;
        std::string InsufficientRankID;
    };

    SocketRankHeader() = default;

    void OnEnable() override;
    void OnDisable() override;

    /// Shows the slot's rank for the robot: below the rank that its level supports the button is enabled; at it, the
    /// description says the level that the next rank needs, or that the slot is at its top, and the button is
    /// disabled.
    void Show(Protos::Common::Character character, int32_t rank, const Texts& texts);

    virtual void OnUpgradeDidTap() {}
    /// Whether the screen that closes is one that this header's button presents.
    virtual bool IsOwnSocketScreen(const ViewControllerWillUnloadSignal& /*signal*/) const { return false; }
    virtual void OnRefreshedAfterSocketScreen() {}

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

    int32_t m_currentlySupportedRank = 0;
    std::string m_slotViewRankString;

private:
    void OnTapped() { OnUpgradeDidTap(); }
    static Task<void> ShowRankIcon(Ref<SocketRankHeader> self, int32_t rank);
};

} // namespace Tavro
