#include "sandbox/journeys/Tutorials.h"

#include "combat/session/CombatSessionManager.h"
#include "core/api/state/IGameStateManager.h"
#include "di/Container.h"
#include "di/Context.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiSurvey.h"
#include "flows/ftue/combat/FTUECombatViewController.h"
#include "flows/ftue/map/FTUEMapObjects.h"
#include "flows/ftue/map/IntroAnimationHandlers.h"
#include "missions/chat/PositionalChatViewController.h"
#include "protocol/Protos.h"
#include "protocol/player/ClientPlayer.h"
#include "protocol/telemetry/CorvaneClientTelemetry.h"
#include "protocol/tutorial/Tutorial.h"
#include "robots/selection/SelectableObject.h"
#include "sandbox/journeys/Combat.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Geodes.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/Account.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/telemetry/Telemetry.h"
#include "ui/choice/ChoiceInterfaceView.h"

namespace Sandbox::Tutorials {

namespace {

using FirstLaunch::TIP_CONFIRM;
using Protos::Tutorial::Tutorial;
using Tavro::GameState;

constexpr const char* HAND = "CombatScreen/View/SafeArea/Hand";
/// Far enough across the hand for the chooser to take the swipe.
constexpr float SWIPE_PIXELS = 200;
/// A tap on the story's bubble goes on to its next line; any place on the screen will do.
constexpr Vector2 ANYWHERE{20, 400};

bool IsIn(GameState state)
{
    const Ref<Container> root = Contexts::Root();
    const auto states = root ? root->TryResolve<Tavro::IGameStateManager>() : nullptr;
    return states && states->CurrentState() == state;
}

void TapOnScreen(Journey& journey, const Engine::Transform& target, float height)
{
    const Vector3 onScreen = Camera::Main()->WorldToScreenPoint(target.Position() + Vector3{0, height, 0});
    journey.TapAt({onScreen.x, onScreen.y});
}

/// The tutorial lets one swipe through, over the hand it shows again.
bool IsSwipeOffered()
{
    const auto tutorial = Scenes::FindComponent<Tavro::FTUECombatViewController>();
    const auto hand = Scenes::FindComponent<Tavro::ChoiceInterfaceView>();
    return tutorial && !tutorial->IsHidden() && hand && hand->IsInteractable() && !Sight::TapPoint(TIP_CONFIRM);
}

/// The story names the swipe, a tip may explain it first, and the hand then takes only that one.
void SwipeWhenAsked(Journey& journey, std::string_view line, float pixels, std::string_view picture = {})
{
    journey.WaitForText(line);
    journey.WaitFor("the swipe offered", &IsSwipeOffered);
    // The tip comes up a moment after the hand is let free, and takes the touches until it is confirmed.
    journey.RunSeconds(1);
    if (Sight::TapPoint(TIP_CONFIRM)) {
        journey.Screenshot("tip");
        journey.Tap(TIP_CONFIRM);
        journey.WaitFor("the swipe offered", &IsSwipeOffered);
    }
    journey.RunSeconds(0.5);
    journey.WaitFor("the turn's numbers to land", &Combat::AreTheNumbersSettled);
    if (!picture.empty())
        journey.Screenshot(picture);
    journey.Drag(HAND, {pixels, 0});
}

/// The player who signed up here: the server's first account.
std::optional<std::string> ThePlayer(Journey& journey)
{
    const std::vector<std::string> accounts = journey.GetServer().AccountIds();
    if (accounts.empty())
        return std::nullopt;
    return accounts.front();
}

bool HasCompleted(Journey& journey, Tutorial tutorial)
{
    const std::optional<std::string> account = ThePlayer(journey);
    if (!account)
        return false;
    const auto player = journey.GetServer().GetAccount(*account)->Get<Protos::Player::ClientPlayerProto>();
    const auto* completed = player.CompletedTutorials.TryGet(int32_t(tutorial));
    return completed && completed->CompletionMs > 0;
}

/// The server has heard that the player took that step of the first fight.
bool HasHeardOf(Journey& journey, Protos::Telemetry::TutorialTelemetryStep step)
{
    const std::optional<std::string> account = ThePlayer(journey);
    if (!account)
        return false;
    const auto events =
        journey.GetServer().State<TelemetryState>()->Uploaded<Protos::Telemetry::CorvaneClientTelemetryPandexProto>(
            *account, TelemetryState::Scope::GAME);
    return std::ranges::any_of(events, [&](const auto& event) {
        const auto* action = event.FtueTutorialPlayerAction().Get();
        return action && action->TutorialStep == step && action->OptionalData == "Action";
    });
}

} // namespace

void AnswerTheTips(Journey& journey)
{
    journey.WhenInTheWay(
        "a tip", [] { return Sight::TapPoint(TIP_CONFIRM).has_value(); },
        [](Journey& self) {
            self.RunSeconds(0.5);
            self.Screenshot("tip");
            self.Tap(TIP_CONFIRM);
            self.WaitFor("the tip to close", [] { return !Sight::TapPoint(TIP_CONFIRM); });
        });
}

void SignUp(Journey& journey)
{
    FirstLaunch::LaunchToTheAgeGate(journey, true);
    FirstLaunch::ChooseBirthYear(journey, "1990");
    journey.Tap("Continue");
    journey.Tap(FirstLaunch::ENLIST);
    journey.Tap(FirstLaunch::SIGN_IN);
    journey.WaitForText(FirstLaunch::TERMS);
    journey.Tap(FirstLaunch::ACCEPT);
    journey.WaitForText(FirstLaunch::PRIVACY);
    journey.RunSeconds(0.6);
    journey.Tap(FirstLaunch::ACCEPT);
}

void PlayTheMapTutorial(Journey& journey)
{
    journey.WaitFor("the tutorial map", [] { return IsIn(GameState::FTUEMap); });
    // Its intro: the avatar drops in as the signal flares beside the crossing.
    FirstLaunch::WaitForTheAvatarsEntrance(journey, "DroppingIn");
    journey.WaitFor("the signal's flare", [] {
        const auto flare = Scenes::FindComponent<Tavro::FtueIntroAnimationHandler>();
        const Ref<Animator> animator = flare ? flare->GetComponent<Animator>() : nullptr;
        return animator && animator->CurrentState().name == "Flaring";
    });
    const Ref<Tavro::FtueIntroAnimationHandler> flare = Scenes::FindComponent<Tavro::FtueIntroAnimationHandler>();
    journey.Expect(Distance(flare->GetTransform().Position(), {-3.6f, 0, 1.2f}) < 0.01f,
                   "the flare beside the crossing");
    journey.RunSeconds(0.4);
    journey.Screenshot("tutorial-map-intro");
    journey.WaitForText("Signal found");
    journey.RunSeconds(0.5);
    journey.Screenshot("tutorial-map");
    journey.TapAt(ANYWHERE);
    journey.WaitForText("Let's reveal it");
    journey.TapAt(ANYWHERE);
    journey.WaitForText("Tap it to see what it is");
    journey.RunSeconds(1);
    journey.Screenshot("revealed");
    const Ref<Tavro::GimmickedNocturi> nocturi = Scenes::FindComponent<Tavro::GimmickedNocturi>();
    journey.Expect(bool(nocturi), "the scripted Nocturi on the tutorial map");
    TapOnScreen(journey, nocturi->GetTransform(), 2.4f);
    journey.WaitForText("Tap Fight");
    journey.RunSeconds(0.6);
    journey.Screenshot("pre-combat");
    journey.Tap("Fight");
    journey.WaitFor("the map tutorial done on the server",
                    [&] { return HasCompleted(journey, Tutorial::TUTORIAL_MAP); });
}

void PlayTheCombatTutorial(Journey& journey)
{
    journey.WaitFor("the tutorial fight", [] { return IsIn(GameState::Combat); });
    journey.WaitForText("It followed your signal here");
    journey.RunSeconds(0.6);
    journey.Screenshot("fight");
    SwipeWhenAsked(journey, "Swipe your card to the right to attack", SWIPE_PIXELS);
    // The picture is of the blow landed: the Corviel's health down and the turn's numbers on their sides.
    journey.WaitFor("the attack to land", [] {
        const auto sessions = Contexts::Root()->Resolve<Tavro::CombatSessionManager>();
        const auto session = sessions ? sessions->Session() : nullptr;
        const auto corviel = session ? session->GetNpcPlayer(0) : std::nullopt;
        return corviel && corviel->Character.Stats.Health < corviel->Character.Stats.MaxHealth;
    });
    journey.WaitFor("the turn's numbers to land", &Combat::AreTheNumbersSettled);
    journey.Screenshot("attack");
    SwipeWhenAsked(journey, "Swipe left to recharge", -SWIPE_PIXELS, "recharge");
    SwipeWhenAsked(journey, "block its next blow", SWIPE_PIXELS);
    SwipeWhenAsked(journey, "Finish it", SWIPE_PIXELS, "finish");
    journey.WaitForText("It's getting away");
    journey.WaitForText("Well fought");
    journey.RunSeconds(0.6);
    journey.Screenshot("well-fought");
    const auto sessions = Contexts::Root()->Resolve<Tavro::CombatSessionManager>();
    const auto session = sessions ? sessions->Session() : nullptr;
    journey.Expect(session && !session->AreNPCPlayersAlive(), "the Corviel beaten by the finishing blow");
    // Its name stands once, in its panel: the label over its body has gone with it, rather than lying over Kestrin.
    journey.Expect(std::ranges::count(UiSurvey::Take().texts, "Corviel", &VisibleText::text) == 1,
                   "the Corviel's name in its panel only, once it got away");
    journey.TapAt(ANYWHERE);
    // On the way back the game asks for the phone's location, which every map needs.
    journey.WaitForText(FirstLaunch::LOCATION);
    journey.RunSeconds(0.6);
    journey.Screenshot("location");
    journey.Tap(FirstLaunch::CONFIRM);
    journey.WaitFor("the tutorial map again", [] { return IsIn(GameState::FTUEMap); });
    journey.WaitFor("the fight's tutorial done on the server",
                    [&] { return HasCompleted(journey, Tutorial::TUTORIAL_COMBAT); });
    // The tutorial tells its attack from its block by the cards' ids.
    using Step = Protos::Telemetry::TutorialTelemetryStep;
    journey.WaitFor("the attack and the block reported", [&] {
        return HasHeardOf(journey, Step::TUTORIAL_TELEMETRY_STEP_COMBAT_SWIPE_RIGHT)
               && HasHeardOf(journey, Step::TUTORIAL_TELEMETRY_STEP_COMBAT_BLOCK);
    });
}

void PlayTheWelcome(Journey& journey)
{
    journey.WaitForText("Kestrin needs a moment");
    journey.RunSeconds(1);
    journey.Screenshot("welcome");
    journey.TapAt(ANYWHERE);
    journey.WaitForText("Tap it when you see it");
    // It stands switched off until the story asks for it.
    const auto shownHologram = [] {
        for (const auto& handler : Scenes::FindComponents<Tavro::FTUESelectionHandler>())
            if (handler->GetSceneObject().Name() == "Hologram" && handler->GetSceneObject().IsActiveInHierarchy())
                return handler;
        return Ref<Tavro::FTUESelectionHandler>();
    };
    journey.WaitFor("Aldric's hologram", [&] { return bool(shownHologram()); });
    const Ref<Tavro::FTUESelectionHandler> hologram = shownHologram();
    journey.RunSeconds(1);
    journey.Screenshot("hologram");
    TapOnScreen(journey, hologram->GetTransform(), 3);
    journey.WaitForText("Skip");
    // The tap answers the story: its bubble closes, and none is left behind.
    journey.WaitForNoText("Tap it when you see it");
    journey.WaitFor("no story bubble left",
                    [] { return Scenes::FindComponents<Tavro::PositionalChatViewController>().empty(); });
    // The hologram speaks.
    journey.WaitForText("Welcome to the Resistance, recruit.");
    journey.Screenshot("aldric");
    journey.Tap("Skip");
    Geodes::CollectTheLoot(journey, "badge");
    journey.WaitFor("the welcome done on the server",
                    [&] { return HasCompleted(journey, Tutorial::TUTORIAL_POST_COMBAT_WELCOME); });

    // Coming from the tutorial, the map's avatar beams in.
    FirstLaunch::WaitForTheAvatarsEntrance(journey, "BeamingIn");
    journey.Screenshot("map-intro");
    FirstLaunch::WaitForTheMapsScreen(journey);
    journey.Expect(!Sight::ShowsText("Tap it when you see it"), "the real map clear of the tutorial's bubble");
}

} // namespace Sandbox::Tutorials
