#include "sandbox/journeys/FirstHour.h"

#include "account/api/progression/IPlayerProgressionManager.h"
#include "companions/api/TinkrelInventoryRecord.h"
#include "di/Context.h"
#include "engine/scene/Scene.h"
#include "inventory/api/IInventory.h"
#include "inventory/api/records/ItemInventoryRecord.h"
#include "inventory/api/records/ResourceRecords.h"
#include "inventory/rewards/RewardsViewController.h"
#include "map/api/regions/RegionState.h"
#include "map/avatar/PlayerAvatarPositionTracker.h"
#include "map/regions/raids/MapRegionRaidPOI.h"
#include "map/regions/state/RegionStateManager.h"
#include "missions/api/Mission.h"
#include "missions/api/narrative/INarrativeStoryHistoryManager.h"
#include "missions/chat/ChatViewController.h"
#include "protocol/Protos.h"
#include "protocol/common/Loot.h"
#include "sandbox/device/Device.h"
#include "sandbox/journeys/ArIntro.h"
#include "sandbox/journeys/Combat.h"
#include "sandbox/journeys/Companions.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Geodes.h"
#include "sandbox/journeys/Gifts.h"
#include "sandbox/journeys/Inventory.h"
#include "sandbox/journeys/RaidSteps.h"
#include "sandbox/journeys/RegionSteps.h"
#include "sandbox/journeys/Returning.h"
#include "sandbox/journeys/Rewards.h"
#include "sandbox/journeys/Shop.h"
#include "sandbox/journeys/Stories.h"
#include "sandbox/journeys/Tutorials.h"
#include "sandbox/journeys/VivurFight.h"
#include "sandbox/journeys/driver/Journey.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/companions/Tinkrels.h"
#include "sandbox/server/features/inventory/Relics.h"
#include "widgets/lootbox/LootBoxViewController.h"

#include <map>

namespace Sandbox::FirstHour {

namespace {

using Track = Protos::Player::PlayerProgressionTrackType;

constexpr Track PLAYER = Track::PLAYER_PROGRESSION_TRACK_DEFAULT;
/// XP beyond the next level's need, so that the chest's share alone brings it.
constexpr int64_t XP_TO_SPARE = 40;
constexpr std::string_view BUNDLES = "/bundles/";
/// Read afresh at every start to learn what is new, so it does not count as a download again.
constexpr std::string_view MANIFEST = "/bundles/android/android";

void Rest(Journey& journey, const Options& options, std::string_view screen)
{
    if (options.atRest)
        options.atRest(journey, screen);
}

Ref<Tavro::IPlayerProgressionManager> Progression()
{
    return Contexts::Root()->Resolve<Tavro::IPlayerProgressionManager>();
}

/// What a player expects to find again after closing the game: the client's own view of it.
struct Standing {
    std::map<std::string, int64_t> bag;
    std::map<std::string, int64_t> levels;
    std::map<int32_t, int32_t> companions; ///< Their levels, by kind.
    std::string region;
    Tavro::RegionState regionState = Tavro::RegionState::None;
    std::map<int64_t, size_t> chats;     ///< The number of messages kept, by thread.
    std::map<int64_t, int32_t> missions; ///< Their states, by id.
};

Standing TakeStock()
{
    Standing standing;
    const auto inventory = Contexts::Root()->Resolve<Tavro::IInventory>();
    for (const auto& [type, record] : inventory->ItemRecordsByType())
        standing.bag[fmt::format("item {}", int32_t(type))] = inventory->GetItemAmount(type);
    for (const auto& [type, record] : inventory->Quorite())
        standing.bag[fmt::format("quorite {}", int32_t(type))] = record.Amount;
    for (const auto& [type, record] : inventory->MapResources())
        standing.bag[fmt::format("resource {}", int32_t(type))] = record.Amount;
    for (const auto& [type, record] : inventory->Tinkrels())
        standing.companions[int32_t(type)] = record.Level;
    if (const auto player = Progression()->TryGetProgressionInfo(PLAYER)) {
        standing.levels["player level"] = player->CurrentLevel;
        standing.levels["player XP"] = player->CurrentXP;
    }
    if (const auto missions = inventory->Missions())
        for (const auto& [id, mission] : *missions)
            standing.missions[id] = int32_t(mission.State);

    const Ref<Container> map = FirstLaunch::TheMapsContext();
    const auto tracker = map ? map->TryResolve<Tavro::PlayerAvatarPositionTracker>() : nullptr;
    standing.region = tracker && tracker->CurrentRegionID() ? *tracker->CurrentRegionID() : std::string();
    if (const auto states = map ? map->TryResolve<Tavro::RegionStateManager>() : nullptr)
        states->TryGetRegionState(standing.region, standing.regionState);

    const auto history = Contexts::Root()->Resolve<Tavro::INarrativeStoryHistoryManager>();
    for (const int64_t thread : history->CachedThreadIDs()) {
        const auto* messages = history->TryGetMessages(thread);
        standing.chats[thread] = messages ? messages->size() : 0;
    }
    return standing;
}

size_t BundleDownloads(Server& server)
{
    return std::ranges::count_if(server.RequestedPaths(std::string(BUNDLES)),
                                 [](const std::string& path) { return path != MANIFEST; });
}

/// Level-ups, and what a level brings, come over whatever screen is up once the server has granted the XP. The
/// tutorials' tips and the safety reminder are answered by the steps that meet them first.
void AnswerWhatComesInTheWay(Journey& journey)
{
    struct Card {
        const char* title;
        const char* screenshot;
    };
    for (const Card card : {Card{"Level up!", "level-up"}, Card{"New robot!", "new-robot"}}) {
        journey.WhenInTheWay(
            card.title, [card] { return Sight::ShowsText(card.title) && Sight::TapPoint("Continue").has_value(); },
            [card](Journey& self) {
                self.Screenshot(card.screenshot);
                self.Tap("Continue");
                self.WaitForNoText(card.title);
            });
    }
    // Only once they are all revealed, so that a step that waits for them itself is answered first.
    journey.WhenInTheWay(
        "a level's rewards",
        [] {
            const auto screens = Scenes::FindComponents<Tavro::RewardsViewController>();
            return !screens.empty() && screens.front()->IsRevealSequenceFinished()
                   && Sight::ShowsText("Level-up rewards");
        },
        [](Journey& self) {
            self.Screenshot("level-up-rewards");
            self.Tap("Collect");
            self.WaitForNoText("Level-up rewards");
        });
}

/// The tutorials, from the age gate to the real map's screen, then the city around the phone.
void PlayTheTutorials(Journey& journey)
{
    Tutorials::AnswerTheTips(journey);
    Tutorials::SignUp(journey);
    Tutorials::PlayTheMapTutorial(journey);
    Tutorials::PlayTheCombatTutorial(journey);
    Tutorials::PlayTheWelcome(journey);
    FirstLaunch::WaitForTheTown(journey);
    journey.Expect(FirstLaunch::AreBuildingsShown(), "the city's buildings around the phone");
    journey.RunSeconds(1);
    journey.Screenshot("map");
}

/// The back key closes the chat, and the map's screen comes up again.
void LeaveTheChat(Journey& journey)
{
    journey.Back();
    journey.WaitFor("the chat to close", [] { return Scenes::FindComponents<Tavro::ChatViewController>().empty(); });
    FirstLaunch::WaitForTheMapsScreen(journey);
}

/// Aldric calls by himself on the first map: the player answers, finds the supply crate he speaks of and turns the
/// mission in.
void PlayAldricsStory(Journey& journey, const Options& options)
{
    Stories::AnswerAldric(journey);
    Stories::ReadTheMissionsDetails(journey);
    Rest(journey, options, "chat");
    LeaveTheChat(journey);
    Stories::CollectTheSupplyCrate(journey);
    Stories::OpenTheChatOfTheDoneMission(journey);
    Stories::TurnInTheMission(journey); // which pictures the ended story
    LeaveTheChat(journey);
}

/// Back from the story's crate, an enemy beside the phone fought and won, its rewards collected; then a repair kit
/// from the bag mends what the fight wore off the buddy.
void WinAFightAndRepairTheBuddy(Journey& journey, const Options& options)
{
    RegionSteps::WalkHome(journey);
    FirstLaunch::WaitForTheMapsScreen(journey);
    Combat::OpenPreCombat(journey);
    journey.Screenshot("pre-combat");
    const Combat::Tally before = Combat::CountBeforeTheFight(journey);
    Combat::StartFight(journey, false);
    Rest(journey, options, "combat turn");
    Combat::FightToTheEnd(journey, Combat::Style::Win, false);
    Combat::CollectTheRewards(journey, before);
    FirstLaunch::WaitForTheMapsScreen(journey);
    journey.RunSeconds(1);
    journey.Screenshot("after-the-fight");

    Inventory::OpenTheBuddysLoadout(journey);
    Inventory::RepairTheBuddy(journey, Inventory::ItemType::ITEM_HEALTH_SMALL, "repair");
    Inventory::CloseTheLoadout(journey);
}

/// The home region's raid, joined in a public lobby beside two scripted team-mates and won.
void WinARaid(Journey& journey, const Options& options)
{
    journey.WaitFor("the raid in reach", [] { return RaidSteps::TheRaid() && RaidSteps::TheRaid()->IsInteractable(); });
    journey.RunSeconds(1);
    journey.Screenshot("raid-on-map");
    RaidSteps::PlayThePublicRaid(journey, [&options](Journey& self) { Rest(self, options, "raid lobby"); });
}

/// A chest whose XP brings the player's next level. The XP reaches the client with the next inventory delta, up to
/// half a minute after the grant: opened at once, the box would play the level-up in its own sequence or leave it to
/// the map after it closes, by the moment of that delta. The box is opened once the XP is in, so that its sequence
/// plays the level-up before the chest's rewards.
void OpenAChest(Journey& journey)
{
    const int32_t level = Rewards::LevelOnServer(journey, Rewards::PLAYER_TRACK);
    Protos::Common::LootProto loot;
    loot.LootItem
        .emplace_back(Protos::Common::LootItemProto{
            .Count = int32_t(Rewards::XpToTheNextLevel(Rewards::PLAYER_TRACK) + XP_TO_SPARE)})
        .SetXpTrack(Rewards::PLAYER_TRACK);
    loot.LootItem.emplace_back(Protos::Common::LootItemProto{.Count = 1})
        .SetItem(Protos::Item::ItemType::ITEM_HEALTH_SMALL);
    Geodes::PlaceAChest(journey.GetServer(), loot);
    Geodes::PingTheChest(journey);
    FirstLaunch::ExpectTheBuddyInTheOpen(journey);
    journey.Screenshot("chest");
    Geodes::TapTheChest(journey);
    journey.WaitFor("the chest's box", [] { return !Scenes::FindComponents<Tavro::LootBoxViewController>().empty(); });
    journey.WaitFor("the chest's XP in the client", [] { return Progression()->CanLevelUp(PLAYER); });
    Geodes::OpenTheBox(journey);
    Rewards::PlayTheLevelUp(journey, level, "level-up");
    // The level's rewards join the chest's on one screen.
    Rewards::CollectTheRewards(journey, "chest-rewards");
    journey.WaitFor("the box to close", [] { return Scenes::FindComponents<Tavro::LootBoxViewController>().empty(); });
    FirstLaunch::WaitForTheMapsScreen(journey);
}

/// A free companion geode beside the phone: its companion revealed and kept.
void FindACompanion(Journey& journey)
{
    Geodes::PlaceACompanionGeode(journey.GetServer(), true, FREE_COMPANION_GEODE);
    Companions::RevealAndKeep(journey, TinkrelKinds().at(1).type);
    FirstLaunch::WaitForTheMapsScreen(journey);
}

/// The covered region to the north, revealed and claimed on the walk into it, its rewards collected; then home.
void ClaimARegion(Journey& journey)
{
    const std::string region = RegionSteps::ClaimTheRegionToTheNorth(journey);
    journey.RunSeconds(1);
    journey.Screenshot("claimed-region");
    RegionSteps::OpenTheDetails(journey, region);
    RegionSteps::CollectTheRewards(journey);
    RegionSteps::CloseTheDetails(journey, region);
    RegionSteps::WalkHome(journey);
    FirstLaunch::WaitForTheMapsScreen(journey);
}

/// Brisa's gift opened, and one of the player's sent to her.
void TradeGiftsWithAFriend(Journey& journey)
{
    const std::string region = Gifts::StockGifts(journey);
    Gifts::OpenTheFriendsGift(journey);
    Gifts::SendAGift(journey, region);
    FirstLaunch::WaitForTheMapsScreen(journey);
}

/// The shop from the main menu: a pack of Rereviv bought in the phone's store.
void BuyInTheShop(Journey& journey)
{
    const int32_t before = Shop::ServerRereviv(journey);
    Shop::OpenFromTheMenu(journey);
    journey.RunSeconds(1);
    journey.Screenshot("shop");
    journey.Tap("Rereviv");
    Shop::Buy(journey, "rereviv.pack.100");
    journey.WaitForText("Purchased!");
    journey.WaitFor("the server to credit the pack", [&] { return Shop::ServerRereviv(journey) > before; });
    Shop::CloseToTheMap(journey);
    FirstLaunch::WaitForTheMapsScreen(journey);
}

/// The player closes the game and opens it again: signed in from the cache, nothing downloaded again, and all that
/// the player had is there as it was.
void ComeBackAfterARestart(Journey& journey)
{
    using namespace FirstLaunch;
    Server& server = journey.GetServer();
    journey.RunSeconds(1);
    const Standing before = TakeStock();
    journey.Expect(!before.region.empty(), "the avatar in a region before the restart");
    const size_t bundles = BundleDownloads(server);

    Returning::RestartSignedIn(journey);

    // The client's records arrive a moment after the map does. They are held against the snapshot before the map's
    // screen comes up, where a level that the XP has reached would start its level-up and change them.
    const Standing& was = before;
    journey.WaitFor("the bag as it was", [&] { return TakeStock().bag == was.bag; });
    journey.WaitFor("the levels as they were", [&] { return TakeStock().levels == was.levels; });
    journey.WaitFor("the companions as they were", [&] { return TakeStock().companions == was.companions; });
    journey.WaitFor("the missions as they were", [&] { return TakeStock().missions == was.missions; });
    journey.WaitFor("the chat history as it was", [&] { return TakeStock().chats == was.chats; });
    journey.WaitFor("the avatar in the same region, in the same state", [&] {
        const Standing now = TakeStock();
        return now.region == was.region && now.regionState == was.regionState;
    });
    WaitForTheMapsScreen(journey);
    journey.RunSeconds(1);
    journey.Screenshot("map-after-the-restart");
    journey.Expect(BundleDownloads(server) == bundles, "no bundle downloaded again");
}

/// Aldric's transmission in AR.
void WatchTheTransmission(Journey& journey)
{
    const int64_t transmission = ArIntro::SendTheTransmission(journey.GetServer());
    ArIntro::PlayTheTransmission(journey, transmission);
    FirstLaunch::WaitForTheMapsScreen(journey);
}

/// A second phone signs up in its own process, reads this phone's code and joins the vivur's fight; or the host
/// maps the room and fights alone.
void FightTheVivur(Journey& journey, const Options& options)
{
    if (options.fightsWithAPeer) {
        VivurFight::HostWithAPeer(journey);
    } else {
        VivurFight::PlaceTheVivur(journey);
        VivurFight::OpenThePreFightScreen(journey);
        VivurFight::EnterTheFight(journey, true);
        journey.Tap("Host");
        VivurFight::MapTheRoomAndPlaceTheTurret(journey);
    }
    journey.RunSeconds(1);
    VivurFight::HoldThePhoneUpToTheVivur(journey);
    journey.Screenshot("vivur-fight");
    Rest(journey, options, "vivur fight");
}

} // namespace

void Play(Journey& journey, const Options& options)
{
    journey.SwitchTutorialsOn();
    RaidSteps::OpenRaids(journey.GetServer());
    AnswerWhatComesInTheWay(journey);

    PlayTheTutorials(journey);
    PlayAldricsStory(journey, options);
    WinAFightAndRepairTheBuddy(journey, options);
    OpenAChest(journey);
    FindACompanion(journey);
    ClaimARegion(journey);
    TradeGiftsWithAFriend(journey);
    BuyInTheShop(journey);
    ComeBackAfterARestart(journey);
    WinARaid(journey, options);
    WatchTheTransmission(journey);
    FightTheVivur(journey, options);
}

} // namespace Sandbox::FirstHour
