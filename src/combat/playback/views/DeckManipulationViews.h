#pragma once

#include "combat/api/core/CombatCard.h"
#include "combat/api/core/CombatCardData.h"
#include "combat/api/core/CombatPlayer.h"
#include "foundation/tarrow/Timer.h"
#include "foundation/tarrow/easing/Ease.h"
#include "ui/kit/UIView.h"

#include <memory>

namespace Nerin {
class UITextView;
}

namespace Tarrow {
class PrefabPool;
}

namespace Tavro {

class CombatCardView;
class CombatUI;
class ICombatGameMasterTemplates;
class UILocalizedTextView;

/// Shows the cards that a played card adds to a deck: they fly in, line up, and slide into the deck.
class DeckManipulationView final : public Nerin::UIView {
public:
    /// A card may say to add any number of copies; no more are shown than a deck could hold.
    static constexpr size_t MOST_CARDS = 30;

    static void Describe(TypeBuilder<DeckManipulationView>& type);

    /// The cards that the source's behaviours add to the target's deck. False when they add none.
    bool ShowInsertedCards(const CombatCard& source, Protos::CombatV2::CombatTargetV2 target,
                           Callback<void()> onInsertStarted, Callback<void()> onFinished);
    /// Shows nothing, calls nothing back and returns false for no cards.
    bool ShowInsertedCards(std::vector<CombatCardData> cards, Callback<void()> onInsertStarted,
                           Callback<void()> onFinished);
    /// In the view's own space: card i of n, spread evenly across the view.
    Vector3 GetTargetCardViewPos(int32_t index, int32_t count) const;
    size_t ActiveCardCount() const { return m_activeCardViews.size(); }

private:
    void OnInjected();
    void OnAwake() override;
    Routine InsertCards(std::vector<CombatCardData> cards, Callback<void()> onInsertStarted,
                        Callback<void()> onFinished);
    Routine IntroduceCard(CombatCardData card, Vector3 place);
    void ReturnCards();

    Ref<CombatCardView> m_cardPrefab;
    float m_cardIntroAnimTimeSeconds = 0.4f;
    float m_cardPreviewTimeSeconds = 1;
    float m_cardInsertAnimTimeSeconds = 0.4f;
    float m_cardAnimStaggerTimeSeconds = 0.1f;
    Tarrow::Ease m_cardIntroAnimEase{Tarrow::EaseType::CubicOut};
    Tarrow::Ease m_cardInsertAnimEase{Tarrow::EaseType::CubicIn};
    Vector3 m_cardIntroStartScale{0.5f, 0.5f, 0.5f};
    Vector3 m_cardSpawnOffset{0, 100, 0};
    Ref<Transform> m_deckTransform;
    Ref<ICombatGameMasterTemplates> m_combatTemplates;
    Ref<CombatUI> m_combatUI;
    std::unique_ptr<Tarrow::PrefabPool> m_cardPool;
    std::vector<Ref<CombatCardView>> m_activeCardViews;
    std::vector<Vector3> m_rowPlaces;
    size_t m_introsRunning = 0;
};

/// Names a card and says what using or recharging it does, for the player or the opponent.
class CardActionPreviewView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<CardActionPreviewView>& type);

    void ConfigureUsePreview(const CombatCard& card, bool isNPC);
    void ConfigureDiscardPreview(const CombatCard& card, bool isNPC);
    void ConfigureNextPreview(const CombatCard& card);
    void UpdateDisplayText(bool isNPC);

private:
    /// The side's stored texts; a card without a display keeps them.
    void Remember(const std::string& name, const std::string& description, bool isNPC);
    /// Whose move it is, by the side's icon, and what the move does.
    void ShowSide(bool isNPC, const std::string& title);

    Ref<UILocalizedTextView> m_nameText;
    Ref<Nerin::UITextView> m_descriptionText;
    Ref<UILocalizedTextView> m_actionText;
    Ref<SceneObject> m_playerIcon;
    Ref<SceneObject> m_npcIcon;
    std::string m_playCardTitle = "ID_TITLE_CARD_PLAY_ACTION";
    std::string m_discardCardTitle = "ID_TITLE_CARD_DISCARD_ACTION";
    std::string m_playerName;
    std::string m_playerDescription;
    std::string m_npcName;
    std::string m_npcDescription;
};

/// The banner that says whose turn it is.
class CombatTurnView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<CombatTurnView>& type);

    /// A banner that is still up is ended first, and its caller told.
    void ShowTurnChange(const CombatPlayer& player, Callback<void()> onFinished);

private:
    static constexpr float FADE_SECONDS = 0.2f;

    void OnInjected();
    Routine ShowBanner();

    Ref<UILocalizedTextView> m_turnText;
    float m_displayTimeSeconds = 2;
    std::string m_turnTextLocID = "ID_COMBAT_TURN_NOTIFICATION";
    Ref<CombatUI> m_combatUI;
    RoutineHandle m_bannerRoutine;
    Callback<void()> m_onFinished;
};

} // namespace Tavro
