#pragma once

#include "ar/api/ARSignals.h"
#include "di/Installer.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Task.h"
#include "protocol/Protos.h"
#include "protocol/armoment/ArMomentFwd.h"
#include "signals/ISignalListener.h"

namespace Tavro {

class ARMomentAssetOverrideArchive;
class ARMomentController;
class ARMomentSetupController;
class GenericARMomentCameraController;
class GenericARSessionManager;
class GroundplanePingController;
class IARMomentController;
class IARMomentSystemService;
class IAssetBundleManager;
class IGameStateManager;
class SignalBus;
class UIWindow;

/// What the content and the guide of one moment are made with.
struct ARMomentControllerParameters {
    /// Where content and guide stand before the player aims.
    static constexpr Vector3 DefaultPlacementPosition{0, 0, 10};

    Protos::ArMoment::ArMoment TemplateId{};
    Vector3 DefaultPosition = DefaultPlacementPosition;
    Callback<> OnComplete;

    std::string ToString() const;
};

/// Makes a moment's content from its bundle, under the scene's content group.
class ARMomentControllerFactory final : public virtual Object {
public:
    static void Describe(TypeBuilder<ARMomentControllerFactory>& type);
    /// Empty when the moment has no definition; fails when the content cannot be made.
    Task<Ref<ARMomentController>> Create(ARMomentControllerParameters parameters);

private:
    Ref<IARMomentSystemService> m_arMomentSystem;
    Ref<IAssetBundleManager> m_assetBundleManager;
    Ref<ARMomentAssetOverrideArchive> m_overrideArchive;
    Ref<Transform> m_playerTransform;
    Ref<Transform> m_instanceGroup;
};

/// Makes a moment's placement guide from its bundle.
class ARMomentSetupControllerFactory final : public virtual Object {
public:
    static void Describe(TypeBuilder<ARMomentSetupControllerFactory>& type);
    Task<Ref<ARMomentSetupController>> Create(ARMomentControllerParameters parameters);

private:
    Ref<IARMomentSystemService> m_arMomentSystem;
    Ref<IAssetBundleManager> m_assetBundleManager;
    Ref<ARMomentAssetOverrideArchive> m_overrideArchive;
    Ref<Transform> m_instanceGroup;
    Ref<Di::Container> m_container;
};

/// Runs an AR moment's scene: makes its guide and content, lets the player aim and enter, and leaves at its end.
class ARMomentSceneManager final : public Component, public ISignalListener<ARDidDetectHitTestSignal> {
public:
    static void Describe(TypeBuilder<ARMomentSceneManager>& type);

    void StartARMoment();
    void EndARMoment();
    void ResetARMoment();
    void SkipARMoment();
    void OnSignalFired(const ARDidDetectHitTestSignal& signal) override;
    bool IsPlaying() const { return m_isPlaying; }

protected:
    void OnStart() override;

private:
    Routine Initialization();
    void ResetInitialization();

    Ref<SignalBus> m_signalBus;
    Ref<UIWindow> m_uiWindow;
    Ref<IGameStateManager> m_gameStateManager;
    Ref<IARMomentSystemService> m_arMomentSystem;
    Ref<ARMomentControllerFactory> m_momentInstanceFactory;
    Ref<ARMomentSetupControllerFactory> m_setupFactory;
    Ref<Di::Container> m_container;
    Ref<ARMomentController> m_activeARMomentInstance;
    Ref<ARMomentSetupController> m_setupController;
    Ref<Object> m_viewController;
    bool m_isPlaying = false;
    bool m_isEnding = false;
};

/// Binds an AR moment's scene.
class ARMomentInstaller final : public InstallerComponent {
public:
    enum class BindingId : int32_t { PlayerTransform = 0, ARMomentInstanceGrouping = 1, ARMomentTestID = 2 };

    static void Describe(TypeBuilder<ARMomentInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    Ref<UIWindow> m_uiWindow;
    Ref<Transform> m_arMomentInstanceGroup;
    Ref<GenericARSessionManager> m_arSessionManager;
    Ref<GenericARMomentCameraController> m_cameraController;
    Ref<GroundplanePingController> m_groundplanePingController;
    Ref<ARMomentSceneManager> m_arMomentSceneManager;
    /// The moments whose templates this scene gives in place of their bundles'; bound only when set.
    Ref<ARMomentAssetOverrideArchive> m_arMomentOverrideArchive;
};

} // namespace Tavro
