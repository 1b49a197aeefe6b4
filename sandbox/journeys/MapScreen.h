#pragma once

#include "di/Container.h"
#include "di/Context.h"
#include "engine/scene/Scene.h"
#include "sandbox/journeys/driver/Journey.h"

#include <functional>
#include <span>

// The map's heads-up screen, for the journeys that use its buttons.

namespace Sandbox::MapScreen {

inline constexpr const char* PING = "Hud/MapView/View/SafeArea/Ping";
inline constexpr const char* TOP_VIEW = "Hud/MapView/View/SafeArea/TopView";
inline constexpr const char* RECENTER = "Hud/MapView/View/SafeArea/Recenter";
inline constexpr const char* COMPASS = "Hud/MapView/View/SafeArea/Compass";
inline constexpr const char* CHATS = "Hud/MapView/View/SafeArea/Chats";
inline constexpr const char* EPISODE = "Hud/MapView/View/SafeArea/Episode";
inline constexpr const char* BOUNTIES = "Hud/MapView/View/SafeArea/Bounties";

/// A service of the map scene's container.
template <class T>
Ref<T> Resolve()
{
    for (const Ref<SceneContext>& context : Scenes::FindComponents<SceneContext>()) {
        if (const Ref<Container> container = context->GetContainer())
            return container->Resolve<T>();
    }
    return nullptr;
}

/// Where a tap on the map may meet a character's model, above its feet, in world units: the likeliest first.
inline constexpr float CHARACTER_HEIGHTS[]{2.4f, 1.2f, 3.6f};

/// Taps a thing that stands on the map, such as the buddy or a story's character, as a player does: once it stands
/// clear of the map's other things that take taps and of the UI, and still. If `answered` does not come, it taps again
/// where the thing now stands. `find` gives the thing once it can be tapped, or null; `heights` are where a tap may
/// meet it above its feet. Ends once `answered` holds.
void TapWhereItStandsClear(Journey& journey, std::string_view what, const std::function<SceneObject*()>& find,
                           const Journey::Condition& answered, std::span<const float> heights = CHARACTER_HEIGHTS,
                           Journey::Where where = Journey::Where::current());

/// Whether the avatar counts the thing, by itself or a part of it, among the enemies near it, which its buddy may go
/// to.
bool IsNearTheAvatar(const Transform& thing);

/// Waits until the banner at the top of the map has had its time, for a picture that is about something else.
void WaitForTheBannerToGo(Journey& journey);

} // namespace Sandbox::MapScreen
