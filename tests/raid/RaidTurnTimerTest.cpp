/*
 * Drives one raid turn timer view with a turn length, a remaining time and a combat state, then
 * reads back its text and ring after a frame. The container supplies the view with a recording
 * combat manager and a settings template that the test changes between frames. The view lives
 * through the whole test, so each step starts from what the last one left on screen.
 */
#include "engine/content/Content.h"
#include "engine/ui/draw/Image.h"
#include "protocol/settings/ClientGameMasterTemplates.h"
#include "raid/inraid/RaidTurnTimerView.h"
#include "raid/templates/RaidSettingsTemplate.h"
#include "tests/combat/RecordingCombatManager.h"
#include "tests/support/ContainerTest.h"
#include "ui/kit/UITextView.h"

namespace Tavro {
namespace {

using State = Protos::CombatV2::CombatV2Proto_CombatState;

// The first three values must match the names of the children, since they tie the view's fields to
// them.
constexpr const char* TIMER = R"({"RaidTurnTimerView": {"m_timerTextView": "Text", "m_displayView": "Display",
    "m_progressImage": "Ring"}, "children": {"Text": {"UITextView": {}, "Label": {}}, "Display": {"Nerin.UIView": {}},
    "Ring": {"Image": {}}}})";

class RaidTurnTimerTest : public ContainerTest {
protected:
    RaidTurnTimerTest()
    {
        GetContainer().BindInstance<ICombatManager>(Ref(&m_combat));
        GetContainer().Bind<RaidSettingsTemplate>().WithInterfaces().AsOwnClass();
        StartContainer();
        m_timer = Instantiate(Content::Parse<RaidTurnTimerView>(TIMER));
    }

    // Leaves the view as built, so it has to pick up the new length on the next frame.
    void SetTurn(int32_t seconds) { Resolve<RaidSettingsTemplate>()->Set({.PickMoveDurationSeconds = seconds}); }
    std::string Text() const { return m_timer->GetComponentInChildren<Nerin::UITextView>()->GetText(); }
    float Fill() const { return m_timer->GetComponentInChildren<Engine::Image>()->FillAmount(); }

    RecordingCombatManager m_combat;
    Ref<RaidTurnTimerView> m_timer;
};

TEST_F(RaidTurnTimerTest, TheRingFillsByTheWholeTurnAndTheTextShowsTheNearestSecond)
{
    m_timer->OnSignalFired(CombatSessionStateDidChangeSignal{.CurrentState = State::PICK_MOVE});
    // The ring shows elapsed time: 12.4 s left of 30 gives (30 - 12.4) / 30 = 0.587. A turn of
    // zero length must give a full ring.
    struct Case {
        int32_t turnSeconds;
        float remaining;
        const char* text;
        float fill;
    };
    // A turn of 90 s counts against 90, not against its seconds part.
    for (const Case& turn : {Case{30, 12.4f, "00:12", 0.587f}, Case{90, 45, "00:45", 0.5f},
                             Case{90, 89.6f, "01:30", 0.004f}, Case{0, 5, "00:05", 1}}) {
        SetTurn(turn.turnSeconds);
        m_combat.remainingRaidTurnSeconds = turn.remaining;
        RunFrames(1);
        EXPECT_EQ(Text(), turn.text) << turn.turnSeconds << " s, " << turn.remaining << " left";
        EXPECT_NEAR(Fill(), turn.fill, 0.01f) << turn.turnSeconds << " s, " << turn.remaining << " left";
    }

    m_timer->OnSignalFired(CombatSessionStateDidChangeSignal{.CurrentState = State::OPPONENT_UPKEEP});
    // The last case left 00:05 on screen; a view still updating would now read 00:03.
    m_combat.remainingRaidTurnSeconds = 3;
    RunFrames(1);
    EXPECT_EQ(Text(), "00:05") << "only while the player picks a move";
}

} // namespace
} // namespace Tavro
