#pragma once

#include "assets/api/delivery/IAssetBundleDownloadProgress.h"
#include "foundation/tarrow/Timer.h"
#include "foundation/tarrow/scene/AnimatorHandles.h"
#include "signals/ISignalListener.h"
#include "ui/screens/UIViewController.h"

namespace Engine {
class Label;
}

namespace Tavro {

class BootTextLoader;
class Halvorn;
class HologramOutro;
class IAssetBundleManager;
class IFTUEState;
class ILocalizationManager;
class ISceneStateManager;
class IVoronoiTileManager;
struct GameStateWillChangeSignal;
struct SceneDidFinishLoadingSignal;

/// Covers the way from sign-in to the first map: a bar for the downloads, the boot messages, then a hologram until
/// the map is ready. It keeps the screen awake, runs once, and dismisses itself.
class LoadingViewController final : public UIViewController,
                                    public ISignalListener<GameStateWillChangeSignal>,
                                    public ISignalListener<SceneDidFinishLoadingSignal> {
public:
    using Stage = AssetBundleDownloadProgressType;

    static void Describe(TypeBuilder<LoadingViewController>& type);
    /// A stage's share of the bar. Optional stages take room only while they are active.
    static float GetWeight(Stage targetType, std::span<const Stage> activeTypes);

    void OnShowLoading();
    void ShowDownloadProgress();
    void HideDownloadProgress();
    void DismissLoadingView();
    void OnHologramOutroFinished();

    void Hide(bool animates = true, Callback<> onComplete = {}) override;
    void OnSignalFired(const GameStateWillChangeSignal& signal) override;
    void OnSignalFired(const SceneDidFinishLoadingSignal& signal) override;

private:
    void ViewWillLoad() override;
    void ConfigureViews() override {}

    Routine UpdateDownloadProgressRoutine();
    void PollStages();
    void ReadProgress();
    Routine RollUp();
    void WriteText(bool isFinal);
    void WriteHeader();
    /// The line of a failed download that is tried again, with its countdown.
    int WriteSegment(Stage stage, float progress);

    Routine OnHideRoutine();
    Routine ShowHologram();
    void OnFadeComplete();

    Ref<BootTextLoader> m_bootTextLoader;
    Ref<Label> m_loadingText;
    int m_downloadBarTextLength = 110; ///< In cells.
    std::string m_downloadFilledText = "|";
    std::string m_topLoadingTextId = "ID_LOADING_INIT";
    std::string m_loadingTextTranslationFallback = "Preparing! Get ready";
    float m_progressBarCharacterWidth = 7.6f;
    float m_smoothedDownloadBarDuration = 1; ///< Seconds of the final roll-up.
    float m_fakeFillupTime = 7;              ///< Seconds in which the first segment fills by itself.
    Ref<HologramOutro> m_hologramPrefab;
    Ref<Animator> m_loadingTextPanelAnimator;
    Ref<Halvorn> m_hologramHalvorn;
    Tarrow::AnimatorTriggerHandle m_panelDismissAnimTriggerHandle;
    float m_mapResolutionTimeout = 10;
    float m_minHologramDisplayTime = 2;

    Ref<IAssetBundleManager> m_assetBundleManager;
    Ref<IAssetBundleDownloadProgress> m_downloadProgress;
    Ref<ILocalizationManager> m_localizationManager;
    Ref<ISceneStateManager> m_sceneStateManager;
    Ref<IVoronoiTileManager> m_tileManager;
    Ref<IFTUEState> m_ftueManager;

    Ref<HologramOutro> m_hologramOutroInstance;
    std::optional<int> m_initialSleepTimeout; ///< Set while this keeps the screen awake.
    std::vector<Stage> m_activeStages;        ///< In the order in which they were first seen.
    std::vector<float> m_stageProgress;       ///< One for each of those.
    Tarrow::Timer m_routineTimer{Tarrow::TimeScale::Unscaled};
    std::string m_textOutputBuffer;
    RoutineHandle m_updateProgressRoutine;
    bool m_isShowing = false;
    bool m_updateProgressFinished = false;
};

} // namespace Tavro
