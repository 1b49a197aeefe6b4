#include "sandbox/journeys/MapScreen.h"

#include "account/messages/UINotificationBannerViewController.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Pointers.h"
#include "map/api/selection/ISelectableObject.h"
#include "map/api/selection/SelectableType.h"
#include "map/avatar/MapAvatarController.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Sandbox::MapScreen {

namespace {

/// The most objects that a look along a tap's ray goes through.
constexpr size_t RAY_HITS = 16;
/// A look at the thing every so many frames: as long as the map waits to tell a tap from a double tap.
constexpr int FRAMES_BETWEEN_LOOKS = 12;
/// How far the thing may seem to move between two looks while it stands.
constexpr float STANDING_PIXELS = 2;
/// How long a player waits for the tap's answer before tapping again.
constexpr double ANSWER_SECONDS = 3;
constexpr double SECONDS_PER_LOOK = 0.25;
constexpr int TAPS = 5;

bool IsPartOf(const SceneObject& object, const SceneObject& whole)
{
    for (const SceneObject* above = &object; above; above = above->ParentObject()) {
        if (above == &whole)
            return true;
    }
    return false;
}

/// Whether a tap there meets the thing and nothing else on the map that takes taps. Of several things under a tap,
/// the map gives it to the kind it ranks first, an enemy or a post before the buddy, whichever of them stands nearer.
bool ReachesItAlone(Vector2 point, const SceneObject& thing)
{
    std::array<RaycastHit, RAY_HITS> hits{};
    const int count = Physics::RaycastNonAlloc(Camera::Main()->ScreenPointToRay(point), hits,
                                               std::numeric_limits<float>::max(), LayerMask::All());
    bool meetsIt = false;
    for (const RaycastHit& hit : std::span(hits).first(static_cast<size_t>(count))) {
        const SceneObject& object = hit.collider->GetSceneObject();
        const bool takesTaps = std::ranges::any_of(object.Components(), [](const auto& component) {
            const auto* selectable = dynamic_cast<const Tavro::ISelectableObject*>(component.get());
            return selectable && selectable->IsSelectable()
                   && selectable->GetSelectableType() != Tavro::SelectableType::None;
        });
        if (!takesTaps)
            continue;
        if (!IsPartOf(object, thing))
            return false;
        meetsIt = true;
    }
    return meetsIt;
}

/// A point of the screen where a tap reaches the thing alone, with no banner or other part of the UI over it.
std::optional<Vector2> WhereItStandsClear(const SceneObject* thing, std::span<const float> heights)
{
    if (!thing)
        return {};
    for (const float height : heights) {
        const Vector3 onScreen =
            Camera::Main()->WorldToScreenPoint(thing->GetTransform().Position() + Vector3{0, height, 0});
        const Vector2 point{onScreen.x, onScreen.y};
        if (!Pointers::HitAt(point) && ReachesItAlone(point, *thing))
            return point;
    }
    return {};
}

} // namespace

void TapWhereItStandsClear(Journey& journey, std::string_view what, const std::function<SceneObject*()>& find,
                           const Journey::Condition& answered, std::span<const float> heights, Journey::Where where)
{
    // The thing may walk about, before and behind the map's enemies and posts, which would take the tap. A player taps
    // it once it stands clear of them, and again where it now stands if it walked off before the tap told.
    for (int tap = 0; tap < TAPS && !answered(); ++tap) {
        std::optional<Vector2> point;
        int frame = 0;
        journey.WaitFor(
            fmt::format("{} to stand clear of the map's other things", what),
            [&] {
                if (frame++ % FRAMES_BETWEEN_LOOKS != 0)
                    return false;
                const std::optional<Vector2> before = std::exchange(point, WhereItStandsClear(find(), heights));
                return before && point && Distance(*before, *point) <= STANDING_PIXELS;
            },
            where);
        journey.TapAt(*point, where);
        for (double waited = 0; waited < ANSWER_SECONDS && !answered(); waited += SECONDS_PER_LOOK)
            journey.RunSeconds(SECONDS_PER_LOOK, where);
    }
    journey.WaitFor(fmt::format("the answer to the tap on {}", what), answered, where);
}

bool IsNearTheAvatar(const Transform& thing)
{
    const Ref<Tavro::MapAvatarController> avatar = Scenes::FindComponent<Tavro::MapAvatarController>();
    return avatar && std::ranges::any_of(avatar->NearbyNocturis(), [&](const Ref<Transform>& enemy) {
               return enemy && enemy->IsChildOf(thing);
           });
}

void WaitForTheBannerToGo(Journey& journey)
{
    journey.WaitFor("the map's banner to go", [] {
        const Ref<Tavro::UIBannerToast> banner = Scenes::FindComponent<Tavro::UIBannerToast>();
        return !banner || !banner->IsShowing();
    });
}

} // namespace Sandbox::MapScreen
