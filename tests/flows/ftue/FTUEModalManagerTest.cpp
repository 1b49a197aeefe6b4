/*
 * Checks when tutorial tips appear on the stage's window, what they say and what they record. A
 * tip is triggered by a signal or by a direct call to the manager, a help topic by the help
 * button's signal. The player double tells which tips were seen, and the telemetry double takes
 * the reports. As the modals fade in and out, each test runs FADE_SECONDS before it looks at the
 * window again.
 */
#include "flows/ftue/FTUEModalManager.h"
#include "account/api/ftue/PlayerTutorial.h"
#include "core/localization/StringExtensions.h"
#include "engine/ui/text/Label.h"
#include "flows/ftue/JITOptionsArchive.h"
#include "protocol/telemetry/CorvaneClientTelemetry.h"
#include "signals/UISignals.h"
#include "tests/support/MockPlayerManager.h"
#include "tests/support/MockTelemetryManager.h"
#include "tests/ui/StageTest.h"
#include "ui/api/modals/InfoModalType.h"
#include "ui/kit/UITextView.h"
#include "ui/modals/ModalIconViewController.h"
#include "ui/modals/MultipageAlertModalViewController.h"

namespace Tavro {
namespace {

using testing::_;
using testing::NiceMock;
using testing::Return;
using Type = PlayerTutorialType;

/// The tips on the stage's window. The player's record is a double: the tips only ask it and mark on it, and the
/// marking's request is the player manager's, tested against the server.
class FTUEModalManagerTest : public StageTest {
protected:
    FTUEModalManagerTest()
    {
        // Both signals are declared and both doubles bound before the manager is placed, so it
        // finds them as it comes up.
        Bus().AddSignalDeclaration(SignalType::Of<PlayerDidTriggerTutorialModalSignal>());
        Bus().AddSignalDeclaration(SignalType::Of<PlayerDidClickHelpButtonSignal>());
        GetContainer().BindInstance<IPlayerManager>(m_player);
        GetContainer().BindInstance<ITelemetryManager>(m_telemetry);
        // Only a test changes m_seen. CompleteTutorial on the double adds nothing to it, so a tip
        // stays unseen until the test says otherwise.
        ON_CALL(m_player, HasCompletedTutorial).WillByDefault([this](Type type) { return m_seen.contains(type); });
        m_manager = Place<FTUEModalManager>(R"({"from": "@builtin/flows/ftue/ModalManager"})");
    }

    // Searches the window anew at each call, so a list taken before a tap does not tell what is
    // shown after it.
    template <class T>
    std::vector<Ref<T>> Shown() const
    {
        return Window().GetComponentsInChildren<T>();
    }
    // Reads the text view at or below the named object, so the name may be that of a button that
    // holds its label as a child.
    static std::string Text(const Component& root, std::string_view name)
    {
        return Find(root, name)->template GetComponentInChildren<Nerin::UITextView>()->GetText();
    }

    NiceMock<MockPlayerManager> m_player;
    NiceMock<MockTelemetryManager> m_telemetry;
    std::set<Type> m_seen;
    Ref<FTUEModalManager> m_manager;
};

// A tip is shown if it is unseen or forced. Marking needs it to be shown and unseen, so the forced
// repeat in the third row is reported to telemetry but not marked again.
TEST_F(FTUEModalManagerTest, AnIconTipShowsOnceUnlessForcedAndIsMarkedSeenAsItShows)
{
    struct Case {
        bool seenBefore;
        bool forceShow;
        bool shows;
    };
    for (const Case row : {Case{false, false, true}, Case{true, false, false}, Case{true, true, true}}) {
        SCOPED_TRACE(testing::Message() << row.seenBefore << row.forceShow);
        m_seen = row.seenBefore ? std::set{Type::FirstBotLeveledUpJit} : std::set<Type>{};
        int confirmed = 0;
        // The condition turns into a count of 0 or 1: the first row expects one marking, the other
        // two none.
        EXPECT_CALL(m_player, CompleteTutorial(Type::FirstBotLeveledUpJit)).Times(row.shows && !row.seenBefore);
        EXPECT_CALL(m_telemetry, FTUETutorialStartTriggered(Type::FirstBotLeveledUpJit)).Times(row.shows);
        EXPECT_CALL(m_telemetry, FTUETutorialEndTriggered(Type::FirstBotLeveledUpJit, false)).Times(row.shows);
        Bus().Fire(PlayerDidTriggerTutorialModalSignal{.PlayerTutorialType = Type::FirstBotLeveledUpJit,
                                                       .ForceShow = row.forceShow,
                                                       .OnConfirm = Unowned([&] { ++confirmed; })});
        RunSeconds(FADE_SECONDS);
        // A flow that waits on the tip goes on at once when there is none.
        EXPECT_EQ(confirmed, row.shows ? 0 : 1);
        ASSERT_EQ(Shown<ModalIconViewController>().size(), row.shows ? 1U : 0U);
        if (row.shows) {
            Tap(*Shown<ModalIconViewController>()[0], "Confirm");
            RunSeconds(FADE_SECONDS);
            EXPECT_EQ(confirmed, 1);
            EXPECT_TRUE(Shown<ModalIconViewController>().empty());
        }
        // Checks this row's counts before the next row sets its own. The default answer of
        // HasCompletedTutorial stays, as only expectations are cleared.
        testing::Mock::VerifyAndClearExpectations(&m_player);
        testing::Mock::VerifyAndClearExpectations(&m_telemetry);
    }
}

// The texts are looked up by the tutorial type's numeric value, so renumbering the enum would give
// a tip another tip's texts.
TEST_F(FTUEModalManagerTest, AnIconTipsTextsComeFromItsNumberAndOnlyTheDiscardTipShowsItsOverlay)
{
    struct Case {
        Type type;
        std::string confirmTextID;
        std::string overlayShown;
        std::string button;
    };
    const std::string gotIt = Localized("ID_OK");
    // An empty confirm ID falls back to the text of ID_BUTTON_CONFIRM, and a given one replaces
    // it.
    for (const Case& row :
         {Case{Type::FirstTinkrelJit, "", "", Localized("ID_BUTTON_CONFIRM")},
          Case{Type::FTUECombatAttack, "ID_OK", "", gotIt}, Case{Type::FTUECombatDiscard, "ID_OK", "2", gotIt}}) {
        const int number = static_cast<int>(row.type);
        SCOPED_TRACE(number);
        // Each row sends the same overlay text and icon, so the difference in the overlay can only
        // come from the tutorial type.
        Bus().Fire(PlayerDidTriggerTutorialModalSignal{.PlayerTutorialType = row.type,
                                                       .ConfirmTextID = row.confirmTextID,
                                                       .IconOverlayText = "2",
                                                       .UIIconType = UIIconType::Energy});
        RunSeconds(FADE_SECONDS);
        ASSERT_EQ(Shown<ModalIconViewController>().size(), 1U);
        const ModalIconViewController& modal = *Shown<ModalIconViewController>()[0];
        const std::string id = "ID_JIT_TUTORIAL_" + std::to_string(number);
        EXPECT_EQ(Text(modal, "Title"), Localized(id + "_NAME"));
        EXPECT_EQ(Text(modal, "Description"), Localized(id + "_DESC"));
        EXPECT_EQ(Text(modal, "Confirm"), row.button);
        // The overlay is a plain Label on the object itself, so the Text helper, which looks for a
        // text view, does not fit here.
        EXPECT_EQ(Find(modal, "Overlay")->GetComponent<Label>()->GetText(), row.overlayShown);
        // Closes the tip before the next row, which again expects exactly one on the window.
        Tap(modal, "Confirm");
        RunSeconds(FADE_SECONDS);
    }
}

// Covers three cases: a tip without pages, a seen tip that TryShowJIT refuses, and a seen tip that
// ShowJIT shows all the same.
TEST_F(FTUEModalManagerTest, APagedTipComesFromTheArchiveAndRunsItsCallbackWhenConfirmed)
{
    int confirmed = 0;
    const Callback<> onConfirm = Unowned([&] { ++confirmed; });

    // Without pages it is tried again next time: nothing is marked.
    EXPECT_CALL(m_player, CompleteTutorial(_)).Times(0);
    m_manager->ShowJIT(Type::FirstRaidJit, onConfirm, nullptr);
    EXPECT_EQ(TakeErrors("Failed showing JIT `FirstRaidJit`: No options set in the JITOptionsArchive"), 1);
    testing::Mock::VerifyAndClearExpectations(&m_player);

    m_seen = {Type::FirstBeaconsInteraction};
    // False tells the caller that nothing was shown; the callback is not run either, as the final
    // count shows.
    EXPECT_FALSE(m_manager->TryShowJIT(Type::FirstBeaconsInteraction, onConfirm, nullptr));
    RunSeconds(FADE_SECONDS);
    EXPECT_TRUE(Shown<MultipageAlertModalViewController>().empty());

    // Shown every time when asked directly, and marked again, which the player manager skips.
    EXPECT_CALL(m_player, CompleteTutorial(Type::FirstBeaconsInteraction));
    EXPECT_CALL(m_telemetry, FTUETutorialStartTriggered(Type::FirstBeaconsInteraction));
    EXPECT_CALL(m_telemetry, FTUETutorialEndTriggered(Type::FirstBeaconsInteraction, false));
    m_manager->ShowJIT(Type::FirstBeaconsInteraction, onConfirm, nullptr);
    RunSeconds(FADE_SECONDS);
    ASSERT_EQ(Shown<MultipageAlertModalViewController>().size(), 1U);
    // Holds a reference of its own to the tip, which is used through both taps.
    const Ref<MultipageAlertModalViewController> tip = Shown<MultipageAlertModalViewController>()[0];
    EXPECT_EQ(Text(*tip, "Title"), "Beacons");
    // Confirm is tapped only after paging on with Next, so the tip has a further page.
    Tap(*tip, "Next");
    Tap(*tip, "Confirm");
    RunSeconds(FADE_SECONDS);
    // One call over the whole test: neither the tip without pages nor the refused one ran the
    // callback they share.
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(Shown<MultipageAlertModalViewController>().empty());
}

// Help topics can be opened again and again and are not part of the player's record, so no
// completion may be requested in either half of the test.
TEST_F(FTUEModalManagerTest, AHelpButtonOpensItsTopicOutsideTheTutorialAndMarksNothing)
{
    using Protos::Telemetry::TutorialTelemetryStep;
    constexpr auto HELP = TutorialTelemetryStep::TUTORIAL_TELEMETRY_STEP_CLICK_HELP_ICON;
    EXPECT_CALL(m_player, CompleteTutorial(_)).Times(0);

    // The stage stands in for the tutorial state here; while it says a tutorial runs, the help
    // button opens nothing.
    Resolve<Sandbox::UiStage>()->isInTutorial = true;
    Bus().Fire(PlayerDidClickHelpButtonSignal{InfoModalType::CorrodeStatus, ""});
    RunSeconds(FADE_SECONDS);
    EXPECT_TRUE(Shown<ModalIconViewController>().empty());

    Resolve<Sandbox::UiStage>()->isInTutorial = false;
    // Open must be reported before Close. Both use the type None, as a help topic belongs to no
    // tutorial.
    testing::InSequence order;
    EXPECT_CALL(m_telemetry, FTUETutorialActionTaken(Type::None, HELP, "Open CorrodeStatus"));
    EXPECT_CALL(m_telemetry, FTUETutorialActionTaken(Type::None, HELP, "Close CorrodeStatus"));
    // The signal's second value is added to the end of the topic's localized description, as the
    // check below shows.
    Bus().Fire(PlayerDidClickHelpButtonSignal{InfoModalType::CorrodeStatus, " (2)"});
    RunSeconds(FADE_SECONDS);
    ASSERT_EQ(Shown<ModalIconViewController>().size(), 1U);
    const ModalIconViewController& modal = *Shown<ModalIconViewController>()[0];
    EXPECT_EQ(Text(modal, "Description"), Localized("ID_HELP_110_DESC") + " (2)");
    // Confirming closes the topic and brings the Close report that the sequence still waits for.
    Tap(modal, "Confirm");
    RunSeconds(FADE_SECONDS);
}

} // namespace
} // namespace Tavro
