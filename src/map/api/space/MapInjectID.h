#pragma once

#include <cstdint>
#include <string_view>

namespace Tavro {

/// The ids under which the map context tells apart several values of one type.
enum class MapInjectID : int32_t {
    MapTileParent = 1,                 ///< The map transform: parent of the tiles, and map space's way into the world
    LocalStoryNPCParent = 2,           ///< Parent of the local-story characters
    MapViewID = 3,                     ///< The platform map view id, an int
    CameraTargetTransform = 4,         ///< What the map camera follows
    CameraRotationTargetTransform = 5, ///< What the map camera turns with
};

/// The container's id of each.
namespace MapInjectIds {
inline constexpr std::string_view MapTileParent = "MapTileParent";
inline constexpr std::string_view LocalStoryNPCParent = "LocalStoryNPCParent";
inline constexpr std::string_view MapViewID = "MapViewID";
inline constexpr std::string_view CameraTargetTransform = "CameraTargetTransform";
inline constexpr std::string_view CameraRotationTargetTransform = "CameraRotationTargetTransform";
/// How many objects a pool makes when it starts, an int bound for each pool.
inline constexpr std::string_view PoolInitialSize = "PoolInitialSize";
} // namespace MapInjectIds

} // namespace Tavro
