#pragma once

#include "combat/api/core/CharacterLoadoutCombatDeckDetail.h"
#include "companions/api/ITinkrelLoadoutScreen.h"
#include "companions/api/TinkrelCombatCardDetails.h"
#include "engine/base/OrderedMap.h"
#include "signals/CharacterSignals.h"
#include "signals/ISignalListener.h"
#include "signals/TemplateSignals.h"
#include "widgets/cards/CharacterLoadoutCombatCardSlotViewModel.h"
#include "widgets/loadout/LoadoutViewController_V2.h"

namespace Tavro {

class ICharacterLoadoutCombatCardSlotGameMasterTemplates;
class ICombatGameMasterTemplates;
class IDynamicStringTemplateManager;
class TinkrelSlotUIView_V2;
class UITooltipViewController;

/// The companions' page of a robot's loadout: each slot in which a companion may stand in for the robot's card, with
/// the card in play there, its rank and the price of the next; from a slot, the swapping and the rank-up screens.
class TinkrelLoadoutViewController_V2 final
    : public LoadoutViewController_V2,
      public ITinkrelLoadoutScreen,
      public ISignalListener<CharacterLoadoutDidUpdateSignal>,
      public ISignalListener<GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>> {
public:
    using TinkrelCards = OrderedMap<Protos::Tinkrel::TinkrelV3Type, TinkrelCombatCardDetails>;

    static void Describe(TypeBuilder<TinkrelLoadoutViewController_V2>& type);

    void Prepare(Protos::Common::Character character, LobbyStartTimeFunc getLobbyStartTimeFunc) override
    {
        LoadoutViewController_V2::Prepare(character, std::move(getLobbyStartTimeFunc));
    }

    void OnSignalFired(const CharacterLoadoutDidUpdateSignal& signal) override;
    void OnSignalFired(const GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>& signal) override;

    const std::vector<CharacterLoadoutCombatCardSlotViewModel>& TinkrelData() const { return m_tinkrelData; }
    void ConfigureTinkrels();
    void OpenTinkrelSwap(int index);
    void OpenTinkrelSocketUpgrade(int index);
    /// The card's name, what it does and its icon in a bubble by the slot; a tooltip already open closes first.
    void OpenTinkrelDetails(int index);
    const Ref<UITooltipViewController>& CurrentTooltip() const { return m_currentTooltip; }

private:
    void ViewWillLoad() override;
    void ViewDidLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    void OnCardDetails(const TinkrelCards& details);
    void OnDeckDetails(const TinkrelCards& details, const std::optional<CharacterLoadoutCombatDeckDetail>& deck);
    void RenderSpecialAbilities();
    void DidTapTooltipDismiss();

    std::vector<Ref<TinkrelSlotUIView_V2>> m_tinkrelUISlots;
    Ref<ICombatGameMasterTemplates> m_combatTemplates;
    Ref<IDynamicStringTemplateManager> m_dynamicStringTemplateManager;
    Ref<ICharacterLoadoutCombatCardSlotGameMasterTemplates> m_combatCardSlotGameMasterTemplates;
    std::vector<CharacterLoadoutCombatCardSlotViewModel> m_tinkrelData;
    Ref<UITooltipViewController> m_currentTooltip;
    Ref<UITooltipViewController> m_previousTooltip;
};

} // namespace Tavro
