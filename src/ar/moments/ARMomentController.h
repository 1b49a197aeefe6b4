#pragma once

#include "core/animation/OnExitAnimationDispatcher.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class Animator;
class TimelinePlayer;
} // namespace Engine

namespace Tavro {

/// An AR moment's content, as the scene drives it.
class IARMomentController : public virtual Object {
public:
    virtual Ref<Transform> Player() const = 0;
    virtual void Setup(Ref<Transform> player, Callback<> onComplete) = 0;
    virtual void Play() = 0;
    /// With the timeline that stopped, or none.
    virtual void End(TimelinePlayer* director) = 0;
    virtual void Reset() = 0;
    virtual void SetPosition(Vector3 position) = 0;
};

/// The root of a moment's content: its timeline plays once and then the moment ends.
class ARMomentController final : public Component, public IARMomentController {
public:
    static void Describe(TypeBuilder<ARMomentController>& type);

    Ref<Transform> Player() const override { return m_playerTransform; }
    void Setup(Ref<Transform> player, Callback<> onComplete) override;
    void Play() override;
    void End(TimelinePlayer* director) override;
    void Reset() override;
    void SetPosition(Vector3 position) override;
    bool IsPlaying() const { return m_sequenceActive; }

protected:
    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnDirectorStopped(TimelinePlayer& director) { End(&director); }

    Ref<TimelinePlayer> m_playableDirector;
    std::vector<Ref<SceneObject>> m_resetObjects;
    Ref<Transform> m_playerPositionProxy;
    Ref<Transform> m_playerTransform;
    Callback<> m_onComplete;
    bool m_sequenceActive = false;
};

/// The guide that shows where a moment will stand until the player enters it; it goes once its animation ends.
class ARMomentSetupController final : public Component, public IAnimationStateExitListener {
public:
    static void Describe(TypeBuilder<ARMomentSetupController>& type);

    void StartSetup();
    void SetPosition(Vector3 position);
    void SetPlacementValid(bool isValid);
    bool IsPlacementValid() const { return m_isPlacementValid; }
    void EndSetup();
    void OnAnimationStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    Ref<Animator> m_animator;
    std::string m_isPlacementValidBool = "IsPlacementValid";
    std::string m_setupFinishedTrigger = "OnSetupFinished";
    Ref<Transform> m_playerTransform;
    bool m_isPlacementValid = false;
};

/// Sets an animator's look and pose parameters every frame.
class PoseInjector final : public Component {
public:
    static void Describe(TypeBuilder<PoseInjector>& type);

protected:
    void OnUpdate() override;

private:
    Ref<Animator> m_animator;
    float m_factor = 1;
    float m_lookAtLayerWeight = 1;
    float m_pose = 0;
    std::string m_factorHandle = "LookFactor";
    std::string m_poseHandle = "Pose";
    std::string m_lookAtLayerWeightHandle = "LookAt";
};

/// Glides after a target with critically damped smoothing.
class SmoothFollower final : public Component {
public:
    static void Describe(TypeBuilder<SmoothFollower>& type);

protected:
    void OnUpdate() override;

private:
    Ref<Transform> m_target;
    float m_smoothTime = 0.3f;
    Vector3 m_velocity;
};

} // namespace Tavro
