#pragma once

#include "engine/math/Color.h"
#include "engine/routine/Task.h"
#include "robots/loadout/CharacterLoadout.h"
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

class BotItemSlotView;
class ICharacterLoadoutManager;
class IPlayerProgressionManager;
class RankIconAssetArchive;
class UIButton;
class UIWindow;

/// The rank of a boost-core slot above the screens that fill it, with what the next rank needs and a button to the
/// slot's upgrade screen.
class CharacterSocketRankHeader final : public Nerin::UIView, public ISignalListener<ViewControllerWillUnloadSignal> {
public:
    static constexpr const char* SLOT_RANK_REQUIREMENT_ID = "ID_TITLE_SLOT_RANK_REQUIREMENT_FORMATTER";
    static constexpr const char* SLOT_RANK_DESCRIPTION_ID = "ID_TITLE_BOOST_CORE_RANK_REQUIREMENT_FORMATTER";
    static constexpr const char* INSUFFICIENT_SLOT_RANK_DESCRIPTION_ID =
        "ID_TITLE_BOOST_CORD_INSUFFICIENT_RANK_FORMATTER";
    static constexpr const char* SLOT_MAX_RANK_ID = "ID_TITLE_UPGRADE_SLOT_PROMPT_MAX";

    static void Describe(TypeBuilder<CharacterSocketRankHeader>& type);

    void Initialize(Ref<BotItemSlotView> slotView);
    void RefreshHeader();
    void OnSignalFired(const ViewControllerWillUnloadSignal& signal) override;

    const CharacterModItemSlot& CurrentSlot() const { return m_currentSlot; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpgradeDidTap();
    void OnRefreshedAfterSocketScreen();
    static Task<void> ShowRankIcon(Ref<CharacterSocketRankHeader> self, int32_t rank);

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

    CharacterModItemSlot m_currentSlot;
    int32_t m_currentlySupportedRank = 0;
    Ref<BotItemSlotView> m_slotView;
    std::string m_slotViewRankString;
};

} // namespace Tavro
