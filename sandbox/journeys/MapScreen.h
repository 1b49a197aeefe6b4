#pragma once

#include "di/Container.h"
#include "di/Context.h"
#include "engine/scene/Scene.h"
#include "sandbox/journeys/driver/Journey.h"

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

} // namespace Sandbox::MapScreen
