#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/ui/draw/Image.h"
#include "missions/bounty/BountyBoardExpiredRewards.h"
#include "missions/bounty/BountyBoardImageViews.h"
#include "missions/bounty/BountyBoardScreens.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Geodes.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/missions/Episodes.h"

namespace Sandbox {

namespace {

using MissionState = Protos::Mission::MissionProto::Types::MissionState;

constexpr const char* TIER_DONE = "A bounty is done: collect it on the board";

Account& ThePlayer(Server& server)
{
    return *server.GetAccount(server.AccountIds().at(0));
}

MissionState TierState(Server& server, size_t tier)
{
    return ThePlayer(server).Get<BountyBoardState>().board.Tiers.at(tier).Mission->Mission->State;
}

/// Whether the map's board button tells that a tier waits to be collected.
bool TheButtonOffersACollection()
{
    const auto buttons = Scenes::FindComponents<Tavro::BountyBoardButtonView>();
    if (buttons.empty())
        return false;
    const auto animator = buttons.front()->GetSceneObject().GetComponent<Engine::Animator>();
    return animator && animator->GetBool("HasValidBountyBoard") && animator->GetBool("HasCompletedMission");
}

/// Whether at least that many pictures of the kind are up, and each has its sprite: the board's header and the map
/// button's preview, or the objectives' icons.
template <class View>
bool AllShown(size_t atLeast)
{
    const auto views = Scenes::FindComponents<View>();
    return views.size() >= atLeast && std::ranges::all_of(views, [](const auto& view) {
               return view->HasLoadedSprite() && view->GetImage() && view->GetImage()->ShownSprite();
           });
}

template <class Screen>
void WaitForTheScreen(Journey& journey, std::string_view what)
{
    journey.WaitFor(what, [] {
        const auto screens = Scenes::FindComponents<Screen>();
        return !screens.empty() && !screens.front()->IsFading();
    });
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    Server& server = journey.GetServer();

    // A board that ended while the player was away left rewards, which the next login hands out.
    LeaveExpiredBountyBoardRewards(ThePlayer(server));
    journey.Restart();
    FirstLaunch::WaitForTheMap(journey);
    journey.WaitForText("A bounty board has closed");
    WaitForTheScreen<Tavro::BountyBoardExpiredRewardsViewController>(journey, "the expired rewards' notice");
    journey.Screenshot("expired");
    journey.Tap("Collect");
    Geodes::CollectTheLoot(journey, "expired-loot");

    // The board's poll finds the second tier done, and a banner says so; it opens the board at that tier.
    CompleteBountyBoardTier(server, ThePlayer(server), 1);
    journey.WaitForText(TIER_DONE);
    journey.WaitFor("the map's board button to offer the done tier", TheButtonOffersACollection);
    journey.Screenshot("banner");
    journey.Tap(TIER_DONE);
    journey.WaitForText("Second bounty");
    WaitForTheScreen<Tavro::BountyBoardViewController>(journey, "the bounty board");
    journey.WaitFor("the board's picture and its objectives' icons", [] {
        return AllShown<Tavro::BountyBoardSplashImageView>(2) && AllShown<Tavro::MissionIconImageView>(3);
    });
    journey.Screenshot("board");

    journey.Tap("Collect");
    Geodes::CollectTheLoot(journey, "tier-loot");
    journey.Expect(TierState(server, 1) == MissionState::TURNED_IN, "the server to hold the tier turned in");
    journey.Expect(TierState(server, 0) == MissionState::ACTIVE, "the other tiers to stay as they were");

    // The back key closes the board. Back on the map the button no longer offers a collection, and it opens the
    // board again.
    journey.Back();
    journey.WaitFor("the board closed",
                    [] { return Scenes::FindComponents<Tavro::BountyBoardViewController>().empty(); });
    journey.WaitFor("the button to show the board running", [] { return !TheButtonOffersACollection(); });
    journey.Tap("Bounties");
    WaitForTheScreen<Tavro::BountyBoardViewController>(journey, "the bounty board from the map");
    journey.Screenshot("board-from-map");
}

const Script SCRIPT("Collects an ended board's rewards at login, and a tier that the board's poll finds done", &Play);

} // namespace

} // namespace Sandbox
