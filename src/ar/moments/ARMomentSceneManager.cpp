/*
 * Runs an AR moment's scene from loading to leaving. The installer binds the scene's objects; two
 * factories then build the placement guide and the content, from a scene override or else from the
 * moment's bundle. The scene manager loads them one after the other in a routine, presents the
 * debug controls with its own methods as callbacks, and moves both objects to each hit-test
 * position until the moment starts. Playing ends by the timeline or the exit button, and both
 * routes meet in EndARMoment, which restores the previous game state.
 */
#include "ar/moments/ARMomentSceneManager.h"

#include "ar/api/moments/IARMomentSystemService.h"
#include "ar/moments/ARMomentAssetOverrideArchive.h"
#include "ar/moments/ARMomentController.h"
#include "ar/moments/ARMomentDebugViewControllers.h"
#include "ar/placement/GroundplanePingController.h"
#include "ar/session/ARCameraController.h"
#include "ar/session/LocalARSessionManager.h"
#include "assets/api/bundles/IAssetBundleManager.h"
#include "core/api/state/IGameStateManager.h"
#include "di/Container.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "protocol/armoment/ArMoment.h"
#include "signals/SignalBus.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

namespace {

// These ids must equal the text that EnumName gives for the BindingId values in InstallBindings,
// or the injections find nothing.
const InjectId PLAYER_TRANSFORM{"PlayerTransform"};
const InjectId INSTANCE_GROUPING{"ARMomentInstanceGrouping"};

/// The scene's template for the moment, when its archive has one.
template <class T>
Ref<T> OverrideOf(const Ref<ARMomentAssetOverrideArchive>& archive, Protos::ArMoment::ArMoment moment,
                  Ref<T> ARMomentPrefabOverride::* prefab)
{
    if (!archive)
        return nullptr;
    const auto found = archive->TryGet(moment);
    // Null covers a moment without an entry, an empty entry and an entry that leaves out this
    // template; each sends the caller to the bundle.
    return found && *found ? (**found).*prefab : nullptr;
}

} // namespace

std::string ARMomentControllerParameters::ToString() const
{
    // Coordinates keep two decimals: (1, 0.5, -2) prints as (1.00, 0.50, -2.00).
    return fmt::format("Parameters: {}, ({:.2f}, {:.2f}, {:.2f}), Has callback? {}", EnumName(TemplateId),
                       DefaultPosition.x, DefaultPosition.y, DefaultPosition.z, OnComplete ? "True" : "False");
}

void ARMomentControllerFactory::Describe(TypeBuilder<ARMomentControllerFactory>& type)
{
    using Self = ARMomentControllerFactory;
    type.Inject(&Self::m_arMomentSystem)
        .Inject(&Self::m_assetBundleManager)
        .Inject(&Self::m_overrideArchive, Optional)
        .Inject(&Self::m_playerTransform, PLAYER_TRANSFORM)
        .Inject(&Self::m_instanceGroup, INSTANCE_GROUPING);
}

// Builds the content from the scene override if there is one, else from the bundle. An unknown
// template id is logged and gives null, while a prefab that cannot be loaded throws, so the task
// ends faulted; Initialization handles these two outcomes separately.
Task<Ref<ARMomentController>> ARMomentControllerFactory::Create(ARMomentControllerParameters parameters)
{
    Ref<ARMomentController> prefab =
        OverrideOf(m_overrideArchive, parameters.TemplateId, &ARMomentPrefabOverride::ControllerPrefab);
    if (!prefab) {
        const ARMomentDefinition* definition = m_arMomentSystem->TryGetDefinition(parameters.TemplateId);
        if (!definition) {
            LogError("Could not find valid definition from specified ArMoment template ID {}.",
                     EnumName(parameters.TemplateId));
            co_return nullptr;
        }
        // Copied so that the load does not depend on the definition pointer staying valid while
        // this coroutine is suspended.
        const ClientArMomentTemplate moment = definition->Template;
        prefab = co_await m_assetBundleManager->TryLoadAssetAsync<ARMomentController>(moment.AssetBundleName,
                                                                                      moment.ArExperiencePrefab);
    }
    if (!prefab)
        throw ArgumentError(
            "Provided prefab was null, and an ARMoment instance cannot be created. (Parameter 'prefab')");
    const Ref<ARMomentController> instance =
        Instantiate(prefab, Placement{.parent = m_instanceGroup, .position = parameters.DefaultPosition});
    // Setup rewinds the content and hides its reset objects, so the caller receives it idle and
    // ready for Play.
    instance->Setup(m_playerTransform, parameters.OnComplete);
    co_return instance;
}

void ARMomentSetupControllerFactory::Describe(TypeBuilder<ARMomentSetupControllerFactory>& type)
{
    using Self = ARMomentSetupControllerFactory;
    type.Inject(&Self::m_arMomentSystem)
        .Inject(&Self::m_assetBundleManager)
        .Inject(&Self::m_overrideArchive, Optional)
        .Inject(&Self::m_instanceGroup, INSTANCE_GROUPING)
        .Inject(&Self::m_container);
}

// Follows the same order as the content factory, but a missing prefab is logged and gives null
// instead of throwing, since the scene can run without a guide.
Task<Ref<ARMomentSetupController>> ARMomentSetupControllerFactory::Create(ARMomentControllerParameters parameters)
{
    Ref<ARMomentSetupController> prefab =
        OverrideOf(m_overrideArchive, parameters.TemplateId, &ARMomentPrefabOverride::SetupPrefab);
    if (!prefab) {
        const ARMomentDefinition* definition = m_arMomentSystem->TryGetDefinition(parameters.TemplateId);
        if (!definition) {
            LogError("Failed creating ARMomentSetupController: Could not find valid definition for {}",
                     EnumName(parameters.TemplateId));
            co_return nullptr;
        }
        const ClientArMomentTemplate moment = definition->Template;
        prefab = co_await m_assetBundleManager->TryLoadAssetAsync<ARMomentSetupController>(moment.AssetBundleName,
                                                                                           moment.SetupPrefab);
    }
    const Ref<ARMomentSetupController> instance =
        prefab ? Instantiate(prefab, Placement{.parent = m_instanceGroup,
                                               .position = parameters.DefaultPosition,
                                               .rotation = Quaternion::Identity()})
               : nullptr;
    if (!instance) {
        LogError("Failed creating ARMomentSetupController: Could load prefab for {}", EnumName(parameters.TemplateId));
        co_return nullptr;
    }
    // Turns the guide toward the player, when one is injected, in place of the identity rotation
    // just given, and marks the placement invalid until the first hit.
    instance->StartSetup();
    co_return instance;
}

void ARMomentSceneManager::Describe(TypeBuilder<ARMomentSceneManager>& type)
{
    using Self = ARMomentSceneManager;
    type.Inject(&Self::m_signalBus)
        .Inject(&Self::m_uiWindow)
        .Inject(&Self::m_gameStateManager)
        .Inject(&Self::m_arMomentSystem)
        .Inject(&Self::m_momentInstanceFactory)
        .Inject(&Self::m_setupFactory)
        .Inject(&Self::m_container);
}

void ARMomentSceneManager::OnStart()
{
    StartRoutine(Initialization());
}

// Loads the guide, then the content, checking each task once a frame. Whatever fails along the way
// is logged, and the debug controls are presented regardless, so the player can still leave the
// scene.
Routine ARMomentSceneManager::Initialization()
{
    const std::optional<ARMomentDefinition>& active = m_arMomentSystem->ActiveDefinition();
    if (!active) {
        LogError("Initialization of ARMomentSceneManager failed: No active ARMoment definition");
    } else {
        ARMomentControllerParameters parameters{.TemplateId = active->Template.TemplateId,
                                                .OnComplete = {this, &ARMomentSceneManager::EndARMoment}};
        const Task<Ref<ARMomentSetupController>> setup = m_setupFactory->Create(parameters);
        while (setup.IsRunning())
            co_await NextFrame();
        // A task can succeed with null, which is logged as a failure just as a fault is.
        if (setup.HasSucceeded() && setup.Result())
            m_setupController = setup.Result();
        else if (!setup.IsCancelled()) // A guide whose maker ended first is no failure: the scene goes on without it.
            LogError("ARMoment setup failed: Unable to create object for {}", EnumName(parameters.TemplateId));

        const Task<Ref<ARMomentController>> content = m_momentInstanceFactory->Create(parameters);
        while (content.IsRunning())
            co_await NextFrame();
        if (content.IsFaulted() || content.IsCancelled()) {
            try {
                // Result is called for its exception alone: it rethrows what ended the task, so
                // the handlers can tell a cancelled load from a real error.
                content.Result();
            } catch (const CancelledError&) {
                // Its maker ended before the moment was made: nothing failed.
            } catch (const std::exception& error) {
                LogError("Exception caught [{}]: {}.\n{}", TypeOf(typeid(error)).FullName(), error.what(),
                         parameters.ToString());
            }
        } else if (const Ref<ARMomentController> instance = content.Result()) {
            m_activeARMomentInstance = instance;
            m_signalBus->Fire<ARMomentInitializedSignal>();
        } else {
            LogError("Could not get an instance of the ARMoment prefab...");
        }
    }
    m_viewController = m_uiWindow->PresentWith<ARMomentDebugBootstrapViewController>(
        *m_container, true,
        {this, [this](ARMomentDebugBootstrapViewController& screen) {
             screen.Prepare({this, &ARMomentSceneManager::StartARMoment}, {this, &ARMomentSceneManager::EndARMoment},
                            {this, &ARMomentSceneManager::ResetARMoment}, {this, &ARMomentSceneManager::SkipARMoment});
         }});
    ResetInitialization();
}

// Shared by the first load and the reset button: planes show, the content rewinds without
// reporting completion, and hits move it again.
void ARMomentSceneManager::ResetInitialization()
{
    m_signalBus->Fire(ARPlaneRenderingStateDidChangeSignal{.ShouldRenderPlanes = true});
    if (m_activeARMomentInstance)
        m_activeARMomentInstance->Reset();
    m_isPlaying = false;
}

void ARMomentSceneManager::OnSignalFired(const ARDidDetectHitTestSignal& signal)
{
    // Content that is playing stays where it was placed; hits count again after a reset.
    if (m_isPlaying)
        return;
    if (m_activeARMomentInstance)
        m_activeARMomentInstance->SetPosition(signal.Position);
    if (m_setupController) {
        m_setupController->SetPosition(signal.Position);
        // The check sends the animator its flag on the first hit only, not on each later one.
        if (!m_setupController->IsPlacementValid())
            m_setupController->SetPlacementValid(true);
    }
}

void ARMomentSceneManager::StartARMoment()
{
    m_signalBus->Fire(ARPlaneRenderingStateDidChangeSignal{.ShouldRenderPlanes = false});
    // EndSetup lets the guide play its closing animation while the content already starts.
    if (m_setupController)
        m_setupController->EndSetup();
    if (m_activeARMomentInstance)
        m_activeARMomentInstance->Play();
    m_isPlaying = true;
    m_signalBus->Fire<ARMomentDidStartSignal>();
}

// Reached in two ways. On exit during play, End(nullptr) runs the completion callback, which lands
// here again and returns at the flag. When the timeline stops, the content calls here first, and
// the End call below returns at once because its sequence is already inactive. Either way the
// state changes once.
void ARMomentSceneManager::EndARMoment()
{
    // Ending the content calls back here; the nested call leaves, the outer one must not leave again.
    if (m_isEnding)
        return;
    m_isEnding = true;
    if (m_activeARMomentInstance)
        m_activeARMomentInstance->End(nullptr);
    m_isPlaying = false;
    m_gameStateManager->SetState(m_gameStateManager->PreviousState());
}

void ARMomentSceneManager::ResetARMoment()
{
    ResetInitialization();
}

void ARMomentSceneManager::SkipARMoment()
{
    // Leaves at once without going through End, so the completion callback is not run from here.
    m_gameStateManager->SetState(m_gameStateManager->PreviousState());
}

void ARMomentInstaller::Describe(TypeBuilder<ARMomentInstaller>& type)
{
    using Self = ARMomentInstaller;
    type.Field<&Self::m_uiWindow>(Optional)
        .Field<&Self::m_arMomentInstanceGroup>(Optional)
        .Field<&Self::m_arSessionManager>(Optional)
        .Field<&Self::m_cameraController>(Optional)
        .Field<&Self::m_groundplanePingController>(Optional)
        .Field<&Self::m_arMomentSceneManager>(Optional)
        .Field<&Self::m_arMomentOverrideArchive>(Optional);
}

// Binds what the scene supplies and passes over what is unset. The override archive can be absent,
// since both factories inject it optionally; the window, the instance group and the player
// transform are required by classes that inject them.
void ARMomentInstaller::InstallBindings(Container& container)
{
    if (m_uiWindow)
        container.BindInstance(m_uiWindow).Queued();
    if (m_arSessionManager)
        container.BindInstance(m_arSessionManager).WithInterfaces().AsOwnClass().Queued();
    if (m_groundplanePingController)
        container.BindInstance(m_groundplanePingController).WithInterfaces().AsOwnClass().Queued();
    if (m_cameraController)
        container.BindInstance(m_cameraController).WithInterfaces().AsOwnClass().Queued();
    if (m_arMomentSceneManager)
        container.BindInstance(m_arMomentSceneManager).WithInterfaces().AsOwnClass().Queued();
    if (m_arMomentOverrideArchive)
        container.BindInstance(m_arMomentOverrideArchive).Queued();
    container.Bind<ARMomentControllerFactory>();
    container.Bind<ARMomentSetupControllerFactory>();
    // The camera stands for the player: content and guide turn toward its transform.
    if (m_cameraController)
        container.BindInstance(Ref<Transform>(&m_cameraController->GetTransform()))
            .WithId(EnumName(BindingId::PlayerTransform));
    if (m_arMomentInstanceGroup)
        container.BindInstance(m_arMomentInstanceGroup).WithId(EnumName(BindingId::ARMomentInstanceGrouping));
}

} // namespace Tavro
