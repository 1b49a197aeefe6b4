#include "ar/intro/IntroSequenceController.h"
#include "ar/planes/ARPlaneRenderers.h"
#include "core/state/IGameStateManager.h"
#include "di/Context.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scene.h"
#include "missions/chat/ChatViewController.h"
#include "missions/narrative/ContactThread.h"
#include "missions/narrative/INarrativeManager.h"
#include "missions/screens/MissionsViewController.h"
#include "protocol/core/Rpc.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Geodes.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/Narrative.h"
#include "ui/menu/MenuViewController.h"

namespace Sandbox {

namespace {

constexpr const char* INSTRUCTION = "Point your phone at the floor and tap";
constexpr const char* TRANSMISSION = "A transmission";

/// The server starts Aldric's transmission, as a game event would; the next inventory delta brings its chat.
int64_t SendTheTransmission(Server& server)
{
    using Protos::Contact::ContactThreadProto;
    const int64_t now = server.Now().ToUnixMilliseconds();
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

Ref<Tavro::IntroSequenceController> TheSequence()
{
    return Scenes::FindComponent<Tavro::IntroSequenceController>();
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheMapsScreen(journey);
    Server& server = journey.GetServer();
    const int completions = server.Count(Protos::Method::COMPLETE_TUTORIAL);

    // Aldric calls with a transmission; its chat ends in the change of scene to his AR intro.
    const int64_t transmission = SendTheTransmission(server);
    journey.WaitFor("the transmission's chat on the phone", [transmission] {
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
    journey.WaitFor("the intro's state", [] {
        return Contexts::Root()->Resolve<Tavro::IGameStateManager>()->CurrentState() == Tavro::GameState::AldricAR;
    });
    journey.WaitForText(INSTRUCTION);
    // The chat, the missions and the menu were the map's: they went with it.
    journey.Expect(Scenes::FindComponents<Tavro::ChatViewController>().empty()
                       && Scenes::FindComponents<Tavro::MissionsViewController>().empty()
                       && Scenes::FindComponents<Tavro::MenuViewController>().empty(),
                   "no screen of the map left over the camera's view");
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
    journey.Expect(std::abs(TheSequence()->SelectedPlacement()->y) < 1e-3f, "the placement on the floor");
    journey.WaitForText("Enter");
    journey.RunSeconds(0.5);
    journey.Screenshot("placed");

    journey.Tap("Enter");
    journey.WaitForText("Recruit, this is Aldric Vane");
    journey.RunSeconds(0.5);
    journey.Screenshot("subtitles");
    journey.WaitForText("Wear this badge");

    Geodes::CollectTheLoot(journey, "guardian-badge");
    FirstLaunch::WaitForTheMapsScreen(journey);
    journey.Expect(journey.GetServer().Count(Protos::Method::COMPLETE_TUTORIAL) == completions + 2,
                   "the badge's and the welcome's tutorials completed");
    journey.Screenshot("back-on-the-map");
}

const Script SCRIPT("Finds the floor in AR, places the leader's transmission, watches it and takes the badge", &Play);

} // namespace

} // namespace Sandbox
