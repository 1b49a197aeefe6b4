/*
 * Places the playback's views on a test stage from small inline prefabs and checks what they show,
 * when they call back and when they end. The deck view is tested alone and then through the
 * feedback action that waits for it in the root action list. The preview and the turn banner are
 * driven by direct calls and read through their text, icons and alpha. The views find their
 * templates and each other through the container, so the fixture fills it before a test places
 * anything.
 */
#include "combat/core/CombatGameMasterTemplates.h"
#include "combat/playback/actions/CombatActionList.h"
#include "combat/playback/actions/CombatSceneActions.h"
#include "combat/playback/views/DeckManipulationViews.h"
#include "combat/screens/CombatUI.h"
#include "engine/ui/CanvasGroup.h"
#include "protocol/combatv2/CombatV2.h"
#include "tests/ui/StageTest.h"
#include "ui/kit/UITextView.h"
#include "widgets/cards/CombatCardView.h"

namespace Tavro {
namespace {

namespace CombatV2 = Protos::CombatV2;

constexpr auto SCRAP = CombatV2::CombatCardV2(901);
constexpr auto SPARK = CombatV2::CombatCardV2(902);

// A row 400 wide with the deck far below it; the timings are the defaults.
constexpr std::string_view DECK = R"({
  "RectTransform": {"anchor": "Center", "size": [400, 200]},
  "DeckManipulationView": {"m_cardPrefab": "@builtin/characters/CombatCard", "m_deckTransform": "Deck"},
  "children": {"Deck": {"RectTransform": {"anchor": "Bottom", "size": [1, 1], "position": [0, -400]}}}
})";

// The view's fields name children of this prefab, and the tests look up the same names to read
// texts and icons.
constexpr std::string_view PREVIEW = R"({
  "RectTransform": {"size": [200, 100]},
  "CardActionPreviewView": {"m_nameText": "Name", "m_descriptionText": "Description", "m_actionText": "Action",
                            "m_playerIcon": "You", "m_npcIcon": "Enemy"},
  "children": {
    "Name": {"from": "@builtin/style/LocalizedTitle"}, "Description": {"from": "@builtin/style/BodyText"},
    "Action": {"from": "@builtin/style/LocalizedTitle"}, "You": {}, "Enemy": {}
  }
})";

// The banner starts at alpha 0, and the test expects it to be there again after the last turn
// change.
constexpr std::string_view BANNER = R"({
  "RectTransform": {"size": [300, 60]}, "CanvasGroup": {"alpha": 0},
  "CombatTurnView": {"m_turnText": "Text"},
  "children": {"Text": {"from": "@builtin/style/LocalizedTitle"}}
})";

class CombatPlaybackViews : public StageTest {
protected:
    CombatPlaybackViews()
    {
        GetContainer().Bind<CombatGameMasterTemplates>().WithInterfaces();
        GetContainer().Bind<CombatUI>();
        GetContainer().Bind<CombatActionList>().WithInterfaces().AsOwnClass();
        StartContainer();
        const auto templates = Resolve<CombatGameMasterTemplates>();
        // Only these two names have a template. The tests use "UNKNOWN" for a card that has none.
        templates->AddOrUpdateCard("SCRAP", {.CombatCard = SCRAP});
        templates->AddOrUpdateCard("SPARK", {.CombatCard = SPARK});
    }

    /// A card that adds those copies of those cards to the target's deck.
    static CombatCard Adding(std::vector<std::pair<std::string, int32_t>> copies,
                             CombatV2::CombatTargetV2 target = CombatV2::CombatTargetV2::COMBAT_TARGET_OPPONENT)
    {
        CombatV2::CombatCardV2Proto proto{.CombatCard = CombatV2::CombatCardV2(3)};
        for (const auto& [card, count] : copies)
            proto.Behaviors.emplace_back().SetAddToDeckBehavior({.CombatCard = card, .Count = count, .Target = target});
        return CombatCard(proto);
    }

    // The use text goes into the behaviour description and the recharge text into the discard one,
    // so the two preview kinds have different sources.
    static CombatCard Described(const std::string& name, const std::string& use, const std::string& recharge)
    {
        CombatV2::CombatCardV2Proto proto{.CombatCard = CombatV2::CombatCardV2(5)};
        auto& display = proto.CombatCardDisplay.Mutable();
        display.Name = name;
        display.BehaviorDescription.Mutable().TemplateId = use;
        display.DiscardBehaviorDescription.Mutable().TemplateId = recharge;
        return CombatCard(proto);
    }

    static std::string TextOf(const Component& root, std::string_view name)
    {
        return Find(root, name)->GetComponent<Nerin::UITextView>()->GetText();
    }
};

TEST_F(CombatPlaybackViews, InsertedCardsLineUpEvenlyHoldAndSlideIntoTheDeckLastFirst)
{
    const auto deck = Place<DeckManipulationView>(DECK);
    EXPECT_EQ(Resolve<CombatUI>()->DeckManipulationView, deck) << "the view enters itself for the playback";
    // Three cards in a row 400 wide leave four gaps of 100, which puts the cards at -100, 0 and
    // 100 with the edges at -200 and 200.
    EXPECT_FLOAT_EQ(deck->GetTargetCardViewPos(0, 3).x - deck->GetTargetCardViewPos(1, 3).x, -100);
    EXPECT_FLOAT_EQ(deck->GetTargetCardViewPos(0, 3).x, -100) << "equal gaps at both ends";

    int started = 0;
    int finished = 0;
    // Two of SCRAP and one of SPARK make the three cards expected below. The four unknown copies
    // must not take a place in the row or delay its end.
    deck->ShowInsertedCards(Adding({{"SCRAP", 2}, {"SPARK", 1}, {"UNKNOWN", 4}}),
                            CombatV2::CombatTargetV2::COMBAT_TARGET_OPPONENT, Unowned([&] { ++started; }),
                            Unowned([&] { ++finished; }));
    RunSeconds(0.05);
    EXPECT_EQ(deck->ActiveCardCount(), 1u) << "the second card starts a tenth of a second after the first";
    RunSeconds(0.9);
    EXPECT_EQ(deck->ActiveCardCount(), 3u) << "cards of unknown templates are left out";
    EXPECT_EQ(started, 0) << "the row holds for a second";
    // The clock is now at about 1.05 seconds. The start callback was still due at 0.95, so the
    // slide began between the two, and by 1.75 the finish callback must have come as well.
    RunSeconds(0.1);
    EXPECT_EQ(started, 1);
    RunSeconds(0.7);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(deck->ActiveCardCount(), 0u);

    // A card for the other deck, or none at all, shows nothing and calls nothing back.
    deck->ShowInsertedCards(Adding({{"SCRAP", 2}}), CombatV2::CombatTargetV2::COMBAT_TARGET_SELF,
                            Unowned([&] { ++started; }), Unowned([&] { ++finished; }));
    RunSeconds(2);
    // The sum is still the 1 + 1 of the first row, so neither callback ran again.
    EXPECT_EQ(started + finished, 2);
    EXPECT_EQ(deck->ActiveCardCount(), 0u);
}

TEST_F(CombatPlaybackViews, ADeckFeedbackEndsWithItsCardsAndAtOnceWhenItShowsNone)
{
    Place<DeckManipulationView>(DECK);
    const auto list = Resolve<CombatActionList>();
    // Longer than a row takes to show and slide away, so an action that ends within two seconds
    // cannot have ended by its time-out.
    constexpr float TIMEOUT = 7;
    // Without the fix a feedback that shows nothing held the fight until its time-out.
    struct Case {
        std::pair<std::string, int32_t> copies;
        bool shows;
    };
    // One row that shows a card and three that show none: no template, a count of zero and a
    // negative count.
    for (const auto& [copies, shows] : std::vector<Case>{
             {{"SCRAP", 1}, true}, {{"UNKNOWN", 2}, false}, {{"SCRAP", 0}, false}, {{"SPARK", -1}, false}}) {
        const std::string name = copies.first + " x" + std::to_string(copies.second);
        list->Add(std::make_unique<DeckManipulationFeedbackAction>(
            Adding({copies}), CombatV2::CombatTargetV2::COMBAT_TARGET_OPPONENT, TIMEOUT));
        // Two frames are enough for an action with nothing to show to start, finish and leave the
        // list, while the one with a card must still be there.
        RunFrames(2);
        EXPECT_EQ(list->Count(), shows ? 1u : 0u) << name;
        RunSeconds(1.9);
        EXPECT_EQ(list->Count(), 0u) << name << " ends with its cards' slide, long before the time-out";
        // Keeps an action that failed to end in one row from being counted in the next.
        list->Clear();
    }
}

TEST_F(CombatPlaybackViews, APreviewKeepsEachSidesWordsAndShowsThatSidesIcon)
{
    const auto preview = Place<CardActionPreviewView>(PREVIEW);
    // True stands for the enemy's side in these calls. Configuring stores that side's words and
    // sets the icon, and UpdateDisplayText then picks whose words are on show.
    preview->ConfigureUsePreview(Described("ID_COMBAT_CARD_SOLDIER_1", "ID_A", "ID_B"), true);
    preview->UpdateDisplayText(true);
    EXPECT_EQ(TextOf(*preview, "Name"), "ID_COMBAT_CARD_SOLDIER_1");
    EXPECT_EQ(TextOf(*preview, "Action"), "ID_TITLE_CARD_PLAY_ACTION");
    EXPECT_TRUE(preview->GetTransform().Find("Enemy")->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(preview->GetTransform().Find("You")->GetSceneObject().IsActiveSelf());
    preview->UpdateDisplayText(false);
    EXPECT_EQ(TextOf(*preview, "Name"), "") << "the player's words were never given";

    // The player's words are stored beside the enemy's and do not replace them, so switching back
    // below finds the first card's name again.
    preview->ConfigureDiscardPreview(Described("ID_COMBAT_CARD_SOLDIER_2", "ID_A", "ID_CARD_DISCARD_DESCRIPTION"),
                                     false);
    preview->UpdateDisplayText(false);
    EXPECT_EQ(TextOf(*preview, "Name"), "ID_COMBAT_CARD_SOLDIER_2");
    EXPECT_EQ(TextOf(*preview, "Action"), "ID_TITLE_CARD_DISCARD_ACTION");
    EXPECT_TRUE(preview->GetTransform().Find("You")->GetSceneObject().IsActiveSelf());
    preview->UpdateDisplayText(true);
    EXPECT_EQ(TextOf(*preview, "Name"), "ID_COMBAT_CARD_SOLDIER_1") << "the enemy's words stay";

    // A card without a display changes neither side's words, yet the preview still says whose move it is and what.
    preview->ConfigureUsePreview(CombatCard(CombatV2::CombatCardV2Proto{}), true);
    EXPECT_EQ(TextOf(*preview, "Action"), "ID_TITLE_CARD_PLAY_ACTION");
    EXPECT_TRUE(preview->GetTransform().Find("Enemy")->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(preview->GetTransform().Find("You")->GetSceneObject().IsActiveSelf());
    preview->UpdateDisplayText(true);
    EXPECT_EQ(TextOf(*preview, "Name"), "ID_COMBAT_CARD_SOLDIER_1");
    // The player's name still comes from the discard preview, two configurations earlier.
    preview->UpdateDisplayText(false);
    EXPECT_EQ(TextOf(*preview, "Name"), "ID_COMBAT_CARD_SOLDIER_2");
}

TEST_F(CombatPlaybackViews, ANewBannerEndsTheOneStillUpAndTellsItsCallerAtOnce)
{
    const auto banner = Place<CombatTurnView>(BANNER);
    EXPECT_EQ(Resolve<CombatUI>()->CombatTurnView, banner);
    CombatPlayer player("ada");
    player.Character.DisplayName = "ID_COMBAT_CARD_SOLDIER_1";
    std::vector<int> done;
    banner->ShowTurnChange(player, Unowned([&] { done.push_back(1); }));
    RunSeconds(1);
    EXPECT_EQ(TextOf(*banner, "Text"), "ID_COMBAT_TURN_NOTIFICATION");
    EXPECT_FLOAT_EQ(banner->GetComponent<CanvasGroup>()->Alpha(), 1);
    banner->ShowTurnChange(player, Unowned([&] { done.push_back(2); }));
    // The first caller is told inside the second call, as no frame has run in between. Otherwise a
    // caller that waits for its banner would wait for one that is gone.
    EXPECT_EQ(done, std::vector{1});
    // These two seconds also pass the moment when the first banner would have ended. Had its timer
    // survived, it could call back a second time or take the new banner down early.
    RunSeconds(2);
    EXPECT_EQ(done, std::vector{1}) << "the second banner stays its full two seconds";
    // The last 0.3 seconds leave room for the banner to go, and its callback and alpha 0 are both
    // expected by then.
    RunSeconds(0.3);
    EXPECT_EQ(done, (std::vector{1, 2}));
    EXPECT_FLOAT_EQ(banner->GetComponent<CanvasGroup>()->Alpha(), 0);
}

} // namespace
} // namespace Tavro
