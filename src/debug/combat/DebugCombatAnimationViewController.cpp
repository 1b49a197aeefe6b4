/*
 * Runs the screen on which two robots are picked and then made to play cards. ConfigureViews
 * registers the test animations with the DebugCombatManager under spare card ids, lists them
 * before the real cards and starts in PickingCharacters. Confirming the chooser spawns the pair
 * and moves to PickingMove, where Trigger sends the selected card to the manager; Clear removes
 * the pair and returns to the choice. The list, m_cardViewModels and m_curCardIndex share one
 * order, so an index from the list can be used on the vector directly.
 */
#include "debug/combat/DebugCombatAnimationViewController.h"

#include "combat/api/core/ICombatGameMasterTemplates.h"
#include "combat/api/playback/ICombatActionManager.h"
#include "core/api/state/IGameStateManager.h"
#include "core/localization/StringExtensions.h"
#include "debug/combat/DebugCharacterSelectView.h"
#include "engine/base/Enum.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "protocol/settings/ClientCombatV2GameMasterTemplates.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIToggle.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

namespace {

using Self = DebugCombatAnimationViewController;
namespace CombatV2 = Protos::CombatV2;
using CombatCardV2 = CombatV2::CombatCardV2;

} // namespace

void DebugCombatCardCell::Describe(TypeBuilder<DebugCombatCardCell>& type)
{
    type.Field<&DebugCombatCardCell::m_nameText>();
}

std::string DebugCombatCardCell::Caption(const DebugCombatCardViewModel& item)
{
    // Test animations carry the data made by DummyCardData, so they take the first branch as well.
    return item.CardData ? Localized(item.CardData->Display.NameID) : EnumName(item.Card);
}

void DebugCombatCardCell::UpdateContent(const DebugCombatCardViewModel& item)
{
    m_nameText->SetText(Caption(item));
}

void DebugCombatAnimationViewController::Describe(TypeBuilder<DebugCombatAnimationViewController>& type)
{
    type.Field<&Self::m_cardList>()
        .Field<&Self::m_triggerButton>()
        .Field<&Self::m_clearButton>()
        .Field<&Self::m_exitButton>()
        .Field<&Self::m_playerToggle>()
        .Field<&Self::m_pickMoveView>()
        .Field<&Self::m_characterSelectView>()
        .Field<&Self::m_combatAnimations>(Optional)
        .Inject(&Self::m_combatTemplates)
        .Inject(&Self::m_gameStateManager)
        .Inject(&Self::m_combatActionManager)
        .Inject(&Self::m_debugCombatManager)
        .Method<&Self::Trigger>()
        .Method<&Self::Clear>()
        .Method<&Self::Exit>();
}

CombatCardData DebugCombatAnimationViewController::DummyCardData(CombatCardV2 card,
                                                                 const DebugCombatAnimationTestMetdata& metadata)
{
    // An animation that is no card action has its type number cast into PlayerAction, so type 7
    // becomes action number 7. That number alone cannot tell the two kinds apart, which is why
    // TriggerCard asks the metadata.
    Protos::Settings::CombatCardV2TemplateProto cardTemplate{
        .CombatCard = card,
        .PlayerAction = metadata.AnimationType().IsCardAction
                            ? metadata.AnimationType().CardAction
                            : CombatV2::CombatCardActionV2(metadata.AnimationType().AnimationType),
        .OpponentAction = CombatV2::CombatCardActionV2::COMBAT_CARD_ACTION_BASIC_ATTACK};
    auto& display = cardTemplate.CombatCardDisplay.Mutable();
    display.Name = metadata.ActionName();
    display.BehaviorDescriptionTemplate.Mutable();
    display.DiscardBehaviorDescriptionTemplate.Mutable();
    // The template's id is the card number in decimal, such as "2147483647" for the first spare
    // id.
    return CombatCardData::FromTemplate(std::to_string(int32_t(card)), cardTemplate);
}

void DebugCombatAnimationViewController::ViewDidLoad()
{
    UIViewController::ViewDidLoad();
    m_triggerButton->OnTap() += {this, &Self::Trigger};
    m_clearButton->OnTap() += {this, &Self::Clear};
    m_exitButton->OnTap() += {this, &Self::Exit};
    m_characterSelectView->OnCharactersSelected += {this, &Self::OnCharactersSelected};
    m_cardList->OnSelectionChanged += {this, &Self::OnCardSelectionChanged};
}

void DebugCombatAnimationViewController::ViewWillUnload()
{
    // Removes the five handlers that ViewDidLoad added; a handler added there needs its
    // counterpart here.
    UIViewController::ViewWillUnload();
    m_triggerButton->OnTap() -= {this, &Self::Trigger};
    m_clearButton->OnTap() -= {this, &Self::Clear};
    m_exitButton->OnTap() -= {this, &Self::Exit};
    m_characterSelectView->OnCharactersSelected -= {this, &Self::OnCharactersSelected};
    m_cardList->OnSelectionChanged -= {this, &Self::OnCardSelectionChanged};
}

void DebugCombatAnimationViewController::ConfigureViews()
{
    m_cardViewModels.clear();
    const std::vector<CombatCardV2> cards = EnumValues<CombatCardV2>();
    int32_t nextId = FIRST_TEST_CARD_ID;
    for (const DebugCombatAnimationTestMetdata& metadata : m_combatAnimations) {
        // Ids are handed out downwards past those in use. With no card near the top, three
        // animations get 2147483647, 2147483646 and 2147483645; if 2147483646 were a card, the
        // last two would get 2147483645 and 2147483644. The decrement after each use keeps them
        // distinct.
        while (std::ranges::find(cards, CombatCardV2(nextId)) != cards.end())
            --nextId;
        const CombatCardV2 id = CombatCardV2(nextId--);
        const CombatCardData data = DummyCardData(id, metadata);
        CombatV2::CombatCardV2Proto proto = DebugCombatManager::CardProtoOf(data);
        // NpcPriority carries the animation's reset time here. CardProtoOf does not set it, so it
        // has to be written before the message is moved into the manager.
        proto.NpcPriority = metadata.ResetTime();
        m_debugCombatManager->AddAnimationAsCard(id, std::move(proto), metadata);
        m_cardViewModels.push_back({id, data});
    }
    // Goes through the enumeration, not the templates, so a card without a template is listed too;
    // triggering it does nothing, as the manager finds no message for it.
    for (const CombatCardV2 card : cards) {
        const CombatCardData* data = m_combatTemplates->TryGetCard(card);
        m_cardViewModels.push_back({card, data ? std::optional(*data) : std::nullopt});
    }
    // Searched by id because the test animations shift the real cards: after three of them, the
    // enumeration's second card stands at index 4. Without an attack card the first entry is
    // selected.
    const auto attack =
        std::ranges::find(m_cardViewModels, CombatCardV2::COMBAT_CARD_ATTACK, &DebugCombatCardViewModel::Card);
    m_curCardIndex = attack == m_cardViewModels.end() ? 0 : static_cast<int>(attack - m_cardViewModels.begin());
    m_cardList->UpdateData(m_cardViewModels);
    m_cardList->SelectCell(m_curCardIndex, 0, Tarrow::EaseType::LinearInOut);
    // m_curState begins as None, so this first change passes the equality check in SetState and
    // sets up the views.
    SetState(State::PickingCharacters);
}

void DebugCombatAnimationViewController::OnUpdate()
{
    // Hides the move controls while an action plays and brings them back afterwards. Without the
    // state check they would also appear during the choice of robots.
    if (m_curState == State::PickingMove)
        m_pickMoveView->SetActive(!m_combatActionManager->IsRunningAction());
}

void DebugCombatAnimationViewController::SetState(State state)
{
    // Asking for the current state leaves the views alone; otherwise a repeated PickingMove would
    // show the move controls that OnUpdate has hidden during an action.
    if (state == m_curState)
        return;
    m_curState = state;
    if (state == State::PickingMove) {
        m_characterSelectView->Hide();
        m_pickMoveView->SetActive(true);
    } else if (state == State::PickingCharacters) {
        m_characterSelectView->Show();
        m_pickMoveView->SetActive(false);
    }
}

void DebugCombatAnimationViewController::OnCharactersSelected(Protos::Common::Character player,
                                                              Protos::Common::Character npc)
{
    m_debugCombatManager->SpawnCharacters(player, npc);
    SetState(State::PickingMove);
}

void DebugCombatAnimationViewController::Clear()
{
    m_debugCombatManager->Clear();
    SetState(State::PickingCharacters);
}

void DebugCombatAnimationViewController::Trigger()
{
    // Covers an empty list as well, where index 0 is already equal to the size.
    if (m_curCardIndex < 0 || std::cmp_greater_equal(m_curCardIndex, m_cardViewModels.size()))
        return;
    // The toggle is on for the player while the manager asks whether the opponent plays, hence the
    // negation.
    m_debugCombatManager->TriggerCard(m_cardViewModels[size_t(m_curCardIndex)].Card, !m_playerToggle->IsOn());
}

void DebugCombatAnimationViewController::OnCardSelectionChanged(int index)
{
    if (index >= 0 && std::cmp_less(index, m_cardViewModels.size()))
        m_curCardIndex = index;
}

void DebugCombatAnimationViewController::Exit()
{
    m_gameStateManager->SetState(GameState::Map);
    Dismiss();
}

} // namespace Tavro
