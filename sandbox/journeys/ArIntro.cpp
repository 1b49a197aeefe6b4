/*
 * Drives Aldric's transmission from a thread on the server to the completed tutorials. The server
 * stores a started thread, and its id is what links the two sides: the phone is watched until that
 * id is among its active threads, then the chat is opened and left to change the scene. In the AR
 * scene the sequence controller tells where the transmission was placed, and the phone is tilted
 * towards that spot. The order matters: send first, then either open or play, because playing
 * already includes opening.
 */
#include "sandbox/journeys/ArIntro.h"

#include "account/api/ftue/PlayerTutorial.h"
#include "account/api/player/IPlayerManager.h"
#include "ar/intro/IntroSequenceController.h"
#include "ar/planes/ARPlaneRenderers.h"
#include "core/api/state/IGameStateManager.h"
#include "di/Context.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "missions/api/narrative/ContactThread.h"
#include "missions/api/narrative/INarrativeManager.h"
#include "missions/chat/ChatViewController.h"
#include "missions/screens/MissionsViewController.h"
#include "protocol/core/Rpc.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Geodes.h"
#include "sandbox/journeys/HoldingThePhone.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/missions/Narrative.h"
#include "ui/menu/MenuViewController.h"

#include <algorithm>
#include <cmath>

namespace Sandbox::ArIntro {

namespace {

constexpr const char* INSTRUCTION = "Point your phone at the floor and tap";
constexpr const char* TRANSMISSION = "A transmission";
/// The tutorials that the intro's end completes: the badge's, and the welcome's after the badge's box.
constexpr Tavro::PlayerTutorialType ENDED[] = {Tavro::PlayerTutorialType::GuardianBadge,
                                               Tavro::PlayerTutorialType::PostCombatWelcome};

// Looked up afresh on each call, so no reference is kept across a change of scene. The result can
// be null, which is why the wait for the placement tests it before asking for the position.
Ref<Tavro::IntroSequenceController> TheSequence()
{
    return Scenes::FindComponent<Tavro::IntroSequenceController>();
}

} // namespace

int64_t SendTheTransmission(Server& server)
{
    using Protos::Contact::ContactThreadProto;
    // Read once, so that the thread's created, active and start times are the same instant.
    const int64_t now = server.Now().ToUnixMilliseconds();
    // The transmission goes to the first account, so one must already exist on the server when
    // this is called.
    const auto account = server.GetAccount(server.AccountIds().at(0));
    return AddStartedThread(
               server, *account,
               StoredThread{
                   .thread = ContactThreadProto{.ThreadTemplateId = "CONTACT_THREAD_ALDRIC_TRANSMISSION",
                                                .ThreadPool =
                                                    Protos::Contact::ContactThreadPoolType::CONTACT_THREAD_POOL_STORY,
                                                .VersionNumber = 1,
                                                .CreatedTimeMs = now,
                                                .ActiveTimeMs = now,
                                                .StartTimeMs = now,
                                                .State = ContactThreadProto::Types::ContactThreadState::ACTIVE,
                                                .Character = Protos::Common::Character::CHARACTER_ALDRIC_VANE},
                   .storyAsset = "story_transmission",
                   .title = "ID_THREAD_ALDRIC_TRANSMISSION_TITLE",
                   .conversation = Protos::Contact::ConversationDisplayProto::Types::ConversationState::ACTIVE})
        .ThreadId;
}

void OpenTheTransmission(Journey& journey, int64_t transmission)
{
    // Aldric's transmission: its chat ends in the change of scene to his AR intro.
    journey.WaitFor("the transmission's chat on the phone", [transmission] {
        // Until the phone has received the thread there is no chat to tap, so the menu stays
        // closed while this finds nothing.
        return Contexts::Root()
            ->Resolve<Tavro::INarrativeManager>()
            ->TryGetActiveContactThread(transmission)
            .has_value();
    });
    journey.Tap("Menu");
    journey.Tap("Missions");
    journey.Tap("Chats");
    journey.Tap(TRANSMISSION);
    journey.WaitForText("Point your phone at the floor. I'm coming through.");
    journey.Screenshot("transmission");
    // The chat itself leads to this state, without a further tap; the instruction is looked for
    // after the state has changed.
    journey.WaitFor("the intro's state", [] {
        return Contexts::Root()->Resolve<Tavro::IGameStateManager>()->CurrentState() == Tavro::GameState::AldricAR;
    });
    journey.WaitForText(INSTRUCTION);
    // The chat, the missions and the menu were the map's: they went with it.
    journey.Expect(Scenes::FindComponents<Tavro::ChatViewController>().empty()
                       && Scenes::FindComponents<Tavro::MissionsViewController>().empty()
                       && Scenes::FindComponents<Tavro::MenuViewController>().empty(),
                   "no screen of the map left over the camera's view");
}

void PlayTheTransmission(Journey& journey, int64_t transmission)
{
    Server& server = journey.GetServer();
    const auto player = Contexts::Root()->Resolve<Tavro::IPlayerManager>();
    // A running total that earlier play may already have raised, so it is noted here and the end
    // compares against it.
    const int completions = server.Count(Protos::Method::COMPLETE_TUTORIAL);
    // Must be counted before the intro, which completes these tutorials. With the badge's still
    // open and the welcome's already done, this is 1.
    const auto open = static_cast<int>(
        std::ranges::count_if(ENDED, [&](auto tutorial) { return !player->HasCompletedTutorial(tutorial); }));
    OpenTheTransmission(journey, transmission);
    // The renderer may not be in the scene yet, hence the null check; a tap before there is a
    // plane would have no surface to land on.
    journey.WaitFor("a surface found in the room", [] {
        const auto planes = Scenes::FindComponent<Tavro::InitializationARPlaneRenderer>();
        return planes && planes->PlaneCount() > 0;
    });
    journey.RunSeconds(1);
    journey.Screenshot("plane-found");

    // The floor, a step ahead of the phone.
    journey.TapAt({static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.62f});
    journey.WaitFor("the transmission placed on the floor",
                    [] { return TheSequence() && TheSequence()->SelectedPlacement().has_value(); });
    // The floor is at height 0, with a millimetre's tolerance if units are metres: 0.0005 passes
    // and 0.002 fails.
    journey.Expect(std::abs(TheSequence()->SelectedPlacement()->y) < 1e-3f, "the placement on the floor");
    journey.WaitForText("Enter");
    journey.RunSeconds(0.5);
    journey.Screenshot("placed");

    journey.Tap("Enter");
    // The player raises the phone from the floor to Aldric, who stands above the subtitles from foot to head.
    HoldingThePhone::TiltTowards(journey, *Camera::Main(), *TheSequence()->SelectedPlacement() + Vector3{0, 0.9f, 0},
                                 0.5f);
    journey.WaitForText("Recruit, this is Aldric Vane");
    journey.RunSeconds(0.5);
    // The paths must exist in the sequence's hierarchy, since the results of Find are dereferenced
    // unchecked. The check comes after the tilt, as it depends on where the camera looks.
    const Transform& aldric = *TheSequence()->GetTransform().Find("Beacons/Aldric");
    journey.Expect(HoldingThePhone::SeesTheFace(*Camera::Main(), *aldric.Find("Head"), *aldric.Find("Visor")),
                   "Aldric's visor turned to the player");
    journey.Screenshot("subtitles");
    journey.WaitForText("Wear this badge");

    Geodes::CollectTheLoot(journey, "guardian-badge");
    FirstLaunch::WaitForTheMapsScreen(journey);
    // An exact match, so a repeated completion fails as a lost one does: from 4 completions with 1
    // tutorial open, the total must be 5, and with none open it must stay 4.
    journey.Expect(server.Count(Protos::Method::COMPLETE_TUTORIAL) == completions + open,
                   "the badge's tutorial completed, and the welcome's when it was open");
    // The server's count says nothing of the phone's own record, so that is waited for separately.
    // Both tutorials must be complete here, including one that was already complete at the start.
    journey.WaitFor("both tutorials completed on the phone", [&] {
        return std::ranges::all_of(ENDED, [&](auto tutorial) { return player->HasCompletedTutorial(tutorial); });
    });
    journey.Screenshot("back-on-the-map");
}

} // namespace Sandbox::ArIntro
