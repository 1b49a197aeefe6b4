#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/buddy/BuddyBotManager.h"
#include "di/Container.h"
#include "di/Context.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "protocol/Protos.h"
#include "robots/loadout/CharacterLoadout.h"
#include "robots/loadout/LoadoutResults.h"
#include "robots/models/CharacterModel.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/MapScreen.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/characters/CharacterLoadouts.h"

namespace Sandbox {

namespace {

using Protos::Common::Character;

Ref<Tavro::ICharacterLoadoutManager> Loadouts()
{
    return Contexts::Root()->Resolve<Tavro::ICharacterLoadoutManager>();
}

/// The buddy that the map scene shows, once its model has loaded.
Ref<Tavro::CharacterModel> BuddyModel()
{
    for (const Ref<Tavro::BuddyBot>& bot : Scenes::FindComponents<Tavro::BuddyBot>()) {
        if (bot->GetCharacterModel())
            return bot->GetCharacterModel();
    }
    return nullptr;
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    Server& server = journey.GetServer();
    const std::string account = server.AccountIds().at(0);

    // The robots that the server gave the new player arrive with the first inventory delta, in its order.
    journey.WaitFor("the robots", [] { return Loadouts()->Loadouts().size() == 3; });
    const auto loadouts = Loadouts()->Loadouts();
    const auto held = server.GetAccount(account)->Get<CharacterLoadoutsState>();
    journey.Expect(held.loadouts.size() == 3 && loadouts[0]->Character() == Character::CHARACTER_KESTRIN
                       && loadouts[2]->Character() == Character::CHARACTER_BRENNIC,
                   "the client holds the server's robots in its order");
    journey.Expect(Loadouts()->BuddyCharacter().Character == Character::CHARACTER_KESTRIN, "Kestrin is the buddy");
    journey.Expect(loadouts[0]->ModdedMaxHealth() == 600, "the buddy's maximum is its template's");

    // The buddy stands on the map with its model, whose animator shows the robot's health.
    journey.WaitFor("the buddy's model", [] { return bool(BuddyModel()); });
    // The pictures are of the buddy, not of the call that greets the player on the map: it comes a moment after
    // the buddy's model, so it is waited for before it is waited out.
    journey.WaitForText("Aldric Vane is calling");
    MapScreen::WaitForTheBannerToGo(journey);
    journey.RunSeconds(1);
    const float shown = BuddyModel()->Animator()->GetFloat("NormalizedHealth");
    journey.Expect(std::abs(shown - std::max(0.001f, loadouts[0]->NormalizedHealth())) < 1e-6f,
                   "the buddy's animator shows its robot's health");
    journey.Screenshot("buddy");

    // A new buddy chosen on the server's side reaches the map with the next delta.
    bool isChosen = false;
    Loadouts()->SetBuddyCharacter(Character::CHARACTER_IRISA, Unowned([&](const auto&) { isChosen = true; }));
    journey.WaitFor("the reply", [&] { return isChosen; });
    journey.WaitFor("Irisa on the map", [] {
        const auto bots = Scenes::FindComponents<Tavro::BuddyBot>();
        return bots.size() == 1 && bots[0]->Character() == Character::CHARACTER_IRISA && bots[0]->GetCharacterModel();
    });
    MapScreen::WaitForTheBannerToGo(journey);
    journey.RunSeconds(1);
    journey.Screenshot("new-buddy");
}

const Script SCRIPT("Sees the robots arrive and the buddy on the map", &Play);

} // namespace

} // namespace Sandbox
