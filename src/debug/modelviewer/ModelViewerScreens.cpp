/*
 * Runs a menu with a button for each loaded asset bundle, and a viewer for the model that is
 * picked. A tap loads the bundle, then its first template, and makes sure that the result has a
 * ViewableModel; the choice is announced by signal before the viewer is presented. In standard
 * mode the viewer puts a copy on its stage, while in AR it waits for an object to be placed. Both
 * paths gather the copy's animations and then build the trigger buttons from them.
 */
#include "debug/modelviewer/ModelViewerScreens.h"

#include "assets/api/bundles/AssetBundle.h"
#include "assets/api/bundles/IAssetBundleManager.h"
#include "core/api/scenes/ISceneManager.h"
#include "core/localization/StringExtensions.h"
#include "debug/modelviewer/ModelViewerManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/draw/Image.h"
#include "ui/controls/UIButton.h"
#include "ui/halvorn/Halvorn.h"
#include "ui/kit/UITextView.h"
#include "ui/kit/UIView.h"

namespace Tavro {

namespace {

using Menu = ModelViewerModelsSelectionViewController;
using Viewer = ModelViewerViewController;

constexpr float FADE_SECONDS = 0.2f;

constexpr std::string_view MODEL_ENDING = ".prefab";

/// The first of the bundle's assets named as a model template; none when it holds no template. Any object would not
/// do: a bundle's effects and props load as objects too, and show nothing that stands on a stage.
std::optional<std::string> FirstModelName(const AssetBundle& bundle)
{
    // The bundle's own order of names decides: of several templates, the one listed first is
    // taken. The ending is compared with case.
    for (const std::string& name : bundle.GetAllAssetNames())
        if (name.ends_with(MODEL_ENDING))
            return name;
    return std::nullopt;
}

} // namespace

void ModelViewerModelsSelectionViewController::Describe(TypeBuilder<ModelViewerModelsSelectionViewController>& type)
{
    type.Field<&Menu::m_buttonContainer>()
        .Field<&Menu::m_loadingView>()
        .Field<&Menu::m_progressBar>()
        .Field<&Menu::m_buttonTemplate>()
        .Field<&Menu::m_localLoadDelay>(Optional)
        .Inject(&Menu::m_bundleManager)
        .Inject(&Menu::m_sceneManager)
        .Inject(&Menu::m_viewableModel, Optional)
        .Inject(&Menu::m_didChooseModelSignal)
        .Method<&Menu::Close>();
}

std::string ModelViewerModelsSelectionViewController::Caption(const std::string& bundleName)
{
    const size_t slash = bundleName.rfind('/');
    const size_t dot = bundleName.rfind('.');
    // Cuts the ending off the name: "props/fox.bundle" becomes "props/fox". A dot before the last
    // slash belongs to a folder, so "v1.2/fox" stays whole, as does a name without a dot.
    return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? bundleName
                                                                                   : bundleName.substr(0, dot);
}

void ModelViewerModelsSelectionViewController::ViewDidLoad()
{
    UIViewController::ViewDidLoad();
    // Back from a viewer scene: the model chosen before opens again.
    if (m_viewableModel && !m_isViewingModel)
        StartRoutine(ShowGivenModelLater());
}

Routine ModelViewerModelsSelectionViewController::ShowGivenModelLater()
{
    co_await WaitSeconds(m_localLoadDelay);
    // Tested again because things can change during the wait: the tester may have opened a model
    // by then, or the earlier one may be gone.
    if (m_viewableModel && !m_isViewingModel)
        Present(m_viewableModel, false);
}

void ModelViewerModelsSelectionViewController::ConfigureViews()
{
    // The template itself stays hidden; AddButton switches on each copy it makes.
    m_buttonTemplate->GetSceneObject().SetActive(false);
    // The old buttons go first, so that configuring again does not show a bundle twice. Bundles
    // that load later get their button through AssetBundleDidLoadSignal.
    for (const Ref<UIButton>& button : m_buttons)
        Destroy(button->GetSceneObject());
    m_buttons.clear();
    for (const std::shared_ptr<AssetBundle>& bundle : m_bundleManager->LoadedAssetBundles())
        AddButton(bundle->Name());
    m_loadingView->SetHidden(true);
    m_progressBar->SetFillAmount(0);
}

void ModelViewerModelsSelectionViewController::OnSignalFired(const AssetBundleDidLoadSignal& signal)
{
    if (signal.Bundle && m_buttonTemplate)
        AddButton(signal.Bundle->Name());
}

void ModelViewerModelsSelectionViewController::AddButton(const std::string& bundleName)
{
    const Ref<UIButton> button = Instantiate(m_buttonTemplate, m_buttonContainer);
    button->GetSceneObject().SetActive(true);
    button->SetText(Caption(bundleName));
    // The name is captured by value, as the reference passed in need not last until the tap.
    button->OnTap() += {this, [this, bundleName] { LoadBundle(bundleName); }};
    m_buttons.push_back(button);
}

void ModelViewerModelsSelectionViewController::LoadBundle(const std::string& bundleName)
{
    m_bundleManager->LoadAssetBundle(bundleName, {this, [this, bundleName](std::shared_ptr<AssetBundle> bundle) {
                                                      // A failed load is logged and leaves the menu as it
                                                      // was, since the loading view is not shown until
                                                      // later.
                                                      if (!bundle || !bundle->IsValid()) {
                                                          LogError("Couldn't load asset bundle [{}]", bundleName);
                                                          return;
                                                      }
                                                      const auto model = FirstModelName(*bundle);
                                                      // A bundle without a template also ends here, before
                                                      // the loading view appears.
                                                      if (!model)
                                                          return;
                                                      m_loadingView->SetHidden(false);
                                                      // Starts from fully transparent, whatever opacity an
                                                      // earlier load left behind.
                                                      m_loadingView->SetOpacity(0);
                                                      m_loadingView->FadeIn(FADE_SECONDS,
                                                                            {this, [this] {
                                                                                 // The load can finish before the fade does.
                                                                                 // LoadModel has then already hidden the view, and
                                                                                 // this keeps the end of the fade from leaving it
                                                                                 // over the open viewer.
                                                                                 if (m_isViewingModel)
                                                                                     m_loadingView->SetHidden(true);
                                                                             }});
                                                      // The fade has only been started at this point, so
                                                      // it and the load overlap.
                                                      LoadModel(this, std::move(bundle), *model);
                                                  }});
}

// Works through self and tests it after both waits, because the screen can be destroyed while the
// load is pending. The bundle and the asset's name are taken by value: a coroutine keeps its
// parameters in its own frame, so they last until it ends.
Task<> ModelViewerModelsSelectionViewController::LoadModel(Ref<Menu> self, std::shared_ptr<AssetBundle> bundle,
                                                           std::string assetName)
{
    // The engine reads an asset whole, in one step a frame after it is asked for, so no share of it is ever done
    // in between: the bar stays empty while the load waits and stands full for the frame after it.
    self->m_progressBar->SetFillAmount(0);
    const Ref<SceneObject> model = co_await bundle->LoadAssetAsync<SceneObject>(std::move(assetName));
    if (!self)
        co_return;
    self->m_progressBar->SetFillAmount(1);
    // Gives the full bar one frame on the screen before it is hidden.
    co_await NextFrame();
    if (!self)
        co_return;
    // The loading view is put back before the model is shown, so it is reset after a failed load
    // too; ShowModel deals with the null model.
    self->m_loadingView->SetHidden(true);
    self->m_progressBar->SetFillAmount(0);
    self->ShowModel(model);
}

void ModelViewerModelsSelectionViewController::ShowModel(const Ref<SceneObject>& model, bool animates)
{
    if (!model) {
        LogError("Can't show model viewer because prefab is <i>null</i>");
        return;
    }
    Ref<ViewableModel> viewable = model->GetComponent<ViewableModel>();
    // A template that already has the component keeps it; any other gets one here, as the signal
    // and the viewer work with a ViewableModel and not with a bare object.
    if (!viewable)
        viewable = model->AddComponent<ViewableModel>();
    viewable->SetModelName(model->Name());
    Present(viewable, animates);
}

void ModelViewerModelsSelectionViewController::Present(const Ref<ViewableModel>& model, bool animates)
{
    // Dispatched before the viewer is presented, so that listeners know the model by the time the
    // viewer configures itself.
    m_didChooseModelSignal->Dispatch(model);
    UIViewController::Present<ModelViewerViewController>(animates);
    // Holds back ShowGivenModelLater, and tells a fade that ends late to hide the loading view.
    m_isViewingModel = true;
}

void ModelViewerModelsSelectionViewController::Close()
{
    const auto startup = m_sceneManager->StartupScene();
    // Without a known startup scene there is nowhere to return to, so the screen stays.
    if (!startup)
        return;
    // A run that began at the sign-in has left that scene behind for good, and it comes in no bundle to load again:
    // the way back into the game is the map that the sign-in led to.
    m_sceneManager->ChangeScene(startup->ID == SceneID::Authentication ? SceneID::Map : startup->ID);
}

void ModelViewerViewController::Describe(TypeBuilder<ModelViewerViewController>& type)
{
    type.Field<&Viewer::m_halvorn>()
        .Field<&Viewer::m_nameText>()
        .Field<&Viewer::m_triggerButtonView>()
        .Field<&Viewer::m_arButton>()
        .Field<&Viewer::m_showAnimationsButton>()
        .Field<&Viewer::m_hiddenInARViews>(Optional)
        .Field<&Viewer::m_viewInARText>(Optional)
        .Field<&Viewer::m_exitARText>(Optional)
        .Inject(&Viewer::m_manager)
        .Inject(&Viewer::m_store)
        .Inject(&Viewer::m_modelPrefab, Optional)
        .Inject(&Viewer::m_triggerButtonPrefab, InjectId{"ModelViewerAnimationTriggerButton"})
        .Inject(&Viewer::m_objectDidPlaceSignal)
        .Inject(&Viewer::m_didChooseModelSignal)
        .Method<&Viewer::ToggleAnimationTriggers>()
        .Method<&Viewer::SwitchMode>();
}

bool ModelViewerViewController::IsAR() const
{
    return m_manager->ViewerMode() == ModelViewerMode::AR;
}

void ModelViewerViewController::ViewDidLoad()
{
    UIViewController::ViewDidLoad();
    m_arButton->OnTap() += {this, &Viewer::SwitchMode};
    m_showAnimationsButton->OnTap() += {this, &Viewer::ToggleAnimationTriggers};
    m_objectDidPlaceSignal->AddListener({this, &Viewer::OnObjectPlaced});
}

void ModelViewerViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    // Undoes the three subscriptions of ViewDidLoad; one left behind would let a tap or a
    // placement reach a screen that is unloaded.
    m_arButton->OnTap() -= {this, &Viewer::SwitchMode};
    m_showAnimationsButton->OnTap() -= {this, &Viewer::ToggleAnimationTriggers};
    m_objectDidPlaceSignal->RemoveListener({this, &Viewer::OnObjectPlaced});
}

void ModelViewerViewController::ConfigureViews()
{
    const bool isAR = IsAR();
    // Uses opacity instead of switching the objects off, so they stay active while they can't be
    // seen.
    for (const Ref<CanvasGroup>& view : m_hiddenInARViews)
        view->SetAlpha(isAR ? 0 : 1);
    m_arButton->SetText(Localized(isAR ? m_exitARText : m_viewInARText));
    // The store's model replaces the one injected earlier, which may be out of date by now. If the
    // store has none, the injected one is kept.
    if (m_store->CurrentModel())
        m_modelPrefab = m_store->CurrentModel();
    if (m_modelPrefab)
        m_nameText->SetText(m_modelPrefab->ModelName());
    if (isAR) {
        // AR has no stage to fill, and no copy exists until one is placed. The trigger view is
        // toggled once here and again by OnObjectPlaced, which also fills it.
        ToggleAnimationTriggers();
        return;
    }
    if (!m_modelPrefab)
        return;
    m_halvorn->SetObjectPrefab(Ref(&m_modelPrefab->GetTransform()));
    StartRoutine(ShowInstance());
}

Routine ModelViewerViewController::ShowInstance()
{
    // Spread over frames: one passes between setting the prefab and forcing the display to update,
    // and another before the copy is read. If the stage has no copy by then, no buttons are built.
    co_await NextFrame();
    m_halvorn->HardUpdateDisplay();
    co_await NextFrame();
    m_halvorn->SetImageColor(Color::White());
    if (const Ref<Transform>& instance = m_halvorn->GetTargetInstance()) {
        m_modelInstance = instance->GetComponent<ViewableModel>();
        // The copy woke before its animator was whole: it gathers what it can play now.
        if (m_modelInstance)
            m_modelInstance->GatherAnimations();
        BuildTriggerButtons();
    }
}

void ModelViewerViewController::BuildTriggerButtons()
{
    // The old buttons are removed even if there is no copy now, so none stays behind for a model
    // that is gone.
    for (const Ref<UIButton>& button : m_triggerButtons)
        Destroy(button->GetSceneObject());
    m_triggerButtons.clear();
    if (!m_modelInstance)
        return;
    for (const std::string& trigger : m_modelInstance->GetAnimationTriggers()) {
        const Ref<UIButton> button = Instantiate(m_triggerButtonPrefab, Ref(&m_triggerButtonView->GetTransform()));
        button->GetSceneObject().SetActive(true);
        button->SetText(trigger);
        // Reads m_modelInstance at the time of the tap, so the button acts on the current copy and
        // does nothing once that is gone. The trigger's name is captured by value because the
        // button outlives the loop.
        button->OnTap() += {this, [this, trigger] {
                                if (m_modelInstance)
                                    m_modelInstance->TriggerAnimation(trigger);
                            }};
        m_triggerButtons.push_back(button);
    }
}

void ModelViewerViewController::ToggleAnimationTriggers()
{
    if (m_isShowingAnimationTriggers)
        m_triggerButtonView->FadeOut(FADE_SECONDS);
    else
        m_triggerButtonView->FadeIn(FADE_SECONDS);
    // Flips at once and not when the fade ends, so a second tap during a fade already asks for the
    // opposite one.
    m_isShowingAnimationTriggers = !m_isShowingAnimationTriggers;
}

void ModelViewerViewController::SwitchMode()
{
    m_manager->SwitchMode(IsAR() ? ModelViewerMode::Standard : ModelViewerMode::AR);
}

void ModelViewerViewController::OnObjectPlaced(const Ref<SceneObject>& placed)
{
    const Ref<ViewableModel> model = placed ? placed->GetComponent<ViewableModel>() : nullptr;
    // The signal may bring no object, or one without a ViewableModel; both leave the present copy
    // and its buttons alone.
    if (!model)
        return;
    m_modelInstance = model;
    // As on the stage: the copy woke before its animator was whole.
    m_modelInstance->GatherAnimations();
    // Has to follow the gathering, since the buttons are made from the triggers that the copy
    // reports.
    BuildTriggerButtons();
    ToggleAnimationTriggers();
}

void ModelViewerViewController::Dismiss()
{
    // Closing in AR is a step back to the standard scene; closing there is what leaves the viewer.
    if (IsAR()) {
        m_manager->SwitchMode(ModelViewerMode::Standard);
        return;
    }
    // Forgotten on closing, not as a switch of mode takes the screen with its scene: the standard scene that comes
    // back from AR shows the same model again.
    m_didChooseModelSignal->Dispatch(nullptr);
    UIViewController::Dismiss();
}

} // namespace Tavro
