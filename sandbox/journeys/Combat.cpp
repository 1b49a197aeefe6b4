#include "sandbox/journeys/Combat.h"

#include "account/progression/PlayerLevelUpViewController.h"
#include "characters/screens/BotLevelUpViewController.h"
#include "combat/api/core/CombatPlayer.h"
#include "combat/api/session/ICombatSession.h"
#include "combat/precombat/PreCombatViewController.h"
#include "combat/screens/CombatInfoViewController.h"
#include "combat/screens/CombatResultsViewController.h"
#include "combat/screens/CombatViewController.h"
#include "combat/session/CombatSessionManager.h"
#include "di/Container.h"
#include "di/Context.h"
#include "engine/graphics/Camera.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "inventory/api/IInventory.h"
#include "inventory/rewards/RewardsViewController.h"
#include "map/api/regions/characters/IMapCharacterData.h"
#include "map/avatar/PlayerAvatarInfo.h"
#include "map/regions/characters/MapCharacter.h"
#include "missions/streaks/StreaksMissionContainerCell.h"
#include "missions/streaks/StreaksProgressModalViewController.h"
#include "protocol/core/Rpc.h"
#include "protocol/map/MapObjectRpc.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Inventory.h"
#include "sandbox/journeys/MapScreen.h"
#include "sandbox/journeys/Rewards.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/characters/CharacterLoadouts.h"
#include "sandbox/server/features/map/Spawns.h"
#include "ui/modals/ModalIconViewController.h"
#include "ui/modals/MultipageAlertModalViewController.h"
#include "widgets/xp/XpBoostBar.h"

namespace Sandbox::Combat {

namespace {

using State = Protos::CombatV2::CombatV2Proto_CombatState;

constexpr const char* HAND = "CombatScreen/View/SafeArea/Hand";
/// The spawn points of the enemies that the journeys fight, one for each fight.
constexpr int64_t FIRST_SPAWN_POINT = 900;
/// Far enough across the hand for the chooser to take the swipe.
constexpr float SWIPE_PIXELS = 200;
/// The sandbox's daily win streak runs over five days.
constexpr size_t STREAK_DAYS = 5;
constexpr auto REPAIR_KIT = Protos::Item::ItemType::ITEM_HEALTH_SMALL;
/// The buddy's and the player's.
constexpr int MOST_LEVEL_UPS = 2;
constexpr const char* ROBOT_LEVEL_UP_COLLECT =
    "BotLevelUpViewController (Clone)/View/SafeArea/Body/Footer/Buttons/Collect";

Ref<Tavro::CombatViewController> Screen()
{
    return Scenes::FindComponent<Tavro::CombatViewController>();
}

bool IsHandReady(const Ref<Tavro::CombatViewController>& screen)
{
    const auto hand = screen ? screen->GetComponentInChildren<Tavro::ChoiceInterfaceView>() : nullptr;
    return screen && screen->CurrentState() == State::PICK_MOVE && hand && hand->IsInteractable();
}

bool IsHandReady()
{
    return IsHandReady(Screen());
}

Ref<Tavro::MapCharacter> MapEnemy(int64_t spawnPoint)
{
    for (const Ref<Tavro::MapCharacter>& enemy : Scenes::FindComponents<Tavro::MapCharacter>()) {
        if (enemy->CharacterData() && enemy->CharacterData()->SpawnpointID() == spawnPoint)
            return enemy;
    }
    return nullptr;
}

bool IsTappable(const Tavro::MapCharacter& enemy)
{
    const Ref<Collider> collider = enemy.GetComponent<Collider>();
    return !enemy.IsHidden() && collider && collider->IsEnabled();
}

int32_t RepairKits()
{
    return Contexts::Root()->Resolve<Tavro::IInventory>()->GetItemAmount(REPAIR_KIT);
}

bool IsOver(const Ref<Tavro::CombatViewController>& screen)
{
    return !screen || screen->CurrentState() == State::END_COMBAT;
}

bool IsOver()
{
    return IsOver(Screen());
}

} // namespace

static bool IsTipShown()
{
    return bool(Scenes::FindComponent<Tavro::ModalIconViewController>());
}

std::optional<Tavro::CombatPlayer> LocalPlayer()
{
    const auto sessions = Contexts::Root()->Resolve<Tavro::CombatSessionManager>();
    const auto session = sessions ? sessions->Session() : nullptr;
    return session ? session->GetNonNPCPlayer(0) : std::nullopt;
}

bool IsInFight()
{
    return bool(Screen());
}

bool AreTheNumbersSettled()
{
    const auto info = Scenes::FindComponent<Tavro::CombatInfoViewController>();
    return !info || info->QueuedCount() == 0;
}

State ScreenState()
{
    const auto screen = Screen();
    return screen ? screen->CurrentState() : State::UNSET;
}

void OpenPreCombat(Journey& journey)
{
    // Each fight is against an enemy of its own, placed beside the player, a little further east each time.
    static int64_t placed = 0;
    const int64_t spawnPoint = FIRST_SPAWN_POINT + placed;
    const Spawns::Offset offset{.northMetres = 25, .eastMetres = 15 + 12 * double(placed++ % 4)};
    FirstLaunch::WaitForTheTown(journey);
    Spawns::PlaceAnEnemy(journey.GetServer(), DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude, ENEMY,
                         spawnPoint, offset);
    TapTheEnemy(journey, spawnPoint);
}

void TapTheEnemy(Journey& journey, int64_t spawnPoint)
{
    journey.WaitFor("the enemy on the map", [&] {
        const Ref<Tavro::MapCharacter> enemy = MapEnemy(spawnPoint);
        return enemy && enemy->IsInitialized();
    });
    journey.WaitFor("the avatar's region", [] {
        const auto region = MapScreen::Resolve<Tavro::IPlayerAvatarInfo>()->CurrentRegionID();
        return region && !region->empty();
    });
    journey.RunSeconds(1);
    // A hidden enemy shows itself to a ping.
    if (!IsTappable(*MapEnemy(spawnPoint)))
        journey.Tap(MapScreen::PING);
    journey.WaitFor("the enemy to be tappable", [&] { return IsTappable(*MapEnemy(spawnPoint)); });
    journey.RunSeconds(1);
    const Vector3 onScreen =
        Camera::Main()->WorldToScreenPoint(MapEnemy(spawnPoint)->GetTransform().Position() + Vector3{0, 2.4f, 0});
    journey.TapAt({onScreen.x, onScreen.y});
    journey.WaitForText("Fight");
    journey.RunSeconds(1);
}

void StartFight(Journey& journey, bool takesScreenshots)
{
    journey.Tap("Fight");
    journey.WaitFor("the fight's screen", [] { return IsInFight(); });
    if (takesScreenshots) {
        // The pre-combat screen fades out once the fight's scene has loaded.
        journey.WaitFor("the pre-combat screen to close",
                        [] { return !Scenes::FindComponent<Tavro::PreCombatViewController>(); });
        journey.Screenshot("intro");
    }
    journey.WaitFor("the player's first turn", [] { return IsHandReady(); });
    journey.RunSeconds(0.5);
    // The first turn's energy flies to the panel as a toast; a picture before it lands shows the two disagreeing.
    journey.WaitFor("the first turn's numbers to land", &AreTheNumbersSettled);
    // A player's first turn explains the ultimate, once.
    if (Scenes::FindComponent<Tavro::MultipageAlertModalViewController>()) {
        journey.WaitForText("Your ultimate");
        if (takesScreenshots)
            journey.Screenshot("ultimate-tip");
        journey.Tap("Got it");
        journey.WaitFor("the tip to close",
                        [] { return !Scenes::FindComponent<Tavro::MultipageAlertModalViewController>(); });
    }
}

void PlayToAFight(Journey& journey, bool takesScreenshots)
{
    FirstLaunch::PlayToTheMap(journey);
    OpenPreCombat(journey);
    if (takesScreenshots) {
        // Where the player decides whether to repair, the buddy's side shows its health of its maximum.
        Server& server = journey.GetServer();
        const auto health = RobotHealthOf(server, *server.GetAccount(server.AccountIds().at(0)), Inventory::BUDDY);
        journey.Expect(
            health && health->health < float(health->maximum)
                && Sight::ShowsText(fmt::format("{} / {}", Math::RoundToInt(health->health), health->maximum)),
            "the hurt buddy's health of its maximum");
        journey.Screenshot("pre-combat");
    }
    StartFight(journey, takesScreenshots);
}

int FightToTheEnd(Journey& journey, Style style, bool takesScreenshots)
{
    int turns = 0;
    bool hasShownUltimate = false;
    bool hasShownEnemyTurn = false;
    while (!IsOver()) {
        journey.WaitFor("the player's turn, a tip or the end", [] {
            // One look for the screen a frame: a search of the whole scene costs more than the frame.
            const auto screen = Screen();
            return IsHandReady(screen) || IsOver(screen) || IsTipShown();
        });
        // A first corrode or a first lack of energy is explained once, over the fight.
        if (IsTipShown()) {
            journey.RunSeconds(0.5);
            journey.Tap("FTUE Modals/IconModal/Body/Confirm");
            journey.WaitFor("the tip to close", [] { return !IsTipShown(); });
            continue;
        }
        if (IsOver())
            break;
        const std::optional<Tavro::CombatPlayer> player = LocalPlayer();
        const auto& hand = player ? player->Character.Deck.CurrentCard : std::nullopt;
        const bool canPay = hand && player->Character.Stats.Energy >= hand->EnergyCost();
        if (takesScreenshots && turns == 0)
            journey.Screenshot("hand");
        if (style == Style::Win && player && player->Character.IsUltimateReady()) {
            // The hand's pictures come a moment after the cards are dealt.
            if (takesScreenshots && !hasShownUltimate) {
                journey.RunSeconds(0.5);
                // The turn's energy toast lands on the panel before the picture, as on the first turn.
                journey.WaitFor("the turn's numbers to land", &AreTheNumbersSettled);
                journey.Screenshot("ultimate-ready");
            }
            journey.Tap("Ultimate");
            hasShownUltimate = true;
        } else if (style == Style::Win && canPay) {
            journey.Drag(HAND, {SWIPE_PIXELS, 0});
        } else {
            journey.Drag(HAND, {-SWIPE_PIXELS, 0});
        }
        ++turns;
        if (takesScreenshots && !hasShownEnemyTurn) {
            journey.WaitFor("the enemy's turn", [] { return ScreenState() != State::PICK_MOVE || IsOver(); });
            journey.RunSeconds(0.6);
            journey.Screenshot("enemy-turn");
            hasShownEnemyTurn = true;
        }
        journey.Expect(turns < 80, "the fight ends within 80 turns");
    }
    return turns;
}

Tally CountBeforeTheFight(Journey& journey)
{
    return {.repairKits = RepairKits(), .missionsTurnedIn = journey.GetServer().Count(Protos::Method::TURN_IN_MISSION)};
}

void CollectTheRewards(Journey& journey, const Tally& before)
{
    const int32_t playerLevel = Rewards::LevelOnServer(journey, Rewards::PLAYER_TRACK);
    journey.WaitFor("the results", [] { return bool(Scenes::FindComponent<Tavro::CombatResultsViewController>()); });
    journey.WaitForText("Victory!");
    // The bars fill in layers and the counters count up with the last one, so the picture waits for both to settle.
    journey.WaitFor("both XP counters to count up to what the fight gave", [] {
        const auto bars = Scenes::FindComponents<Tavro::XpBoostBar>();
        return bars.size() == 2 && std::ranges::all_of(bars, [](const Ref<Tavro::XpBoostBar>& bar) {
                   return bar->IsComplete() && bar->ShownXp() != "0";
               });
    });
    journey.Screenshot("victory");
    journey.Tap("Collect");
    // The fight's XP may bring the buddy's or the player's next level, which plays before the rewards.
    const auto isRobotLevelUpShown = [] { return bool(Scenes::FindComponent<Tavro::BotLevelUpViewController>()); };
    const auto isPlayerLevelUpShown = [] { return bool(Scenes::FindComponent<Tavro::PlayerLevelUpViewController>()); };
    for (int levelUps = 0; levelUps < MOST_LEVEL_UPS && !Sight::ShowsText("Combat rewards"); ++levelUps) {
        journey.WaitFor("the rewards or a level-up", [&] {
            return Sight::ShowsText("Combat rewards") || isRobotLevelUpShown() || isPlayerLevelUpShown();
        });
        if (isRobotLevelUpShown()) {
            Rewards::WatchTheRobotLevelUp(journey, "robot-level-up");
            journey.Tap(ROBOT_LEVEL_UP_COLLECT);
            journey.WaitFor("the robot's level-up to close", [&] { return !isRobotLevelUpShown(); });
        } else if (isPlayerLevelUpShown()) {
            Rewards::PlayTheLevelUp(journey, playerLevel, "level-up");
            journey.WaitFor("the player's level-up to close", [&] { return !isPlayerLevelUpShown(); });
        }
    }
    journey.WaitForText("Combat rewards");
    journey.Expect(journey.GetServer().Count(Protos::Method::TURN_IN_MISSION) > before.missionsTurnedIn,
                   "the daily win streak was turned in");
    journey.WaitForText("Win a fight every day");
    journey.WaitFor("the streak's bar with today's win", [] {
        const auto rewards = Scenes::FindComponent<Tavro::RewardsViewController>();
        const auto bar = rewards ? rewards->StreaksProgressModal()
                                       .As<Tavro::StreaksProgressModalViewController>()
                                       ->GetComponentInChildren<Tavro::StreaksMissionContainerCell>()
                                 : nullptr;
        return bar && bar->Notches().size() == STREAK_DAYS;
    });
    // One kit is the fight's loot, the other the streak's reward for its first day: the screen shows both as one row.
    journey.WaitFor("the won and the streak's repair kits in the bag",
                    [&] { return RepairKits() == before.repairKits + 2; });
    const auto details = journey.GetServer().Received<Protos::Method::GET_MAP_OBJECT_DETAILS>();
    journey.Expect(
        std::ranges::any_of(details, [](const auto& request) { return request.MapObjectId.starts_with("enemy-"); }),
        "the rewards asked for the details of the enemy's region");
    // A robot's first level-up brings its tip over the rewards: read first, it leaves them uncovered for the picture.
    FirstLaunch::ReadTheTipIfItComes(journey, "Level up!");
    journey.RunSeconds(1);
    journey.Screenshot("rewards");
    journey.Tap("Collect");
    journey.WaitFor("the map again", [] { return FirstLaunch::IsOnTheMap() && !IsInFight(); });
}

} // namespace Sandbox::Combat
