#pragma once

#include "core/api/scenes/SceneID.h"
#include "debug/modelviewer/ViewableModel.h"
#include "di/Installer.h"

namespace Tavro {

class ISceneManager;
class UIButton;
class ARObjectPlacer;

/// Which of the viewer's two scenes shows the model.
class IModelViewerManager : public virtual Object {
public:
    virtual ModelViewerMode ViewerMode() const = 0;
    /// Changes to the mode's scene.
    virtual void SwitchMode(ModelViewerMode mode) = 0;
};

class ModelViewerManager final : public Component, public IModelViewerManager {
public:
    static void Describe(TypeBuilder<ModelViewerManager>& type);

    ModelViewerMode ViewerMode() const override { return m_viewerMode; }
    void SwitchMode(ModelViewerMode mode) override;

private:
    ModelViewerMode m_viewerMode = ModelViewerMode::Standard;
    SceneID m_arScene = SceneID::ModelViewerAR;
    SceneID m_standardScene = SceneID::ModelViewerStandard;
    Ref<ISceneManager> m_sceneManager;
};

/// In the viewer's scenes: the model shown (the scene's own, else the one chosen last), the trigger buttons'
/// template and the scene's manager. In the AR scene the placer puts that model into the room.
class ModelViewerInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<ModelViewerInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    Ref<ViewableModel> m_modelPrefab;
    Ref<UIButton> m_triggerButtonPrefab;
    Ref<ModelViewerManager> m_managerPrefab;
    Ref<ARObjectPlacer> m_placer;
};

/// Receives the animation events of the test model; none of them has an effect in the viewer.
class TessarnModelViewerDummyTest final : public Component {
public:
    static void Describe(TypeBuilder<TessarnModelViewerDummyTest>& type);

    void PlayAssociatedAudio() {}
    void OnAttackConnected() {}
    void PlayEffect() {}
};

} // namespace Tavro
