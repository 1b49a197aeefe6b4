/*
 * Gives journeys their shared companion steps: writing and reading the player's state on the
 * server, checking what the collection screen draws, and playing a geode's reveal. The server
 * helpers go to the first account directly and bypass the client, so a journey has to wait until
 * the client has caught up. The screen checks look the scene up anew at each call and cope with a
 * missing screen, which lets them be polled. Reveal comes before Keep, since it leaves open the
 * screen that Keep swipes and then waits to see closed.
 */
#include "sandbox/journeys/Companions.h"

#include "companions/collection/TinkrelCollectionViewController.h"
#include "companions/collection/TinkrelMapCollectionViewController.h"
#include "companions/reveal/TinkrelReveal.h"
#include "companions/reveal/TinkrelRevealObjects.h"
#include "di/Context.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "inventory/api/IInventory.h"
#include "map/regions/geodes/MapTinkrel.h"
#include "map/screen/MapViewController.h"
#include "robots/models/CharacterModel.h"
#include "sandbox/journeys/Geodes.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/characters/CharacterLoadouts.h"
#include "sandbox/server/features/companions/Tinkrels.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "ui/kit/halvorn/Halvorn.h"

#include <algorithm>
#include <limits>

namespace Sandbox::Companions {

// The player's account must already exist, as the first one is taken. Returns without waiting for
// the client; WaitForCompanions does that.
void Grant(Journey& journey, Kind type, int32_t level, int32_t shards)
{
    Server& server = journey.GetServer();
    auto account = server.GetAccount(server.AccountIds().at(0));
    PlayerInventory inventory(server, *account);
    SetTinkrel(inventory, {.Type = type, .Level = level, .ShardCount = shards});
}

// Changes the balance without waiting for the client. A journey that needs the client to know the
// new amount must wait for it; one that wants a purchase refused can go on at once.
void SetQuorite(Journey& journey, int32_t amount)
{
    Server& server = journey.GetServer();
    auto account = server.GetAccount(server.AccountIds().at(0));
    PlayerInventory(server, *account).SetQuorite(Protos::Common::QuoriteType::QUORITE_PURE, amount);
}

// A companion the player does not have reads as level 0.
int32_t LevelOnServer(Journey& journey, Kind type)
{
    Server& server = journey.GetServer();
    auto account = server.GetAccount(server.AccountIds().at(0));
    PlayerInventory inventory(server, *account);
    const auto tinkrel = TinkrelOf(inventory, type);
    return tinkrel ? tinkrel->Level : 0;
}

// Gives 0 both for a companion without shards and for one the player does not have, so a count
// taken before the first shard can still be compared with a later one.
int32_t ShardsOnServer(Journey& journey, Kind type)
{
    Server& server = journey.GetServer();
    auto account = server.GetAccount(server.AccountIds().at(0));
    PlayerInventory inventory(server, *account);
    const auto tinkrel = TinkrelOf(inventory, type);
    return tinkrel ? tinkrel->ShardCount : 0;
}

// The count is the exact total the client should hold, not the number just granted: a player with
// one companion who is granted two more needs 3 here, and 2 might never be seen.
void WaitForCompanions(Journey& journey, size_t count)
{
    const auto inventory = Contexts::Root()->Resolve<Tavro::IInventory>();
    journey.WaitFor("the companions to reach the client", [&] { return inventory->Tinkrels().size() == count; });
}

// Taps a point, the centre of the component's rectangle, so the component must be laid out and
// nothing may cover it there.
void TapOn(Journey& journey, const Engine::Component& component)
{
    journey.TapAt(RectTransform::Of(component.GetTransform()).ScreenRect().Center());
}

} // namespace Sandbox::Companions

namespace Sandbox::Companions {

namespace {

/// The robot's slots in which a companion may stand: the replaceable ones, numbered below 20 within the robot.
std::vector<Protos::characterloadout::CharacterCombatCardSlotProto*> CompanionSlots(CharacterLoadoutsState& state,
                                                                                    Protos::Common::Character robot)
{
    // The pointers lead into the given state, so writing through them changes the loadout itself,
    // and they hold only while its list of slots is not resized. A robot without a loadout gives
    // an empty list.
    std::vector<Protos::characterloadout::CharacterCombatCardSlotProto*> slots;
    if (auto* loadout = state.loadouts.TryGet(int32_t(robot))) {
        for (auto& slot : loadout->CombatCardSlot) {
            // The last two digits number the slot within the robot: a value of 312 gives 12 and is
            // taken, 325 gives 25 and is left out.
            if (int32_t(slot.CharacterCombatCardSlot) % 100 < 20)
                slots.push_back(&slot);
        }
    }
    return slots;
}

} // namespace

// Unlocks the slots in the account's state first and then copies that state into the inventory
// entry; the other way round, the entry would still carry the locked slots.
void UnlockCompanionSlots(Journey& journey, Protos::Common::Character robot)
{
    Server& server = journey.GetServer();
    auto account = server.GetAccount(server.AccountIds().at(0));
    auto& state = account->Get<CharacterLoadoutsState>();
    for (auto* slot : CompanionSlots(state, robot))
        slot->IsReplacementUnlocked = true;
    Protos::Common::CorvaneInventoryItemProto item;
    auto& record = item.MutableCharacterLoadouts();
    record.CharacterLoadout = state.loadouts;
    // The entry holds the loadouts and the buddy together, so the buddy is filled in too; without
    // it the new entry would lack the one the state has.
    record.BuddyCharacter = state.buddy;
    PlayerInventory(server, *account).SetEntry("characterLoadouts", item);
}

// The position counts from 0 among the companion slots only, in the loadout's order, and not among
// all the robot's slots.
std::optional<Kind> InSlotOnServer(Journey& journey, Protos::Common::Character robot, size_t position)
{
    Server& server = journey.GetServer();
    auto account = server.GetAccount(server.AccountIds().at(0));
    const auto slots = CompanionSlots(account->Get<CharacterLoadoutsState>(), robot);
    if (position >= slots.size() || !slots[position]->Replacement)
        return std::nullopt;
    const auto& replacement = *slots[position]->Replacement;
    using Case = Protos::characterloadout::CharacterCombatCardSlotReplacementProto::TypeOneofCase;
    // The replacement is a oneof, so its case is checked before the kind is read. A slot that
    // holds something other than a companion gives nullopt, as an empty slot or a position past
    // the end does.
    return replacement.TypeCase() == Case::TinkrelType ? std::optional(replacement.TinkrelType()) : std::nullopt;
}

// Counts positions as InSlotOnServer does; a position past the companion slots gives 0.
int32_t SlotRankOnServer(Journey& journey, Protos::Common::Character robot, size_t position)
{
    Server& server = journey.GetServer();
    auto account = server.GetAccount(server.AccountIds().at(0));
    const auto slots = CompanionSlots(account->Get<CharacterLoadoutsState>(), robot);
    return position < slots.size() ? slots[position]->Level : 0;
}

} // namespace Sandbox::Companions

namespace Sandbox::Companions {

namespace {

/// Hides what stands behind it: a glass or an unseen box does not.
bool IsSolid(Renderer& renderer)
{
    const Ref<Material> material = renderer.SharedMaterial();
    // The two alphas multiply: a renderer at 1 with a material at 0.5 gives 0.5 and is not solid.
    // Without a material the renderer's own alpha decides.
    return renderer.color.a * (material ? material->color.a : 1) >= 1;
}

/// The collection screen's 3-D view, on which the companion stands until its card takes the stage.
Ref<Nerin::Halvorn> TheStage(const Tavro::TinkrelMapCollectionViewController& screen)
{
    // Other screens may have views of the same type, so the view is chosen by the collection
    // screen it sits under.
    for (const auto& view : Scenes::FindComponents<Nerin::Halvorn>())
        if (view->GetComponentInParent<Tavro::TinkrelMapCollectionViewController>().Get() == &screen)
            return view;
    return nullptr;
}

} // namespace

Ref<Tavro::TinkrelMapCollectionViewController> TheCollectionScreen()
{
    const auto screens = Scenes::FindComponents<Tavro::TinkrelMapCollectionViewController>();
    return screens.empty() ? nullptr : screens.front();
}

bool CollectionStageShowsTheModel()
{
    const auto screen = TheCollectionScreen();
    if (!screen)
        return false;
    const Ref<Nerin::Halvorn> view = TheStage(*screen);
    // The view has to hold the reveal's model; any other object on the stage does not count.
    if (!view || !view->InstantiatedObject() || !view->InstantiatedObject()->GetComponent<Tavro::TinkrelRevealModel>())
        return false;
    const Ref<Tavro::CharacterModel> companion =
        view->InstantiatedObject()->GetComponentInChildren<Tavro::CharacterModel>(true);
    // A companion that is part of the model but switched off is not on show yet.
    return companion && companion->GetSceneObject().IsActiveInHierarchy();
}

// True also when there is nothing to compare: no screen, no reveal model, no lid or no active
// companion. Only an actual overlap gives false, so a check that needs the companion to be there
// must ask CollectionStageShowsTheModel as well.
bool CartridgeLidClearsTheCompanion()
{
    const auto screen = TheCollectionScreen();
    const Ref<Nerin::Halvorn> view = screen ? TheStage(*screen) : nullptr;
    const Ref<SceneObject> shown = view ? view->InstantiatedObject() : nullptr;
    if (!shown || !shown->GetComponent<Tavro::TinkrelRevealModel>())
        return true;
    const Ref<Transform> lid = shown->GetTransform().Find("Cartridge/Lid");
    const Ref<Tavro::CharacterModel> companion = shown->GetComponentInChildren<Tavro::CharacterModel>(true);
    if (!lid || !companion || !companion->GetSceneObject().IsActiveInHierarchy())
        return true;
    // Starting from infinity, a lid without solid parts leaves a bottom that no companion can
    // reach.
    float lidBottom = std::numeric_limits<float>::infinity();
    for (const auto& part : lid->GetComponentsInChildren<Renderer>())
        if (IsSolid(*part))
            lidBottom = std::min(lidBottom, part->WorldBounds().Min().y);
    // Compares heights in the world, part by part: with the lid's lowest solid point at 1.2, a
    // companion part that tops out at 1.1 is clear, while one at 1.2 or 1.3 is not. Touching
    // counts as overlap.
    for (const auto& part : companion->GetComponentsInChildren<Renderer>())
        if (IsSolid(*part) && part->WorldBounds().Max().y >= lidBottom)
            return false;
    return true;
}

bool CollectionStageShowsTheCard(std::string_view path)
{
    const auto screen = TheCollectionScreen();
    if (!screen || !CollectionCardShown(path))
        return false;
    // The stage's own rectangle: the 3-D view is switched off while a level-up is made.
    const Ref<Transform> place = screen->GetTransform().Find("View/SafeArea/Body/Stage");
    const Ref<Transform> card = screen->GetTransform().Find("View/SafeArea/Body/" + std::string(path));
    if (!place || !card)
        return false;
    const Rect stage = RectTransform::Of(*place).ScreenRect();
    const Rect shown = RectTransform::Of(*card).ScreenRect();
    // The card must fit the stage in height, but across it only the centre has to lie inside. On a
    // stage from 100 to 500, a card from 120 to 480 passes and one from 120 to 510 fails, while a
    // card wider than the stage can still pass.
    return stage.Contains(shown.Center()) && shown.y >= stage.y && shown.YMax() <= stage.YMax();
}

// The path starts below the screen's body. A card under a switched-off parent counts as hidden,
// even if it is itself switched on.
bool CollectionCardShown(std::string_view path)
{
    const auto screen = TheCollectionScreen();
    if (!screen)
        return false;
    const Ref<Transform> card = screen->GetTransform().Find(std::string("View/SafeArea/Body/") + std::string(path));
    return card && card->GetSceneObject().IsActiveInHierarchy();
}

namespace {

/// Taps the companion that stands in its geode, on its body, above the avatar and the signal post at its feet.
void TapTheCompanionInItsGeode(Journey& journey)
{
    const auto companions = Scenes::FindComponents<Tavro::MapTinkrel>();
    journey.Expect(!companions.empty() && companions.front()->CharacterModel(), "a companion in its geode");
    const Ref<Transform> body = companions.front()->CharacterModel()->GetTransform().Find("Rig/Body/Shell");
    journey.Expect(bool(body), "the companion's body");
    // The companion stands in the 3-D world, so the main camera turns its position into a screen
    // point; the tap needs x and y, and the depth is dropped.
    const Vector3 onScreen = Camera::Main()->WorldToScreenPoint(body->Position());
    journey.TapAt({onScreen.x, onScreen.y});
}

} // namespace

// Places the geode itself, so the caller need not, and ends once the text about the first
// companion is on screen.
void TapTheCompanionOfAPricedGeode(Journey& journey)
{
    Geodes::PlaceACompanionGeode(journey.GetServer(), true);
    Geodes::PingTheChest(journey);
    journey.WaitFor("the companion to stand in its geode", [] {
        const auto companions = Scenes::FindComponents<Tavro::MapTinkrel>();
        return !companions.empty() && companions.front()->CharacterModel();
    });
    // The body's position is read once for the tap, so the companion should have settled by then.
    journey.RunSeconds(1);
    TapTheCompanionInItsGeode(journey);
    journey.WaitForText("Your first companion");
}

} // namespace Sandbox::Companions

namespace Sandbox::Companions {

namespace {

Ref<Tavro::TinkrelReveal> TheReveal()
{
    const auto reveals = Scenes::FindComponents<Tavro::TinkrelReveal>();
    return reveals.empty() ? nullptr : reveals.front();
}

// Being in the scene is enough to count as open; whether the screen's object is active is not
// looked at.
bool IsKeepOrRecycleOpen()
{
    return !Scenes::FindComponents<Tavro::TinkrelCollectionViewController>().empty();
}

bool IsTheMapsScreenShown()
{
    const auto screens = Scenes::FindComponents<Tavro::MapViewController>();
    // Unlike the check above, this one also asks for an active object, since the map's controller
    // can be in the scene while its screen is hidden.
    return !screens.empty() && screens.front()->GetSceneObject().IsActiveInHierarchy();
}

} // namespace

// The geode must have been placed before. Ends with the keep-or-recycle choice still open.
void Reveal(Journey& journey, Kind kind)
{
    // Read before the chest is tapped: with 0 shards now, the last wait looks for 1. Read after
    // the shard had arrived, it would wait for one more that never comes.
    const int32_t shards = ShardsOnServer(journey, kind);
    Geodes::PingTheChest(journey);
    Geodes::TapTheChest(journey);
    journey.WaitFor("the companion on the reveal's stage", [] { return TheReveal() && TheReveal()->TinkrelModel(); });
    journey.Expect(IsKeepOrRecycleOpen(), "the keep-or-recycle screen over the stage");
    journey.RunSeconds(0.5);
    journey.Screenshot("intro");
    // The screen shows the companion only once its emote has played.
    journey.WaitForText("Keep");
    journey.RunSeconds(0.5);
    journey.Screenshot("keep-or-recycle");
    journey.WaitFor("the geode's shard in the bag on the server",
                    [&] { return ShardsOnServer(journey, kind) == shards + 1; });
}

void Keep(Journey& journey)
{
    // The swipe towards positive x is the choice to keep.
    journey.Drag("Choice", {360, 0}, 0.4);
    journey.WaitFor("the screen to close", [] { return !IsKeepOrRecycleOpen(); });
    // The stage stays a moment after the choice, its companion gone, before the map comes back; the picture is of the
    // map the kept companion returns to.
    journey.WaitFor("the stage to be cleared", [] { return !TheReveal()->TinkrelModel(); });
    journey.WaitFor("the map's screen again", &IsTheMapsScreenShown);
    journey.RunSeconds(0.5);
    journey.Screenshot("kept");
}

// For journeys with nothing to do between the reveal and the choice; the geode must already be
// placed.
void RevealAndKeep(Journey& journey, Kind kind)
{
    Reveal(journey, kind);
    Keep(journey);
}

} // namespace Sandbox::Companions
