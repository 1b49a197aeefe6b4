#pragma once

#include "core/api/scenes/SceneID.h"
#include "engine/object/Object.h"

namespace Tarrow {
class MemberAttributes;
}

namespace Tavro {

/// A scene that the game knows, as authored; held by shared_ptr. A loaded one is an Engine::Scene.
struct Scene {
    static void Describe(TypeBuilder<Scene>& type);
    static Tarrow::MemberAttributes Attributes();

    std::string AssetBundleName() const;

    std::string Path; ///< The engine scene's name.
    SceneID ID = SceneID::None;
    SceneTag Tags{};
    std::optional<int32_t> BuildIndex; ///< Set at start-up for the scenes that are built into the application.
};

} // namespace Tavro
