/*
 * Shows three kinds of feedback in a fight: cards flying into the deck, the text of a played or
 * discarded card, and the turn banner. The deck and turn views put themselves into CombatUI once
 * injected, which is where the playback actions find them. Both run as routines on unscaled time
 * and report their end through a callback. The card preview has no routine: its Configure methods
 * store text for each side, and UpdateDisplayText then puts one side's text on screen.
 */
#include "combat/playback/views/DeckManipulationViews.h"

#include "combat/api/core/ICombatGameMasterTemplates.h"
#include "combat/screens/CombatUI.h"
#include "core/localization/StringExtensions.h"
#include "engine/math/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "foundation/tarrow/scene/PrefabPool.h"
#include "protocol/combatv2/CombatV2.h"
#include "ui/views/UILocalizedTextView.h"
#include "widgets/cards/CombatCardView.h"

#include <algorithm>

namespace Tavro {

namespace {

// A weighted sum without a clamp, so an ease that goes past 1 overshoots the goal: from 0 to 10
// with e at 1.1 gives 11.
Vector3 Eased(const Tarrow::Ease& ease, Vector3 from, Vector3 to, float t)
{
    const float e = ease.Evaluate(t, 1);
    return from * (1 - e) + to * e;
}

} // namespace

void DeckManipulationView::Describe(TypeBuilder<DeckManipulationView>& type)
{
    type.Field<&DeckManipulationView::m_cardPrefab>()
        .Field<&DeckManipulationView::m_cardIntroAnimTimeSeconds>(Optional)
        .Field<&DeckManipulationView::m_cardPreviewTimeSeconds>(Optional)
        .Field<&DeckManipulationView::m_cardInsertAnimTimeSeconds>(Optional)
        .Field<&DeckManipulationView::m_cardAnimStaggerTimeSeconds>(Optional)
        .Field<&DeckManipulationView::m_cardIntroAnimEase>(Optional)
        .Field<&DeckManipulationView::m_cardInsertAnimEase>(Optional)
        .Field<&DeckManipulationView::m_cardIntroStartScale>(Optional)
        .Field<&DeckManipulationView::m_cardSpawnOffset>(Optional)
        .Field<&DeckManipulationView::m_deckTransform>()
        .Inject(&DeckManipulationView::m_combatTemplates)
        .Inject(&DeckManipulationView::m_combatUI)
        .AfterInject(&DeckManipulationView::OnInjected);
}

void DeckManipulationView::OnInjected()
{
    m_combatUI->DeckManipulationView = this;
}

void DeckManipulationView::OnAwake()
{
    UIView::OnAwake();
    // Cards are made from this pool and returned to it, so the view must be awake before it shows
    // any.
    m_cardPool = std::make_unique<Tarrow::PrefabPool>(Ref<Transform>(&GetTransform()));
}

bool DeckManipulationView::ShowInsertedCards(const CombatCard& source, Protos::CombatV2::CombatTargetV2 target,
                                             Callback<void()> onInsertStarted, Callback<void()> onFinished)
{
    std::vector<CombatCardData> cards;
    for (const CombatCardBehavior& behavior : source.Behaviors) {
        if (!behavior.AddToDeckBehavior || behavior.AddToDeckBehavior->Target != target)
            continue;
        // A card that the templates do not know adds nothing. If no behaviour yields a card, the
        // list stays empty and the caller gets false.
        const CombatCardData* data = m_combatTemplates->TryGetCard(behavior.AddToDeckBehavior->Card);
        // The count comes from the server; a fight's deck never holds more than this many.
        for (int32_t i = 0; data && i < behavior.AddToDeckBehavior->Count && cards.size() < MOST_CARDS; ++i)
            cards.push_back(*data);
    }
    return ShowInsertedCards(std::move(cards), std::move(onInsertStarted), std::move(onFinished));
}

bool DeckManipulationView::ShowInsertedCards(std::vector<CombatCardData> cards, Callback<void()> onInsertStarted,
                                             Callback<void()> onFinished)
{
    // On false neither callback will ever be called, so the caller must end its own wait. A show
    // that is already running is left alone.
    if (cards.empty())
        return false;
    // Ends an earlier show together with its card intros. Their views stay in m_activeCardViews
    // until the new InsertCards returns them to the pool.
    StopAllRoutines();
    StartRoutine(InsertCards(std::move(cards), std::move(onInsertStarted), std::move(onFinished)));
    return true;
}

// Spreads the cards evenly, with a gap at both edges as well: at width 800 around x 0, three cards
// stand at -200, 0 and 200, and a single one at 0.
Vector3 DeckManipulationView::GetTargetCardViewPos(int32_t index, int32_t count) const
{
    const float width = GetRectTransform().Width();
    const float x =
        GetRectTransform().AnchoredPosition().x - width * 0.5f + width * float(index + 1) / float(count + 1);
    return {x, 0, 0};
}

void DeckManipulationView::ReturnCards()
{
    // The list is emptied before the cards go back, so no card can be returned twice.
    for (const Ref<CombatCardView>& card : std::exchange(m_activeCardViews, {})) {
        if (card)
            m_cardPool->Destroy(card);
    }
}

Routine DeckManipulationView::InsertCards(std::vector<CombatCardData> cards, Callback<void()> onInsertStarted,
                                          Callback<void()> onFinished)
{
    ReturnCards();
    // Intros that were stopped midway never counted themselves out, and a leftover count would
    // keep the wait below from ending.
    m_introsRunning = 0;
    Tarrow::Timer timer(Tarrow::TimeScale::Unscaled);
    timer.Start();
    const auto count = int32_t(cards.size());
    for (int32_t started = 0; started < count;) {
        // Card n is due at n times the stagger: with 0.2 seconds at 0, 0.2 and 0.4. After a long
        // frame several are due at once, and the inner loop starts them all without waiting.
        while (started < count && timer.Elapsed() >= m_cardAnimStaggerTimeSeconds * float(started)) {
            StartRoutine(IntroduceCard(cards[size_t(started)], GetTargetCardViewPos(started, count)));
            ++started;
        }
        if (started < count)
            co_await NextFrame();
    }
    while (m_introsRunning > 0)
        co_await NextFrame();
    // Measured from the start of the show, not from the end of the intros: with a preview time of
    // 2 seconds and intros done after 1.2, the cards rest for 0.8 more. A shorter preview time
    // adds no wait.
    while (timer.Elapsed() < m_cardPreviewTimeSeconds)
        co_await NextFrame();
    onInsertStarted();
    // Must come before the animation below, which divides by this time.
    if (m_cardInsertAnimTimeSeconds <= 0) {
        ReturnCards();
        onFinished();
        co_return;
    }
    timer.Start();
    const auto active = int32_t(m_activeCardViews.size());
    // The last card leaves first and the first card last. With 3 cards, 0.5 seconds of flight and
    // 0.1 of stagger, the delays are 0.2, 0.1 and 0, and the whole takes 0.7.
    const float total = m_cardInsertAnimTimeSeconds + m_cardAnimStaggerTimeSeconds * float(active - 1);
    // The cards move in local space, so the deck's world position is converted. Without a deck
    // transform they fly to this view's origin.
    const Vector3 deck =
        m_deckTransform ? GetTransform().InverseTransformPoint(m_deckTransform->Position()) : Vector3{};
    while (timer.Elapsed() < total) {
        for (int32_t k = 0; k < active; ++k) {
            const Ref<CombatCardView>& card = m_activeCardViews[size_t(k)];
            const float delay = m_cardAnimStaggerTimeSeconds * float(active - 1 - k);
            // Stays 0 until the card's delay is over and is held at 1 after its flight: at 0.3
            // seconds in the example above, the first card is at 0.2 and the last at 0.6.
            const float t = Math::Clamp01(std::max(timer.Elapsed() - delay, 0.0f) / m_cardInsertAnimTimeSeconds);
            if (card)
                card->GetTransform().SetLocalPosition(Eased(m_cardInsertAnimEase, m_rowPlaces[size_t(k)], deck, t));
        }
        co_await NextFrame();
    }
    // The cards need no last step onto the deck, as they vanish here anyway.
    ReturnCards();
    onFinished();
}

Routine DeckManipulationView::IntroduceCard(CombatCardData card, Vector3 place)
{
    const Ref<CombatCardView> view = m_cardPool->Instantiate(m_cardPrefab, Ref<Transform>(&GetTransform()), false);
    view->SetCard(card);
    view->GetTransform().SetLocalScale(m_cardIntroStartScale);
    view->GetTransform().SetAsLastSibling();
    const Vector3 start = place + m_cardSpawnOffset;
    view->GetTransform().SetLocalPosition(start);
    m_activeCardViews.push_back(view);
    // Keeps the places in step with the views by index. ReturnCards empties only the views, so
    // after a show of three cards the first new one cuts the places back to one before its own is
    // written.
    m_rowPlaces.resize(m_activeCardViews.size());
    m_rowPlaces.back() = place;
    if (m_cardIntroAnimTimeSeconds <= 0)
        co_return;
    ++m_introsRunning;
    Tarrow::Timer timer(Tarrow::TimeScale::Unscaled);
    timer.Start();
    while (timer.Elapsed() < m_cardIntroAnimTimeSeconds) {
        const float p = timer.Elapsed() / m_cardIntroAnimTimeSeconds;
        // Checked again in each frame, since the view may go away between two of them.
        if (view) {
            view->GetTransform().SetLocalPosition(Eased(m_cardIntroAnimEase, start, place, p));
            view->GetTransform().SetLocalScale(Eased(m_cardIntroAnimEase, m_cardIntroStartScale, Vector3::One(), p));
        }
        co_await NextFrame();
    }
    // The loop ends at some moment past the intro time, without a step at exactly 1, so the final
    // place and scale are set here.
    if (view) {
        view->GetTransform().SetLocalPosition(place);
        view->GetTransform().SetLocalScale(Vector3::One());
    }
    // Reached even if the view is gone, or InsertCards would wait for this intro for ever.
    --m_introsRunning;
}

void CardActionPreviewView::Describe(TypeBuilder<CardActionPreviewView>& type)
{
    type.Field<&CardActionPreviewView::m_nameText>(Optional)
        .Field<&CardActionPreviewView::m_descriptionText>(Optional)
        .Field<&CardActionPreviewView::m_actionText>(Optional)
        .Field<&CardActionPreviewView::m_playerIcon>(Optional)
        .Field<&CardActionPreviewView::m_npcIcon>(Optional)
        .Field<&CardActionPreviewView::m_playCardTitle>(Optional)
        .Field<&CardActionPreviewView::m_discardCardTitle>(Optional);
}

// Only stores the text, apart for each side, so that configuring one side leaves the other's text
// as it was. Nothing changes on screen until UpdateDisplayText.
void CardActionPreviewView::Remember(const std::string& name, const std::string& description, bool isNPC)
{
    (isNPC ? m_npcName : m_playerName) = name;
    (isNPC ? m_npcDescription : m_playerDescription) = description;
}

// Takes effect at once, unlike the remembered name and description.
void CardActionPreviewView::ShowSide(bool isNPC, const std::string& title)
{
    if (m_playerIcon)
        m_playerIcon->SetActive(!isNPC);
    if (m_npcIcon)
        m_npcIcon->SetActive(isNPC);
    if (m_actionText)
        m_actionText->SetText(title);
}

void CardActionPreviewView::ConfigureUsePreview(const CombatCard& card, bool isNPC)
{
    // Without Display the side keeps its earlier text, while the icons and the title still change.
    if (card.Display)
        Remember(card.Display->NameID, card.Display->BehaviorDescription(), isNPC);
    ShowSide(isNPC, m_playCardTitle);
}

void CardActionPreviewView::ConfigureDiscardPreview(const CombatCard& card, bool isNPC)
{
    if (card.Display)
        Remember(card.Display->NameID, card.Display->DiscardDescription(), isNPC);
    ShowSide(isNPC, m_discardCardTitle);
}

// Fills the player's side only, and leaves the title and the NPC icon as they are.
void CardActionPreviewView::ConfigureNextPreview(const CombatCard& card)
{
    if (!card.Display)
        return;
    m_playerName = card.Display->NameID;
    m_playerDescription = card.Display->BehaviorDescription();
    if (m_playerIcon)
        m_playerIcon->SetActive(true);
}

void CardActionPreviewView::UpdateDisplayText(bool isNPC)
{
    if (m_nameText)
        m_nameText->SetText(isNPC ? m_npcName : m_playerName);
    if (m_descriptionText)
        m_descriptionText->SetText(isNPC ? m_npcDescription : m_playerDescription);
}

void CombatTurnView::Describe(TypeBuilder<CombatTurnView>& type)
{
    type.Field<&CombatTurnView::m_turnText>()
        .Field<&CombatTurnView::m_displayTimeSeconds>(Optional)
        .Field<&CombatTurnView::m_turnTextLocID>(Optional)
        .Inject(&CombatTurnView::m_combatUI)
        .AfterInject(&CombatTurnView::OnInjected);
}

void CombatTurnView::OnInjected()
{
    m_combatUI->CombatTurnView = this;
}

void CombatTurnView::ShowTurnChange(const CombatPlayer& player, Callback<void()> onFinished)
{
    m_turnText->SetText(m_turnTextLocID, Localized(player.Character.DisplayName));
    // A banner still up is cut short. m_onFinished still belongs to its caller, who is told now,
    // before the new callback takes its place; otherwise that caller would wait in vain.
    if (m_bannerRoutine) {
        m_bannerRoutine.Stop();
        std::exchange(m_onFinished, {})();
    }
    m_onFinished = std::move(onFinished);
    m_bannerRoutine = StartRoutine(ShowBanner());
}

Routine CombatTurnView::ShowBanner()
{
    FadeIn(FADE_SECONDS);
    Tarrow::Timer timer(Tarrow::TimeScale::Unscaled);
    timer.Start();
    // The display time runs from the start of the fade-in, so it includes it.
    while (!timer.HasElapsed(m_displayTimeSeconds))
        co_await NextFrame();
    // The fade-out is not waited for: the callback below comes as it begins, so playback goes on
    // while the banner fades.
    FadeOut(FADE_SECONDS);
    // Cleared before the callback, which may ask for the next banner: ShowTurnChange must not find
    // this ending routine and stop it. The exchange likewise empties m_onFinished first, so a new
    // callback stored during the call is kept.
    m_bannerRoutine = {};
    std::exchange(m_onFinished, {})();
}

} // namespace Tavro
