/*
 * Changes between the viewer's two scenes and fills their container with what the viewer's screens
 * need. The installer settles on one model and hands the same one to the container and, where
 * there is a placer, to the placer.
 */
#include "debug/modelviewer/ModelViewerManager.h"

#include "ar/placement/ARObjectPlacer.h"
#include "core/api/scenes/ISceneManager.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "ui/controls/UIButton.h"

namespace Tavro {

void ModelViewerManager::Describe(TypeBuilder<ModelViewerManager>& type)
{
    type.Field<&ModelViewerManager::m_viewerMode>(Optional)
        .Field<&ModelViewerManager::m_arScene>(Optional)
        .Field<&ModelViewerManager::m_standardScene>(Optional)
        .Inject(&ModelViewerManager::m_sceneManager);
}

void ModelViewerManager::SwitchMode(ModelViewerMode mode)
{
    m_viewerMode = mode;
    // Any mode other than AR leads to the standard scene.
    m_sceneManager->ChangeScene(mode == ModelViewerMode::AR ? m_arScene : m_standardScene);
}

void ModelViewerInstaller::Describe(TypeBuilder<ModelViewerInstaller>& type)
{
    type.Field<&ModelViewerInstaller::m_modelPrefab>(Optional)
        .Field<&ModelViewerInstaller::m_triggerButtonPrefab>()
        .Field<&ModelViewerInstaller::m_managerPrefab>()
        .Field<&ModelViewerInstaller::m_placer>(Optional);
}

void ModelViewerInstaller::InstallBindings(Container& container)
{
    Ref<ViewableModel> model = m_modelPrefab;
    // The store is asked only if the scene names no model of its own, and it may be absent from
    // the container.
    if (!model)
        if (const Ref<IModelViewerStore> store = container.TryResolve<IModelViewerStore>())
            model = store->CurrentModel();
    // With no model nothing is bound, so whoever injects it has to mark it optional.
    if (model)
        container.BindInstance(model);
    if (m_placer && model)
        m_placer->SetPrefab(Ref(&model->GetSceneObject()));
    // The id sets this template apart from other buttons. ModelViewerViewController injects it by
    // the same text, so the two must change together.
    container.BindInstance(m_triggerButtonPrefab).WithId("ModelViewerAnimationTriggerButton");
    container.BindCopyOf(m_managerPrefab).WithInterfaces().Eager();
}

void TessarnModelViewerDummyTest::Describe(TypeBuilder<TessarnModelViewerDummyTest>& type)
{
    // Described although their bodies are empty, so that the model's events find a method to call.
    type.Method<&TessarnModelViewerDummyTest::PlayAssociatedAudio>()
        .Method<&TessarnModelViewerDummyTest::OnAttackConnected>()
        .Method<&TessarnModelViewerDummyTest::PlayEffect>();
}

} // namespace Tavro
