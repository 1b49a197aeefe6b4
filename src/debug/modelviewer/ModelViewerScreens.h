#pragma once

#include "debug/modelviewer/ViewableModel.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Task.h"
#include "signals/AssetSignals.h"
#include "signals/ISignalListener.h"
#include "ui/screens/UIViewController.h"

#include "ar/api/ARSignals.h"

namespace Engine {
class CanvasGroup;
class Image;
} // namespace Engine

namespace Nerin {
class UITextView;
class UIView;
} // namespace Nerin

namespace Tavro {

class AssetBundle;
class Halvorn;
class IAssetBundleManager;
class IModelViewerManager;
class ISceneManager;
class UIButton;

/// One button per loaded content bundle; a tap loads the bundle's first model and opens the viewer with it.
class ModelViewerModelsSelectionViewController final : public UIViewController,
                                                       public ISignalListener<AssetBundleDidLoadSignal> {
public:
    static void Describe(TypeBuilder<ModelViewerModelsSelectionViewController>& type);

    /// "characters/robots.bundle" reads "characters/robots".
    static std::string Caption(const std::string& bundleName);

    void LoadBundle(const std::string& bundleName);
    /// A missing model is logged and nothing opens.
    void ShowModel(const Ref<SceneObject>& model, bool animates = true);
    /// Back to where the game started.
    void Close();

    bool IsViewingModel() const { return m_isViewingModel; }

private:
    void ViewDidLoad() override;
    void ConfigureViews() override;
    void OnSignalFired(const AssetBundleDidLoadSignal& signal) override;
    void AddButton(const std::string& bundleName);
    void Present(const Ref<ViewableModel>& model, bool animates);
    static Task<> LoadModel(Ref<ModelViewerModelsSelectionViewController> self, std::shared_ptr<AssetBundle> bundle,
                            std::string assetName);
    Routine ShowGivenModelLater();

    Ref<Transform> m_buttonContainer;
    Ref<Nerin::UIView> m_loadingView;
    Ref<Engine::Image> m_progressBar;
    Ref<UIButton> m_buttonTemplate;
    float m_localLoadDelay = 0.5f;

    std::vector<Ref<UIButton>> m_buttons;
    bool m_isViewingModel = false;
    Ref<IAssetBundleManager> m_bundleManager;
    Ref<ISceneManager> m_sceneManager;
    Ref<ViewableModel> m_viewableModel;
    Ref<ModelViewerSignals::DidChooseModelSignal> m_didChooseModelSignal;
};

/// The chosen model turning in a 3-D view, or placed in the room in AR, with one button per animation trigger.
class ModelViewerViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<ModelViewerViewController>& type);

    void ToggleAnimationTriggers();
    void SwitchMode();
    /// In AR it goes back to the standard view instead of closing.
    void Dismiss() override;

    const Ref<ViewableModel>& ModelInstance() const { return m_modelInstance; }
    bool IsShowingAnimationTriggers() const { return m_isShowingAnimationTriggers; }

private:
    void ViewDidLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    Routine ShowInstance();
    void BuildTriggerButtons();
    void OnObjectPlaced(const Ref<SceneObject>& placed);
    bool IsAR() const;

    Ref<Halvorn> m_halvorn;
    Ref<Nerin::UITextView> m_nameText;
    Ref<Nerin::UIView> m_triggerButtonView;
    Ref<UIButton> m_arButton;
    Ref<UIButton> m_showAnimationsButton;
    std::vector<Ref<Engine::CanvasGroup>> m_hiddenInARViews;
    std::string m_viewInARText = "ID_BUTTON_ENTER_AR";
    std::string m_exitARText = "ID_BUTTON_EXIT_AR";

    Ref<IModelViewerManager> m_manager;
    Ref<IModelViewerStore> m_store;
    Ref<ViewableModel> m_modelPrefab;
    Ref<UIButton> m_triggerButtonPrefab;
    Ref<ARSignals::ObjectDidPlace> m_objectDidPlaceSignal;
    Ref<ModelViewerSignals::DidChooseModelSignal> m_didChooseModelSignal;
    Ref<ViewableModel> m_modelInstance;
    std::vector<Ref<UIButton>> m_triggerButtons;
    bool m_isShowingAnimationTriggers = true;
};

} // namespace Tavro
