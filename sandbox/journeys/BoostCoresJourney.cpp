#include "account/api/progression/IPlayerProgressionManager.h"
#include "characters/abilities/SpecialAbilitiesLoadoutViewController_V2.h"
#include "characters/abilities/UltLoadoutViewController_V2.h"
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/api/mods/CharacterModItem.h"
#include "characters/boostcores/CharacterModItemSelectionViewController.h"
#include "characters/screens/BotItemSlotView.h"
#include "characters/screens/BotLoadoutViewController.h"
#include "characters/sockets/CharacterSocketDetailsViewController.h"
#include "di/Context.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/Image.h"
#include "inventory/screens/HeaderViewController.h"
#include "robots/loadout/CharacterLoadout.h"
#include "robots/loadout/LoadoutResults.h"
#include "sandbox/journeys/BoostCores.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/characters/CharacterLoadouts.h"
#include "sandbox/server/features/inventory/Inventory.h"

namespace Sandbox {

namespace {

/// No robot in the middle of one of its idle fidgets, which would show it looking away from the screen it is in.
bool NoRobotFidgets()
{
    return std::ranges::none_of(Scenes::FindComponents<Animator>(), [](const Ref<Animator>& animator) {
        return animator && animator->CurrentState().name.starts_with("Fidget");
    });
}

using Protos::Common::Character;

Ref<Tavro::ICharacterLoadoutManager> Loadouts()
{
    return Contexts::Root()->Resolve<Tavro::ICharacterLoadoutManager>();
}

std::shared_ptr<Tavro::ICharacterLoadout> Buddy()
{
    Tavro::ICharacterLoadoutManager::LoadoutPtr loadout;
    Loadouts()->TryGetCurrentCharacterLoadout(loadout);
    return loadout;
}

/// The buddy's socket of that template, as the client last heard of it.
const Tavro::CharacterModItemSlot* Socket(const char* templateId)
{
    const auto loadout = Buddy();
    if (!loadout)
        return nullptr;
    for (const Tavro::CharacterModItemSlot& slot : loadout->ModItemSlots())
        if (slot.TemplateID == templateId)
            return &slot;
    return nullptr;
}

using BoostCores::LoadoutScreen;

/// The picture that the image at that path under a screen shows; none without one.
Ref<Sprite> PictureUnder(const Component* screen, std::string_view path)
{
    const auto object = screen ? screen->GetTransform().Find(path) : nullptr;
    const auto image = object ? object->GetComponent<Image>() : nullptr;
    return image ? image->ShownSprite() : nullptr;
}

void TapOpenSocket(Journey& journey)
{
    journey.TapAt(RectTransform::Of(*LoadoutScreen()->ItemSlotViews()[0]).ScreenRect().Center());
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    journey.WaitFor("the buddy's loadout", [] { return Buddy() && Socket(OPEN_SOCKET); });
    const int32_t maxHealth = Buddy()->ModdedMaxHealth();
    // Kestrin has reached level 6, where its sockets may rise to rank 2. The screen reads the level that the client
    // holds as it opens, so the player opens it once the level has come, as one who reached it in play would.
    Server& server = journey.GetServer();
    PlayerInventory(server, *server.GetAccount(server.AccountIds().at(0)))
        .SetProgression(Protos::Player::PlayerProgressionTrackType::PLAYER_PROGRESSION_TRACK_CHARACTER_KESTRIN, 6, 0);
    journey.WaitFor("the robot's level to reach the client", [] {
        const auto info = Contexts::Root()->Resolve<Tavro::IPlayerProgressionManager>()->TryGetProgressionInfo(
            Character::CHARACTER_KESTRIN);
        return info && info->CurrentLevel == 6;
    });

    BoostCores::OpenTheBuddysSockets(journey);
    journey.Expect(Sight::ShowsText("Level 6"), "the header to read the robot's level");
    journey.Screenshot("sockets");
    const auto robot = Sight::Bounds("Header/Robot");
    // The other tab lists the robot's cards by their names, under the robot and the tabs as they stood.
    journey.Tap("Cards");
    journey.WaitForText("Quick Jab");
    journey.RunSeconds(1);
    journey.Screenshot("cards");
    const auto robotOnCards = Sight::Bounds("Header/Robot");
    journey.Expect(robot && robotOnCards && std::abs(robotOnCards->y - robot->y) < 1
                       && std::abs(robotOnCards->height - robot->height) < 1,
                   fmt::format("the robot's frame {} high as on the other tab, not {}", robot ? robot->height : 0,
                               robotOnCards ? robotOnCards->height : 0));
    journey.Tap("Cores");
    journey.RunSeconds(1);

    // The open socket is activated for its Quorite.
    TapOpenSocket(journey);
    journey.WaitForText("Activate the socket?");
    journey.RunSeconds(0.5); // The alert fades in.
    journey.Screenshot("activation");
    journey.Tap("Confirm");
    journey.WaitFor("the active socket", [] { return Socket(OPEN_SOCKET)->IsActive(); });
    journey.RunSeconds(1);

    // Its rank: the screen shows what the next one costs and the shop's balance of upgrade points, which pay for it.
    TapOpenSocket(journey);
    journey.WaitFor("the boost cores",
                    [] { return !Scenes::FindComponents<Tavro::CharacterModItemSelectionViewController>().empty(); });
    journey.Tap("RankHeader/Upgrade");
    journey.WaitFor("the socket's screen",
                    [] { return !Scenes::FindComponents<Tavro::CharacterSocketDetailsViewController>().empty(); });
    journey.WaitForText("You have");
    journey.RunSeconds(1);
    journey.Screenshot("socket-rank");
    // Upgrade points wear the one token that the loadout's header gives them, beside the price and the balance.
    const auto screen = Scenes::FindComponent<Tavro::CharacterSocketDetailsViewController>();
    const auto token =
        PictureUnder(Scenes::FindComponent<Tavro::HeaderViewController>().Get(), "View/SafeArea/Tokens/Cydraulic/Icon");
    journey.Expect(token && PictureUnder(screen.Get(), "View/SafeArea/Body/Balance/Value/Icon") == token
                       && PictureUnder(screen.Get(), "View/SafeArea/Body/Action/Upgrade/Icon") == token,
                   "the socket's upgrade points to wear the header's token");
    const auto points = [&] {
        return PlayerInventory(server, *server.GetAccount(server.AccountIds().at(0)))
            .Balance(PlayerInventory::Currency::UPGRADE_POINT);
    };
    const int32_t pointsBefore = points();
    journey.Tap("Upgrade");
    journey.WaitForText("Rank 1");
    journey.Expect(points() < pointsBefore, "the rank to cost upgrade points");
    journey.RunSeconds(1);
    journey.Screenshot("socket-ranked");
    journey.Back();
    journey.WaitFor("the rank in the client", [] { return Socket(OPEN_SOCKET)->Level == 1; });
    journey.RunSeconds(1);
    journey.Screenshot("selection");

    // A shard of vitality goes into the socket, and the robot's maximum rises by its 20.
    journey.Tap("Vitality Core Fragment");
    journey.Tap("Equip");
    journey.WaitFor("the equipped core", [] { return Socket(OPEN_SOCKET)->HasItem(); });
    journey.Expect(Buddy()->ModdedMaxHealth() == maxHealth + 20, "the maximum rose by the core's health");
    journey.WaitForText("Level 6");
    journey.RunSeconds(1);
    journey.Screenshot("equipped");

    // And comes out again. The core stands in its frame, which has closed around it, under its class's badge.
    TapOpenSocket(journey);
    journey.WaitForText("Destroy");
    journey.RunSeconds(1);
    journey.Screenshot("core");
    journey.Tap("Destroy");
    journey.WaitForText("This cannot be undone.");
    journey.RunSeconds(0.5);
    journey.Screenshot("destroy");
    journey.Tap("DangerousConfirm");
    journey.WaitFor("the empty socket", [] { return !Socket(OPEN_SOCKET)->HasItem(); });
    journey.Expect(Buddy()->ModdedMaxHealth() == maxHealth, "the maximum fell back");
    journey.RunSeconds(1);
    journey.WaitFor("the robot at rest", &NoRobotFidgets);
    journey.Screenshot("unequipped");

    // Back on the overview, the bar leads to the robot's special abilities and its ultimate.
    journey.Tap("BotLoadoutViewController (Clone)/View/SafeArea/Close");
    journey.WaitFor("the overview", [] { return !LoadoutScreen(); });
    journey.RunSeconds(1);
    journey.Tap("Specials");
    journey.WaitFor("the special abilities",
                    [] { return !Scenes::FindComponents<Tavro::SpecialAbilitiesLoadoutViewController_V2>().empty(); });
    journey.RunSeconds(1);
    journey.Expect(Sight::ShowsText("Level"), "each special ability's level to say what it is");
    journey.Screenshot("specials");
    journey.Expect(Sight::LinesOf("Special abilities and their upgrades") == 1, "the page's subtitle on one line");
    // A special ability's upgrade sets what its card does now beside what it will do a level higher.
    journey.Tap("Buttons/Upgrade");
    journey.WaitFor("the next level's card", [] {
        return Sight::ShowsText("Raises its attack by 3 for the fight.")
               || Sight::ShowsText("A heavy blow of 22 damage.");
    });
    journey.RunSeconds(1);
    journey.Screenshot("special-upgrade");
    journey.Tap("Close");
    journey.WaitForNoText("After the upgrade");
    journey.Tap("Ultimate");
    journey.WaitFor("the ultimate",
                    [] { return !Scenes::FindComponents<Tavro::UltLoadoutViewController_V2>().empty(); });
    journey.RunSeconds(1);
    journey.Screenshot("ultimate");
}

const Script SCRIPT("Activates a socket of the buddy, ranks it, equips a boost core and takes it out", &Play);

} // namespace

} // namespace Sandbox
