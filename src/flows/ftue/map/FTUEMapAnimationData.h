#pragma once

#include "engine/object/Callback.h"
#include "engine/scene/Asset.h"

#include <string>

namespace Engine {
class Animator;
} // namespace Engine

namespace Tavro {

class INarrativeStoryManager;
class SignalBus;
enum class NarrativeStoryCommandArgument : int32_t;

/// The names that the tutorial map's story and animators share: the follower's parameters and triggers, the camera
/// rig's looks, and the camera commands that the story sends.
class FTUEMapAnimationData final : public Asset {
public:
    static void Describe(TypeBuilder<FTUEMapAnimationData>& type);

    const std::string& FtueStateAnimName() const { return m_ftueStateAnimName; }
    const std::string& FtueAdvanceAnimName() const { return m_ftueAdvanceAnimName; }
    const std::string& FtueGesture1TriggerName() const { return m_ftueGesture1TriggerName; }
    const std::string& FtueGesture2TriggerName() const { return m_ftueGesture2TriggerName; }
    const std::string& FtueGesture3TriggerName() const { return m_ftueGesture3TriggerName; }
    const std::string& FtueCelebrateAnimName() const { return m_ftueCelebrateAnimName; }
    const std::string& FtueTransformAnimName() const { return m_ftueTransformAnimName; }
    const std::string& FtueHealAnimName() const { return m_ftueHealAnimName; }
    const std::string& FtueIdleTrigger() const { return m_ftueIdleTrigger; }
    const std::string& FtueCamBrennicCameraAnimName() const { return m_ftueCamBrennicCameraAnimName; }
    const std::string& FtueCamKestrinCameraAnimName() const { return m_ftueCamKestrinCameraAnimName; }
    const std::string& FtueCamZoomCameraAnimName() const { return m_ftueCamZoomCameraAnimName; }
    const std::string& FtueCamZoom35CameraAnimName() const { return m_ftueCamZoom35CameraAnimName; }
    const std::string& FtueCamAldricCameraAnimName() const { return m_ftueCamAldricCameraAnimName; }
    const std::string& CameraCommandBrennic() const { return m_cameraCommandBrennic; }
    const std::string& CameraCommandBrennicZoom() const { return m_cameraCommandBrennicZoom; }
    const std::string& CameraCommandKestrin() const { return m_cameraCommandKestrin; }
    const std::string& CameraCommandKestrinZoom() const { return m_cameraCommandKestrinZoom; }
    const std::string& CameraCommandCentered() const { return m_cameraCommandCentered; }
    const std::string& CameraCommandCenteredZoom() const { return m_cameraCommandCenteredZoom; }
    const std::string& CameraCommandCenteredZoom35() const { return m_cameraCommandCenteredZoom35; }
    const std::string& CameraCommandAldric() const { return m_cameraCommandAldric; }

private:
    std::string m_ftueStateAnimName = "FTUEState";
    std::string m_ftueAdvanceAnimName = "FTUEAdvance";
    std::string m_ftueGesture1TriggerName = "FTUEGesture1";
    std::string m_ftueGesture2TriggerName = "FTUEGesture2";
    std::string m_ftueGesture3TriggerName = "FTUEGesture3";
    std::string m_ftueCelebrateAnimName = "FTUECelebrate";
    std::string m_ftueTransformAnimName = "FTUETransform";
    std::string m_ftueHealAnimName = "FTUEHeal";
    std::string m_ftueIdleTrigger = "FTUEIdle";
    std::string m_ftueCamBrennicCameraAnimName = "CamBrennic";
    std::string m_ftueCamKestrinCameraAnimName = "CamKestrin";
    std::string m_ftueCamZoomCameraAnimName = "CamZoom";
    std::string m_ftueCamZoom35CameraAnimName = "CamZoom35";
    std::string m_ftueCamAldricCameraAnimName = "CamAldric";
    std::string m_cameraCommandBrennic = "CameraBrennic";
    std::string m_cameraCommandBrennicZoom = "CameraBrennicZoom";
    std::string m_cameraCommandKestrin = "CameraKestrin";
    std::string m_cameraCommandKestrinZoom = "CameraKestrinZoom";
    std::string m_cameraCommandCentered = "CameraCentered";
    std::string m_cameraCommandCenteredZoom = "CameraCenteredZoom";
    std::string m_cameraCommandCenteredZoom35 = "CameraCenteredZoom35";
    std::string m_cameraCommandAldric = "CameraAldric";
};

/// Sets the camera rig's looks by the story's camera commands.
class FTUECameraManager {
public:
    FTUECameraManager(Ref<Engine::Animator> cameraAnimator, Ref<FTUEMapAnimationData> animData);

    /// Clears every look first; a command that names none of them leaves it at that.
    void Execute(const std::string* cameraCommand);
    void Execute(const std::string& cameraCommand) { Execute(&cameraCommand); }

private:
    Ref<Engine::Animator> m_cameraAnimator;
    Ref<FTUEMapAnimationData> m_animData;
};

/// Moves the tutorial map's follower to the given step; nothing without a follower.
void AdvanceFollower(const Ref<Engine::Animator>& follower, const FTUEMapAnimationData& data, int32_t state);

/// Tells the tutorial's story that its await was met, after running `action`: only when the story of that thread is
/// waiting for exactly that.
void AnswerStoryAwait(const INarrativeStoryManager& stories, SignalBus& signalBus, int64_t threadID,
                      NarrativeStoryCommandArgument waitArgument, const Callback<>& action);

} // namespace Tavro
