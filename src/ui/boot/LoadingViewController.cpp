/*
 * Drives the loading overlay from two signals: game state changes show it and start or end the
 * download bar, and a finished scene load starts the hologram or dismisses the view. While
 * m_isShowing holds, a routine polls the stages and rebuilds the text each frame, then rolls the
 * bar up to full. After that and the boot messages OnHideRoutine sets m_updateProgressFinished, on
 * which ShowHologram waits. The end of the hologram outro starts the intro and dismisses the view.
 */
#include "ui/boot/LoadingViewController.h"

#include "account/api/ftue/IFTUEState.h"
#include "assets/api/bundles/IAssetBundleManager.h"
#include "core/api/localization/ILocalizationManager.h"
#include "core/api/scenes/ISceneStateManager.h"
#include "core/scenes/MapResolution.h"
#include "engine/base/Text.h"
#include "engine/input/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/text/Label.h"
#include "map/api/regions/IVoronoiTileManager.h"
#include "signals/GameStateSignals.h"
#include "signals/SceneSignals.h"
#include "ui/api/util/ComponentExtensions.h"
#include "ui/boot/BootTextLoader.h"
#include "ui/boot/HologramOutro.h"
#include "ui/boot/LoadProgressView.h"
#include "ui/halvorn/Halvorn.h"
#include "ui/kit/View.h"

namespace Tavro {

namespace {

using Stage = LoadingViewController::Stage;

// A stage's weight before scaling; GetWeight divides by the sum in play, so the weights need not
// add up to 1.
struct TypeWeight {
    Stage stage;
    float weight;
    bool isOptional;
};

constexpr TypeWeight TYPE_WEIGHTS[] = {
    {Stage::None, 0.1f, false},      {Stage::LocalManifest, 0.1f, true},    {Stage::RemoteManifest, 0.1f, false},
    {Stage::FromLocal, 0.33f, true}, {Stage::FromLocalCache, 0.33f, false}, {Stage::FromRemote, 1.0f, false},
};

// With DOT_CYCLE this gives 0 to 24 dots, starting over every 6.25 seconds; after 7 seconds, 28 %
// 25 leaves 3.
constexpr float DOTS_PER_SECOND = 4;
constexpr int DOT_CYCLE = 25;

float WeightOf(Stage stage)
{
    const auto* found = std::ranges::find(TYPE_WEIGHTS, stage, &TypeWeight::stage);
    return found == std::end(TYPE_WEIGHTS) ? 0 : found->weight;
}

bool IsDownloadState(GameState state)
{
    return state == GameState::DownloadingFTUEAssets || state == GameState::DownloadingBaseAssets;
}

void AppendRepeated(std::string& text, std::string_view part, int count)
{
    for (int i = 0; i < count; ++i)
        text += part;
}

} // namespace

void LoadingViewController::Describe(TypeBuilder<LoadingViewController>& type)
{
    type.Field<&LoadingViewController::m_bootTextLoader>()
        .Field<&LoadingViewController::m_loadingText>()
        .Field<&LoadingViewController::m_downloadBarTextLength>()
        .Field<&LoadingViewController::m_downloadFilledText>()
        .Field<&LoadingViewController::m_topLoadingTextId>()
        .Field<&LoadingViewController::m_loadingTextTranslationFallback>()
        .Field<&LoadingViewController::m_progressBarCharacterWidth>()
        .Field<&LoadingViewController::m_smoothedDownloadBarDuration>()
        .Field<&LoadingViewController::m_fakeFillupTime>()
        .Field<&LoadingViewController::m_hologramPrefab>()
        .Field<&LoadingViewController::m_loadingTextPanelAnimator>()
        .Field<&LoadingViewController::m_hologramHalvorn>()
        .Field<&LoadingViewController::m_panelDismissAnimTriggerHandle>()
        .Field<&LoadingViewController::m_mapResolutionTimeout>()
        .Field<&LoadingViewController::m_minHologramDisplayTime>()
        .Inject(&LoadingViewController::m_assetBundleManager)
        .Inject(&LoadingViewController::m_downloadProgress)
        .Inject(&LoadingViewController::m_localizationManager, Optional)
        .Inject(&LoadingViewController::m_sceneStateManager)
        .Inject(&LoadingViewController::m_tileManager, Optional)
        .Inject(&LoadingViewController::m_ftueManager);
}

void LoadingViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    GetView()->GetSceneObject().SetActive(false);
    m_hologramOutroInstance = Instantiate(m_hologramPrefab, Placement{.parent = m_hologramHalvorn->GetTransform()});
    ComponentExtensions::ConfigureHalvorn(*this, *m_hologramHalvorn, m_hologramOutroInstance->GetSceneObject());
}

// Going from one download state to the other takes the first branch again, where
// ShowDownloadProgress leaves the existing routine alone.
void LoadingViewController::OnSignalFired(const GameStateWillChangeSignal& signal)
{
    if (IsDownloadState(signal.CurrentState)) {
        OnShowLoading();
        ShowDownloadProgress();
    } else if (signal.PreviousState == GameState::Authentication || IsDownloadState(signal.PreviousState)) {
        OnShowLoading();
        HideDownloadProgress();
    }
}

void LoadingViewController::OnSignalFired(const SceneDidFinishLoadingSignal& signal)
{
    if (signal.Scene == SceneID::Map || signal.Scene == SceneID::FTUEMap)
        StartRoutine(ShowHologram());
    else if (signal.Scene != SceneID::CombatAnimationPreview)
        DismissLoadingView();
}

void LoadingViewController::OnShowLoading()
{
    // Keep the phone's own setting from the first showing; a later one would store our never-sleep value.
    if (!m_initialSleepTimeout)
        m_initialSleepTimeout = Screen::SleepTimeout();
    Screen::SetSleepTimeout(Screen::NEVER_SLEEP);
    GetView()->GetSceneObject().SetActive(true);
}

void LoadingViewController::ShowDownloadProgress()
{
    if (m_updateProgressRoutine)
        return;
    m_isShowing = true;
    m_updateProgressRoutine = StartRoutine(UpdateDownloadProgressRoutine());
}

void LoadingViewController::HideDownloadProgress()
{
    // Ends the polling loop, but the routine still has to roll the bar up, so OnHideRoutine waits
    // for it.
    m_isShowing = false;
    StartRoutine(OnHideRoutine());
}

// If hiding comes before the first poll, the stage lists are empty: the roll-up has nothing to do
// and the last WriteText draws a full bar.
Routine LoadingViewController::UpdateDownloadProgressRoutine()
{
    m_routineTimer.Start();
    m_activeStages.clear();
    m_stageProgress.clear();
    co_await NextFrame();

    while (m_isShowing) {
        PollStages();
        WriteText(false);
        co_await NextFrame();
    }
    co_await RollUp();
    WriteText(true);
    m_routineTimer.Stop();
}

// Stages are only added, so a finished one keeps its segment and its place. None goes in first and
// puts the self-filling segment at the start.
void LoadingViewController::PollStages()
{
    if (m_activeStages.empty())
        m_activeStages.push_back(Stage::None);
    for (const Stage stage : m_downloadProgress->ActiveDownloadTypes()) {
        if (std::ranges::find(m_activeStages, stage) == m_activeStages.end())
            m_activeStages.push_back(stage);
    }
    ReadProgress();
}

// Keeps the list in step with m_activeStages, as WriteText pairs the two by index. The 1 for None
// is not drawn; WriteSegment replaces it by time.
void LoadingViewController::ReadProgress()
{
    m_stageProgress.clear();
    for (const Stage stage : m_activeStages)
        m_stageProgress.push_back(stage == Stage::None ? 1 : m_downloadProgress->GetCurrentProgressPercent(stage));
}

// Each frame lerps from the value already reached, so the pace grows: from 0.5, t = 0.1 gives
// 0.55, then t = 0.2 gives 0.64. Once the duration has passed the values become 1, which ends the
// loop even if a download reported less.
Routine LoadingViewController::RollUp()
{
    ReadProgress();
    Tarrow::Timer timer(Tarrow::TimeScale::Unscaled);
    timer.Start();
    while (!std::ranges::all_of(m_stageProgress, [](float progress) { return Math::Approximately(progress, 1); })) {
        const float t = timer.GetElapsedPercent(m_smoothedDownloadBarDuration);
        for (float& progress : m_stageProgress)
            progress =
                progress < 1 && !timer.HasElapsed(m_smoothedDownloadBarDuration) ? Math::Lerp(progress, 1, t) : 1;
        WriteText(false);
        co_await NextFrame();
    }
    std::ranges::fill(m_stageProgress, 1);
}

float LoadingViewController::GetWeight(Stage targetType, std::span<const Stage> activeTypes)
{
    float sum = 0;
    for (const auto& [stage, weight, isOptional] : TYPE_WEIGHTS) {
        if (!isOptional && std::ranges::find(activeTypes, stage) == activeTypes.end())
            sum += weight;
    }
    for (const Stage stage : activeTypes)
        sum += WeightOf(stage);
    return WeightOf(targetType) / sum;
}

// The final text draws the padding as filled and shows 100, because the timed first segment may
// not be full yet. Before that, 80 of 110 cells show as 73%.
void LoadingViewController::WriteText(bool isFinal)
{
    WriteHeader();
    int cells = 0;
    for (size_t i = 0; i < m_activeStages.size(); ++i)
        cells += WriteSegment(m_activeStages[i], m_stageProgress[i]);

    // Each segment rounds up, so together they can be longer than the bar.
    const int length = m_downloadBarTextLength;
    cells = std::min(cells, length);
    const float percentage = length < 1 ? 0 : static_cast<float>(cells) / static_cast<float>(length) * 100;
    AppendRepeated(m_textOutputBuffer, isFinal ? "|" : " ", length - cells);
    m_textOutputBuffer.append(CLOSE_TEXT_BAR).append(Text::Format(" {0:F0}%\n", isFinal ? 100 : percentage));
    m_loadingText->SetText(m_textOutputBuffer);
}

// Must run before the segments are appended, since the fallback assignment replaces the whole
// buffer.
void LoadingViewController::WriteHeader()
{
    if (!m_localizationManager || !m_localizationManager->TryTranslate(m_topLoadingTextId, m_textOutputBuffer))
        m_textOutputBuffer = m_loadingTextTranslationFallback;
    AppendRepeated(m_textOutputBuffer, ". ", Math::FloorToInt(m_routineTimer.Elapsed() * DOTS_PER_SECOND) % DOT_CYCLE);
    m_textOutputBuffer.append("\n").append(OpenTextBar(m_progressBarCharacterWidth));
}

// Returns the characters added, which is more than the count if the fill text is longer than one.
// None ignores the given progress and fills over m_fakeFillupTime. With 110 cells and a share of
// 0.1 / 1.53, a full None segment is 7.19 cells, rounded up to 8.
int LoadingViewController::WriteSegment(Stage stage, float progress)
{
    if (stage == Stage::None)
        progress = m_routineTimer.HasElapsed(m_fakeFillupTime) ? 1 : m_routineTimer.GetElapsedPercent(m_fakeFillupTime);
    const auto length = static_cast<float>(m_downloadBarTextLength);
    const int count = Math::CeilToInt(Math::Clamp(length * progress * GetWeight(stage, m_activeStages), 0, length));
    AppendRepeated(m_textOutputBuffer, m_downloadFilledText, count);
    return count * Text::Length(m_downloadFilledText);
}

Routine LoadingViewController::OnHideRoutine()
{
    co_await m_updateProgressRoutine;
    co_await m_bootTextLoader->StartMessages();
    m_updateProgressFinished = true;
}

// The waits run in turn, so the hologram stays at least m_minHologramDisplayTime, and longer if
// the progress or the map needs it. The map wait has a time limit and is skipped while the FTUE is
// active.
Routine LoadingViewController::ShowHologram()
{
    m_hologramOutroInstance->HologramOutroDidFinish += {this, &LoadingViewController::OnHologramOutroFinished};
    SetTrigger(*m_loadingTextPanelAnimator, m_panelDismissAnimTriggerHandle);
    m_hologramOutroInstance->ToggleHologram(true);
    co_await WaitSeconds(m_minHologramDisplayTime);
    co_await WaitUntil([this] { return m_updateProgressFinished; });
    if (!m_ftueManager->FTUEIsActive())
        co_await WaitForMapResolution(m_tileManager, m_mapResolutionTimeout);

    if (const Task<> release = m_assetBundleManager->UnloadUnusedAssetsFromMemoryAsync(false); release.IsRunning())
        co_await release;
    else
        co_await NextFrame();
    m_hologramOutroInstance->ToggleHologram(false);
}

void LoadingViewController::OnHologramOutroFinished()
{
    m_sceneStateManager->TryStartIntro();
    DismissLoadingView();
}

// Taking the stored timeout out restores it once; a repeated call leaves the screen setting alone.
void LoadingViewController::DismissLoadingView()
{
    if (const auto timeout = std::exchange(m_initialSleepTimeout, std::nullopt))
        Screen::SetSleepTimeout(*timeout);
    Dismiss();
}

// The caller's callback runs first, then the hologram is destroyed, so it stays in place until
// hiding is complete.
void LoadingViewController::Hide(bool animates, Callback<> onComplete)
{
    UIViewController::Hide(animates, {this, [this, onComplete] {
                                          onComplete();
                                          OnFadeComplete();
                                      }});
}

void LoadingViewController::OnFadeComplete()
{
    if (const auto hologram = std::exchange(m_hologramOutroInstance, nullptr))
        Destroy(hologram->GetSceneObject());
}

} // namespace Tavro
