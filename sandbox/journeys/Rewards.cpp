/*
 * Drives chests, level-ups and reward screens, each step waiting for a screen or a state before it
 * goes on, so callers must follow the order in which the screens come up. Levels are read from the
 * server, as proof of what was granted, while missing XP and the robot of a track come from the
 * client's progression manager. The opening and collecting steps are built on shorter ones, for
 * callers that have something to do in between.
 */
#include "sandbox/journeys/Rewards.h"

#include "account/api/progression/IPlayerProgressionManager.h"
#include "characters/animation/CharacterAnimationController.h"
#include "characters/screens/BotLevelUpViewController.h"
#include "di/Context.h"
#include "engine/scene/Scene.h"
#include "foundation/tarrow/effects/Effect.h"
#include "inventory/rewards/RewardsViewController.h"
#include "robots/art/CharacterHalvorn.h"
#include "sandbox/journeys/Geodes.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "widgets/lootbox/LootBoxViewController.h"

namespace Sandbox::Rewards {

namespace {

// Null while no such screen is in the scene, which the wait in WatchTheRobotLevelUp takes as not
// there yet.
Ref<Tavro::BotLevelUpViewController> TheRobotLevelUp()
{
    const auto screens = Scenes::FindComponents<Tavro::BotLevelUpViewController>();
    return screens.empty() ? nullptr : screens.front();
}

// Gets from the screen's track to its robot through the client's progression. The screen must be
// up, as it is used without a check: WatchTheRobotLevelUp calls this after its wait has found it.
Protos::Common::Character TheRobotLevelUpsRobot()
{
    const auto progression = Contexts::Root()->Resolve<Tavro::IPlayerProgressionManager>();
    const std::optional<Tavro::PlayerProgressionInfo> info =
        progression->TryGetProgressionInfo(TheRobotLevelUp()->Track());
    if (!info)
        throw std::logic_error("the client knows no progression of the robot that levels up");
    return info->Template.Character;
}

} // namespace

int32_t LevelOnServer(Journey& journey, Track track)
{
    Server& server = journey.GetServer();
    const auto& progression = server.GetAccount(server.AccountIds().at(0))->Get<InventoryState>().progression;
    const auto* kept = progression.TryGet(int32_t(track));
    return kept ? kept->Level : 0;
}

int64_t XpToTheNextLevel(Track track)
{
    const auto progression = Contexts::Root()->Resolve<Tavro::IPlayerProgressionManager>();
    const std::optional<Tavro::PlayerProgressionInfo> info = progression->TryGetProgressionInfo(track);
    if (!info)
        throw std::logic_error(fmt::format("the client knows no progression of {}", EnumName(track)));
    // With 600 required and 650 held the difference is -50, and the result is 0: nothing is
    // lacking. With 400 held it is 200. Naming int64_t gives both arguments of std::max one type.
    return std::max<int64_t>(info->NextLevelXPRequirement() - info->CurrentXP, 0);
}

void TapAChest(Journey& journey, const Protos::Common::LootProto& loot)
{
    Geodes::PlaceAChest(journey.GetServer(), loot);
    Geodes::RevealTheChest(journey);
    Geodes::TapTheChest(journey);
    // Stopping at the shut box leaves the caller room to change the server's state before the
    // box's sequence begins.
    journey.WaitFor("the chest's box", [] { return !Scenes::FindComponents<Tavro::LootBoxViewController>().empty(); });
}

void OpenAChest(Journey& journey, const Protos::Common::LootProto& loot)
{
    TapAChest(journey, loot);
    Geodes::OpenTheBox(journey);
}

void PlayTheLevelUp(Journey& journey, int32_t levelBefore, std::string_view screenshot)
{
    journey.WaitForText("Level up!");
    journey.RunSeconds(0.5);
    journey.Screenshot(screenshot);
    journey.Tap("Continue");
    // Exactly one level up: from a levelBefore of 4, only 5 ends the wait. The caller therefore
    // has to read the level before the level-up is taken.
    journey.WaitFor("the server to raise the player's level",
                    [&] { return LevelOnServer(journey, PLAYER_TRACK) == levelBefore + 1; });
}

void WatchTheRobotLevelUp(Journey& journey, std::string_view screenshot)
{
    journey.WaitForText("Robot level up!");
    // Halfway through its power-up, the robot's core throws sparks.
    bool sawSparks = false;
    // The sparks are looked for on each pass and, once seen, stay noted, since they may be gone
    // when the animations are over. Finished animations are not enough to end the wait: the screen
    // must have its result as well.
    journey.WaitFor("the robot to power up", [&] {
        for (const Ref<Tarrow::Effect>& effect : Scenes::FindComponents<Tarrow::Effect>())
            sawSparks = sawSparks || effect->GetSceneObject().Name().starts_with("HitSpark");
        const auto screen = TheRobotLevelUp();
        return screen && screen->AnimationsAreComplete() && screen->HasResult();
    });
    journey.Expect(sawSparks, "sparks from the robot's core as it powered up");
    journey.RunSeconds(0.5);
    // On the level-up's own stage, or, in a box's sequence, in the box's robot view that shows through it: either way
    // the view in sight whose model powered up shows the robot of the track that levels up.
    const Protos::Common::Character robot = TheRobotLevelUpsRobot();
    // One and the same view has to meet all of this: active in the scene, showing the right robot,
    // and with a model whose last begun animation is the power-up. A view without a model or a
    // controller gives null and does not count.
    journey.Expect(std::ranges::any_of(
                       Scenes::FindComponents<Tavro::CharacterHalvorn>(),
                       [&](const Ref<Tavro::CharacterHalvorn>& view) {
                           const auto model = view->GetTargetInstance();
                           const auto heard =
                               model ? model->GetComponentInChildren<Tavro::CharacterAnimationController>() : nullptr;
                           return view->GetSceneObject().IsActiveInHierarchy() && view->CurrentCharacter() == robot
                                  && heard && heard->LastBegun() == "LevelUpActivate";
                       }),
                   fmt::format("{} to power up in view", EnumName(robot)));
    const auto controllers = Scenes::FindComponents<Tavro::CharacterAnimationController>();
    // Begin and end must be heard by one controller. As the power-up is also the last to have
    // begun, nothing else has started on that model since.
    journey.Expect(std::ranges::any_of(controllers,
                                       [](const auto& heard) {
                                           return heard->LastBegun() == "LevelUpActivate"
                                                  && heard->LastEnded() == "LevelUpActivate";
                                       }),
                   "the robot's model to hear its power-up begin and end");
    journey.Screenshot(screenshot);
}

void WaitForTheRewards(Journey& journey, std::string_view screenshot)
{
    journey.WaitFor("the rewards to be revealed", [] {
        // The emptiness test comes first because front() on an empty list is undefined; until the
        // screen is there, the wait just goes on.
        const auto screens = Scenes::FindComponents<Tavro::RewardsViewController>();
        return !screens.empty() && screens.front()->IsRevealSequenceFinished();
    });
    journey.RunSeconds(1);
    journey.Screenshot(screenshot);
}

void CollectTheRewards(Journey& journey, std::string_view screenshot)
{
    WaitForTheRewards(journey, screenshot);
    journey.Tap("Collect");
}

} // namespace Sandbox::Rewards
