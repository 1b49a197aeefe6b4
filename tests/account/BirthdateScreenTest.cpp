/*
 * Runs the birthdate screen against a mocked player manager and records the narrative actions it
 * fires. Confirming passes the date to SetBirthdate, whose default here fires
 * BirthdateDidChangeSignal at once, and the story action is then looked for in the recorder. The
 * signals, the bindings and the recorder are set up before the screen is presented.
 */
#include "account/agegate/PlayerBirthdateRequestViewController.h"
#include "assets/archives/AssetGameMasterTemplates.h"
#include "characters/models/CharacterModelSettings.h"
#include "core/api/rpc/ServerTime.h"
#include "engine/ui/widgets/TextField.h"
#include "missions/api/NarrativeSignals.h"
#include "missions/api/narrative/NarrativeStoryCommand.h"
#include "signals/PlayerSignals.h"
#include "signals/TemplateSignals.h"
#include "tests/support/MockPlayerManager.h"
#include "tests/support/SignalTest.h"
#include "tests/ui/StageTest.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"

namespace Tavro {
namespace {

using testing::_;
using testing::NiceMock;

/// The screen on its authored layout. The player manager is a double: the screen only asks it to record the date, which
/// the manager announces at once without asking the server.
class BirthdateScreenTest : public StageTest {
protected:
    BirthdateScreenTest()
    {
        for (const SignalType& type :
             {SignalType::Of<BirthdateDidChangeSignal>(), SignalType::Of<BirthdateChangeDidFailSignal>(),
              SignalType::Of<NarrativeActionWasTakenSignal>(),
              SignalType::Of<GameMasterTemplateDidUpdateSignal<IAssetGameMasterTemplates>>()})
            Bus().AddSignalDeclaration(type);
        GetContainer().BindInstance<IPlayerManager>(m_player);
        GetContainer()
            .BindInstance(Content::Load<CharacterModelSettings>("characters/CharacterModelSettings"))
            .WithInterfaces();
        // The pointer leads into the recorder's own list, so the tests see each action as it is
        // fired.
        m_actions = &GetContainer().Create<SignalRecorder<NarrativeActionWasTakenSignal>>()->signals;
        // The callback is left uncalled, so what the screen does next cannot depend on it.
        ON_CALL(m_player, SetBirthdate).WillByDefault([](DateTime, Callback<>) {
            Bus().Fire(BirthdateDidChangeSignal{});
        });
        m_screen = Window().Present<PlayerBirthdateRequestViewController>(false);
        RunSeconds(FADE_SECONDS);
    }

    std::string Count() const { return Find(*m_screen, "Count")->GetComponent<Nerin::UITextView>()->GetText(); }
    Ref<TextField> Input() const { return Find(*m_screen, "Birthday")->GetComponent<TextField>(); }

    NiceMock<MockPlayerManager> m_player;
    std::vector<NarrativeActionWasTakenSignal>* m_actions = nullptr;
    Ref<PlayerBirthdateRequestViewController> m_screen;
};

TEST_F(BirthdateScreenTest, AnyTextGoesOnWithTheStoryOnceTheStoryEnablesTheButton)
{
    // The length is taken from today's date in the same short format, so the expected counter does
    // not rest on a fixed number of characters.
    const int dateLength = Text::Length(ServerTime::UTCNow().ToString("d"));
    EXPECT_EQ(Count(), "0/" + std::to_string(dateLength));
    EXPECT_EQ(Find(*m_screen, "Description")->GetComponent<Nerin::UITextView>()->GetText(), "Use Input MM/DD/YY");
    EXPECT_FALSE(Find(*m_screen, "Confirm")) << "the story has not asked yet";

    m_screen->SetConfirmButtonActive(true);
    EXPECT_CALL(m_player, SetBirthdate(_, _)).Times(0);
    // The handler is called directly, without a tap, to show that it rejects empty input by
    // itself.
    m_screen->OnChangeBirthdateDidConfirm();
    // This checks the Times(0) expectation here and removes it before the next one is set. The
    // ON_CALL default survives, and the confirmation below still needs it to fire the signal.
    testing::Mock::VerifyAndClearExpectations(&m_player);
    EXPECT_TRUE(m_actions->empty()) << "nothing typed";

    // Not a date, and still enough.
    Input()->SetText("soon");
    // The counter shows characters typed over the date's length, and "soon" has four.
    EXPECT_EQ(Count(), "4/" + std::to_string(dateLength));
    EXPECT_CALL(m_player, SetBirthdate(_, _));
    Tap(*m_screen, "Confirm");
    ASSERT_EQ(m_actions->size(), 1U);
    EXPECT_EQ(m_actions->back().NarrativeCommand, NarrativeStoryCommandArgument::EnterBirthday);
    EXPECT_FALSE(m_actions->back().OptionalInteger);
}

TEST_F(BirthdateScreenTest, TheBackKeyClosesTheScreenOnlyWhileItsCloseButtonShows)
{
    // With the close button hidden, the back key must leave the screen in place.
    PressBack();
    EXPECT_TRUE(m_screen);
    m_screen->SetDismissButtonActive(true);
    PressBack();
    // The frames let the dismissal finish; the reference then tests false because the screen is
    // gone.
    RunFrames(2);
    EXPECT_FALSE(m_screen);
}

} // namespace
} // namespace Tavro
