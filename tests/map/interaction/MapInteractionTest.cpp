/*
 * Drives two map components by firing signals on the bus: the ring that shows the player's reach,
 * and the queue of actions held back for a game state. Signals are declared before the container
 * starts, and the components are added after. The assertions follow Fire with no frame run
 * between, so the handlers have to finish their work within the call.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "map/interaction/InteractionRadiusIndicator.h"
#include "map/screen/MapUIStateActionHandler.h"
#include "map/settings/GlobalMapSettings.h"
#include "signals/SignalBus.h"
#include "tests/map/FlatMap.h"
#include "tests/support/SignalTest.h"

namespace Tavro {
namespace {

class MapInteractionTest : public SignalTest {};

TEST_F(MapInteractionTest, TheRingTakesTheReachOnceTheServerHasSaidIt)
{
    Declare<GlobalMapSettingsDidUpdateSignal>();
    const auto settings = GetContainer().Create<GlobalMapSettings>();
    // The test keeps the instance it binds, so it can later update the very settings the container
    // hands out.
    GetContainer().BindInstance(settings).WithInterfaces();
    GetContainer().Bind<FlatMap>().WithInterfaces();
    StartContainer();
    const Ref<SceneObject> ring = SceneObject::Create("Ring");
    GetContainer().AddComponent<InteractionRadiusIndicator>(*ring);
    RunFrames(2);
    EXPECT_EQ(ring->GetTransform().LocalScale(), Vector3::One()) << "no reach yet: the mesh's own size";

    settings->Update({.ClientInteractionDistanceMeters = 80});
    Bus().Fire(GlobalMapSettingsDidUpdateSignal{settings});
    EXPECT_EQ(ring->GetTransform().LocalScale(), Vector3(80, 80, 80));
}

TEST_F(MapInteractionTest, ActionsWaitForTheirStateAndRunInTurnOnce)
{
    Declare<GameStateDidChangeSignal>();
    StartContainer();
    const Ref<MapUIStateActionHandler> handler =
        GetContainer().AddComponent<MapUIStateActionHandler>(*SceneObject::Create("Actions"));
    std::vector<std::string> ran;
    handler->EnqueueAction(GameState::Map, {handler, [&] { ran.push_back("first"); }});
    // An action without a callback sits between two real ones and must not stop the queue.
    handler->EnqueueAction(GameState::Map, {});
    handler->EnqueueAction(GameState::Map, {handler, [&] {
                                                ran.push_back("second");
                                                handler->EnqueueAction(
                                                    GameState::Map, {handler, [&] { ran.push_back("queued by it"); }});
                                            }});
    handler->EnqueueAction(GameState::Combat, {handler, [&] { ran.push_back("combat"); }});

    // The new state comes first in the signal and the old one second.
    Bus().Fire(GameStateDidChangeSignal{GameState::Map | GameState::Combat, GameState::Map});
    EXPECT_TRUE(ran.empty()) << "a combined state is neither";
    Bus().Fire(GameStateDidChangeSignal{GameState::Map, GameState::Combat});
    // The action queued during the run belongs to the same pass and goes to its end.
    EXPECT_THAT(ran, testing::ElementsAre("first", "second", "queued by it"));
    Bus().Fire(GameStateDidChangeSignal{GameState::Map, GameState::Combat});
    EXPECT_EQ(ran.size(), 3u) << "each runs once";
    Bus().Fire(GameStateDidChangeSignal{GameState::Combat, GameState::Map});
    EXPECT_EQ(ran.back(), "combat");
}

} // namespace
} // namespace Tavro
