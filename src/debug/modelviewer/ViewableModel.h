#pragma once

#include "di/Lifecycle.h"
#include "engine/animation/Animator.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "foundation/tarrow/signals/Signal.h"

namespace Tavro {

enum class ModelViewerMode : int32_t { Standard = 0, AR = 1 };

/// One animation of a model that the viewer offers by a readable name.
class IModelViewerTriggerableAnimation : public virtual Object {
public:
    virtual const std::string& ReadableName() const = 0;
    virtual const std::string& AnimationTrigger() const = 0;
    virtual void Perform() = 0;
};

class ViewableModel;

/// Sets its extra animator values in order, then pulls its trigger.
class ModelViewerTriggerableAnimation final : public Component, public IModelViewerTriggerableAnimation {
public:
    struct AnimationOption {
        static void Describe(TypeBuilder<AnimationOption>& type);

        AnimatorParameterType ParameterType = AnimatorParameterType::Trigger;
        std::string Name;
        std::string Value; ///< As text: a number, "true" or "false".
    };

    static void Describe(TypeBuilder<ModelViewerTriggerableAnimation>& type);

    const std::string& ReadableName() const override { return m_readableName; }
    const std::string& AnimationTrigger() const override { return m_animationTrigger; }
    void Perform() override;

private:
    void OnAwake() override;

    std::string m_readableName;
    std::string m_animationTrigger;
    std::vector<AnimationOption> m_additionalAnimationOptions;
    Ref<Animator> m_animator;
};

/// A model that the viewer can show, with the animations that it can play.
class ViewableModel final : public Component {
public:
    struct CameraConfig {
        static void Describe(TypeBuilder<CameraConfig>& type);

        float Distance = 0;
        float FieldOfView = 0;
        Vector2 TargetOffset;
    };

    static void Describe(TypeBuilder<ViewableModel>& type);

    const std::string& ModelName() const { return m_modelName; }
    void SetModelName(std::string name) { m_modelName = std::move(name); }
    const CameraConfig& CameraConfigurations() const { return m_cameraConfigurations; }
    /// The authored animator, or the first found on the object.
    Ref<Animator> GetAnimator() const;
    void SetListsAllAnimationParams(bool listsAll) { m_shouldListAllAnimationParams = listsAll; }

    /// The animator's triggers, or the readable names of the object's animations (their triggers where unnamed).
    std::vector<std::string> GetAnimationTriggers() const;
    void TriggerAnimation(const std::string& trigger);
    /// What the viewer lists, gathered from the object as it wakes.
    void GatherAnimations();

private:
    void OnAwake() override { GatherAnimations(); }

    std::string m_modelName;
    Ref<Animator> m_animator;
    CameraConfig m_cameraConfigurations;
    bool m_shouldListAllAnimationParams = true;
    std::vector<std::string> m_animatorParameters;
    std::vector<Ref<IModelViewerTriggerableAnimation>> m_triggerableAnimations;
};

struct ModelViewerSignals {
    /// A model was chosen, or none.
    class DidChooseModelSignal final : public Tarrow::Signal<Ref<ViewableModel>> {};
};

class IModelViewerStore : public virtual Object {
public:
    virtual const Ref<ViewableModel>& CurrentModel() const = 0;
};

/// Keeps the chosen model across the viewer's scenes.
class ModelViewerStore final : public IModelViewerStore, public IInitializable, public IDisposable {
public:
    static void Describe(TypeBuilder<ModelViewerStore>& type);

    const Ref<ViewableModel>& CurrentModel() const override { return m_currentModel; }

    void Initialize() override;
    void Dispose() override;

private:
    void OnModelChosen(const Ref<ViewableModel>& model) { m_currentModel = model; }

    Ref<ViewableModel> m_currentModel;
    Ref<ModelViewerSignals::DidChooseModelSignal> m_didChooseModelSignal;
};

} // namespace Tavro
