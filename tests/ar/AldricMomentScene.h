#pragma once

#include "ar/moments/ARMomentAssetOverrideArchive.h"
#include "ar/moments/ARMomentSceneManager.h"
#include "di/Container.h"
#include "engine/content/Content.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Tavro {

/// What an AR moment's scene gives its factories: its own archive, which holds Aldric's content and guide, the
/// player's pose and the group the content goes under.
inline void BindAldricsMomentScene(Container& container, SceneObject& player, SceneObject& group)
{
    container.BindInstance(
        Content::Parse<ARMomentAssetOverrideArchive>(R"({"$type": "ARMomentAssetOverrideArchive", "m_assets": [
        {"ID": "AR_MOMENT_ALDRIC_BASIC", "Asset": {
          "ControllerPrefab": {"name": "Aldric", "ARMomentController": {}},
          "SetupPrefab": {"name": "Ring", "ARMomentSetupController": {}}}}]})"));
    container.BindInstance(Ref<Transform>(&player.GetTransform())).WithId("PlayerTransform");
    container.BindInstance(Ref<Transform>(&group.GetTransform())).WithId("ARMomentInstanceGrouping");
    container.Bind<ARMomentControllerFactory>();
    container.Bind<ARMomentSetupControllerFactory>();
}

} // namespace Tavro
