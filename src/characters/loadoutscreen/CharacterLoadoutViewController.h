/*
 * Declares a screen controller whose content arrives through asynchronous answers. Prepare selects
 * the robot and OnSignalFired takes in later changes of its loadout; both lead to the private
 * chain that runs from UpdateSlots to OnDeckDetails. The members keep what must last between those
 * callbacks: the current robot, its loadout, the slot views and the pending relayout.
 */
#pragma once

#include "combat/api/core/CharacterLoadoutCombatDeckDetail.h"
#include "core/api/stringtemplates/IDynamicStringTemplateManager.h"
#include "signals/CharacterSignals.h"
#include "signals/ISignalListener.h"
#include "ui/screens/UIViewController.h"
#include "widgets/cards/CharacterLoadoutCombatCardSlotViewModel.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class BotHealthBar;
class CharacterLoadoutCombatCardSlotView;
class ICharacterLoadoutCombatCardSlotGameMasterTemplates;
class ICharacterLoadoutGameMasterTemplates;
class ICharacterLoadoutManager;
class IContactGameMasterTemplates;
class UIViewFactory;

/// The combat-card slots of one robot: the slots that a companion can take under one container, the special abilities
/// under another. A tap opens the slot's details.
class CharacterLoadoutViewController final : public UIViewController,
                                             public ISignalListener<CharacterLoadoutDidUpdateSignal> {
public:
    /// Frames in which the layout is rebuilt after the slot views were.
    static constexpr int FORCED_LAYOUT_FRAMES = 2;

    static void Describe(TypeBuilder<CharacterLoadoutViewController>& type);

    void Prepare(Protos::Common::Character character);
    void OnSignalFired(const CharacterLoadoutDidUpdateSignal& signal) override;

    const std::vector<Ref<CharacterLoadoutCombatCardSlotView>>& CardSlotViews() const { return m_cardSlotViews; }

protected:
    void OnLateUpdate() override;

private:
    void ViewWillLoad() override;
    // Does nothing, because header and slots are filled from Prepare and from the update signal.
    void ConfigureViews() override {}

    void ConfigureHeader();
    void UpdateSlots();
    // Needs m_loadout to be set; it is dereferenced without a test.
    bool ViewsMatchSlots() const;
    void OnTinkrelCards(const IDynamicStringTemplateManager::TinkrelCards& tinkrelCards);
    void OnDeckDetails(const IDynamicStringTemplateManager::TinkrelCards& tinkrelCards,
                       const std::optional<CharacterLoadoutCombatDeckDetail>& deck);
    // Can return an empty reference when the factory yields no view; the caller then skips that
    // slot.
    Ref<CharacterLoadoutCombatCardSlotView> ViewFor(const CharacterLoadoutCombatCardSlot& slot,
                                                    const CharacterLoadoutCombatCardSlotTemplate& slotTemplate);
    void OpenSlotDetails(CharacterLoadoutCombatCardSlotViewModel model);

    Ref<Nerin::UITextView> m_botNameTextView;
    Ref<BotHealthBar> m_botHealthBar;
    Ref<Transform> m_basicSlotParentTransform;
    Ref<Transform> m_specialSlotParentTransform;
    Ref<ICharacterLoadoutGameMasterTemplates> m_loadoutTemplates;
    Ref<ICharacterLoadoutCombatCardSlotGameMasterTemplates> m_combatCardSlotGameMasterTemplates;
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    Ref<IContactGameMasterTemplates> m_contactTemplates;
    Ref<IDynamicStringTemplateManager> m_dynamicStringTemplateManager;
    Ref<UIViewFactory> m_viewFactory;

    // Holds views found at load as well as those created later. Entries can be empty, so each loop
    // over the list tests them.
    std::vector<Ref<CharacterLoadoutCombatCardSlotView>> m_cardSlotViews;
    // Replaced as a whole by each accepted signal, and empty until a loadout has been found.
    std::shared_ptr<ICharacterLoadout> m_loadout;
    CharacterLoadoutTemplate m_loadoutTemplate;
    // The key by which signals and deck answers for other robots are turned away.
    Protos::Common::Character m_character{};
    // Set once the slots are filled and consumed by the next OnLateUpdate, which loads the counter
    // below.
    bool m_forceLayoutUpdate = false;
    // Frames of layout still to run; below 1 the late update does no layout work.
    int m_forceLayoutUpdateFrameCounter = 0;
};

} // namespace Tavro
