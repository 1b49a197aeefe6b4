#include "combat/precombat/PreCombatViewController.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "map/api/regions/characters/IMapCharacterData.h"
#include "map/avatar/PlayerAvatarInfo.h"
#include "map/regions/characters/MapCharacter.h"
#include "map/regions/characters/MapRegionDecoratorObjectManager.h"
#include "map/regions/poi/MapRegionPOI.h"
#include "robots/models/CharacterModel.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/device/feedback/DeviceAudio.h"
#include "sandbox/journeys/Combat.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/MapScreen.h"
#include "sandbox/server/features/map/Spawns.h"

#include <algorithm>

namespace Sandbox {

namespace {

using Tavro::MapCharacter;

constexpr int64_t SPAWN_POINT = 41;
/// In the view beside the avatar, well within the spawn range.
constexpr Spawns::Offset BESIDE_THE_PHONE{.northMetres = 25, .eastMetres = 15};

Ref<MapCharacter> TheEnemy()
{
    return Scenes::FindComponent<MapCharacter>();
}

/// How far the enemy stands from its region's signal post, along the ground; none while the post is not there.
std::optional<float> PostDistance()
{
    for (const Ref<Tavro::MapRegionPOI>& post : Scenes::FindComponents<Tavro::MapRegionPOI>()) {
        if (post->RegionID() == Spawns::EnemyRegionId(SPAWN_POINT))
            return Distance(post->GetTransform().Position().WithY(0), TheEnemy()->GetTransform().Position().WithY(0));
    }
    return std::nullopt;
}

bool IsTappable(const MapCharacter& enemy)
{
    const Ref<Collider> collider = enemy.GetComponent<Collider>();
    return !enemy.IsHidden() && collider && collider->IsEnabled();
}

/// The nearest that the drawn surface of a unit sphere comes to its centre, its faces being flat.
constexpr float MARKER_INNER_RADIUS = 0.47f;

/// Whether every drawn part of the enemy's robot stands inside its unknown marker, so that none of it shows before
/// a ping.
bool TheMarkerHoldsTheRobot(const MapCharacter& enemy)
{
    const Ref<Transform> marker = enemy.GetTransform().Find("Unknown/Marker");
    if (!marker || !enemy.Model())
        return false;
    for (const Ref<Renderer>& renderer : enemy.Model()->Renderers()) {
        if (!renderer || !renderer->IsEnabled() || renderer->color.a == 0)
            continue;
        const Bounds part = renderer->WorldBounds();
        for (const Vector3 corner :
             {part.Min(), part.Max(), Vector3{part.Min().x, part.Max().y, part.Min().z},
              Vector3{part.Max().x, part.Min().y, part.Max().z}, Vector3{part.Min().x, part.Min().y, part.Max().z},
              Vector3{part.Max().x, part.Max().y, part.Min().z}, Vector3{part.Min().x, part.Max().y, part.Max().z},
              Vector3{part.Max().x, part.Min().y, part.Min().z}}) {
            if (marker->InverseTransformPoint(corner).Length() > MARKER_INNER_RADIUS)
                return false;
        }
    }
    return true;
}

void Play(Journey& journey)
{
    // The enemy's reveal and its landing are motions: every frame is played.
    journey.KeepUsualFrames();
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    Spawns::PlaceAnEnemy(journey.GetServer(), DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude,
                         Combat::ENEMY, SPAWN_POINT, BESIDE_THE_PHONE, true);
    journey.WaitFor("the hidden enemy on the map", [] { return TheEnemy() && TheEnemy()->IsInitialized(); });
    journey.WaitFor("the deposit of its region", [] {
        const auto deposit = Scenes::FindComponent<Tavro::MapRegionDecoratorObject>();
        return deposit && deposit->Visuals();
    });
    journey.WaitFor("the avatar's region", [] {
        const auto region = MapScreen::Resolve<Tavro::IPlayerAvatarInfo>()->CurrentRegionID();
        return region && !region->empty();
    });
    journey.RunSeconds(1);
    journey.Expect(TheEnemy()->IsHidden() && !IsTappable(*TheEnemy()), "the enemy to hide until a ping");
    journey.Expect(TheMarkerHoldsTheRobot(*TheEnemy()), "the unknown marker to cover the whole hidden robot");
    journey.Screenshot("hidden");

    journey.Tap(MapScreen::PING);
    journey.WaitFor("the ping to reveal the enemy, and its unknown look to play out",
                    [] { return IsTappable(*TheEnemy()); });
    // Its rise ends in a thud, which its animation sounds.
    journey.WaitFor("the enemy to land with a thud", [&] {
        const auto& played = journey.GetDevice().Get<DeviceAudio>().Played();
        return std::ranges::find(played, "event:/SFX/MapCharacterLand") != played.end();
    });
    journey.RunSeconds(1);
    journey.Screenshot("revealed");
    journey.Expect(MapScreen::IsNearTheAvatar(TheEnemy()->GetTransform()),
                   "the avatar to count the revealed enemy as near");

    // The region's signal post stands beside the enemy, not through its body.
    const Bounds body = TheEnemy()->GetComponent<Collider>()->WorldBounds();
    journey.Expect(PostDistance() > body.Extents().x, "the region's post to stand clear of the enemy's body");

    const Vector3 onScreen =
        Camera::Main()->WorldToScreenPoint(TheEnemy()->GetTransform().Position() + Vector3{0, 2.4f, 0});
    journey.TapAt({onScreen.x, onScreen.y});
    journey.WaitForText("Fight");
    journey.Expect(TheEnemy()->CharacterData()->SpawnpointID() == SPAWN_POINT, "the tapped enemy to be the one placed");
    journey.RunSeconds(1);
    journey.Screenshot("pre-combat");
}

const Script
    SCRIPT("Pings the map, which reveals an enemy standing near the player in a region with a Quorite deposit; "
           "a tap on the enemy opens the pre-combat screen",
           &Play);

} // namespace

} // namespace Sandbox
