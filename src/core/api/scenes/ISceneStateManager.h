#pragma once

#include "core/api/scenes/SceneID.h"
#include "engine/object/Object.h"

namespace Tavro {

/// Tracks each scene's way from loading, through its intro, to active. A scene without a record stays None.
class ISceneStateManager : public virtual Object {
public:
    /// That of the main scene.
    virtual SceneState CurrentSceneState() const = 0;
    virtual SceneState GetSceneState(SceneID sceneID) const = 0;
    virtual void SetSceneState(SceneID sceneID, SceneState sceneState) = 0;

    virtual bool ShouldShowIntro(SceneID sceneID, bool& isAlternate) const = 0;
    virtual bool ShouldShowIntro(SceneID sceneID) const = 0;
    /// Starts the main scene's intro if one is due.
    virtual void TryStartIntro() = 0;
    virtual void SetIsUsingAlternateIntro(SceneID sceneID, bool isUsingAlternateIntro) = 0;
};

} // namespace Tavro
