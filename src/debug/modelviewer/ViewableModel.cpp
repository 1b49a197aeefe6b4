/*
 * Finds the animations a model can play, offers them as strings and plays the one whose string
 * comes back. GatherAnimations fills one of two lists: trigger parameters from the animator's
 * graph, or animation components found on the object. GetAnimationTriggers and TriggerAnimation
 * branch on the same flag, so after the flag changes, gathering must run again before either is of
 * use. The store at the end holds the model last sent through the signal.
 */
#include "debug/modelviewer/ViewableModel.h"

#include "engine/animation/AnimatorController.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Tavro {

void ModelViewerTriggerableAnimation::AnimationOption::Describe(TypeBuilder<AnimationOption>& type)
{
    type.Field<&AnimationOption::ParameterType>().Field<&AnimationOption::Name>().Field<&AnimationOption::Value>();
}

void ModelViewerTriggerableAnimation::Describe(TypeBuilder<ModelViewerTriggerableAnimation>& type)
{
    using Self = ModelViewerTriggerableAnimation;
    type.Field<&Self::m_readableName>(Optional)
        .Field<&Self::m_animationTrigger>()
        .Field<&Self::m_additionalAnimationOptions>(Optional);
}

void ModelViewerTriggerableAnimation::OnAwake()
{
    // A ViewableModel beside this component decides the animator, which may then be an authored
    // one or one found among its children.
    const Ref<ViewableModel> model = GetComponent<ViewableModel>();
    m_animator = model ? model->GetAnimator() : GetComponent<Animator>();
}

void ModelViewerTriggerableAnimation::Perform()
{
    if (!m_animator)
        return;
    // The options are set before the final trigger, so the transition it starts can already depend
    // on their values. Text that doesn't parse leaves its parameter as it was, and the remaining
    // options still apply.
    for (const AnimationOption& option : m_additionalAnimationOptions) {
        switch (option.ParameterType) {
        case AnimatorParameterType::Float:
            if (const auto value = Text::Parse<float>(option.Value))
                m_animator->SetFloat(option.Name, *value);
            break;
        case AnimatorParameterType::Int:
            if (const auto value = Text::Parse<int>(option.Value))
                m_animator->SetInteger(option.Name, *value);
            break;
        case AnimatorParameterType::Bool:
            if (const auto value = Text::Parse<bool>(option.Value))
                m_animator->SetBool(option.Name, *value);
            break;
        // Value is ignored here, as a trigger carries none.
        case AnimatorParameterType::Trigger:
            m_animator->SetTrigger(option.Name);
            break;
        }
    }
    m_animator->SetTrigger(m_animationTrigger);
}

void ViewableModel::CameraConfig::Describe(TypeBuilder<CameraConfig>& type)
{
    type.Field<&CameraConfig::Distance>().Field<&CameraConfig::FieldOfView>().Field<&CameraConfig::TargetOffset>();
}

void ViewableModel::Describe(TypeBuilder<ViewableModel>& type)
{
    type.Field<&ViewableModel::m_modelName>(Optional)
        .Field<&ViewableModel::m_animator>(Optional)
        .Field<&ViewableModel::m_cameraConfigurations>(Optional)
        .Field<&ViewableModel::m_shouldListAllAnimationParams>(Optional);
}

void ViewableModel::GatherAnimations()
{
    // Both lists are emptied, so that gathering again neither repeats entries nor keeps those of
    // the other mode.
    m_animatorParameters.clear();
    m_triggerableAnimations.clear();
    if (!m_shouldListAllAnimationParams) {
        m_triggerableAnimations = GetComponentsInChildren<IModelViewerTriggerableAnimation>(true);
        return;
    }
    // Kept in the field because TriggerAnimation reads the field directly and would otherwise miss
    // an animator found by search.
    m_animator = GetAnimator();
    // A controller of its own, or the graph authored on the animator.
    const AnimatorGraph* graph = m_animator ? m_animator->Graph() : nullptr;
    if (!graph)
        return;
    // TriggerAnimation receives a name and no value, so only triggers qualify: of a Float "Speed"
    // and a Trigger "Jump", just "Jump" is listed.
    for (const auto& [name, kind] : graph->parameters)
        if (kind == AnimatorParameterType::Trigger)
            m_animatorParameters.push_back(name);
}

Ref<Animator> ViewableModel::GetAnimator() const
{
    return m_animator ? m_animator : GetComponentInChildren<Animator>(true);
}

std::vector<std::string> ViewableModel::GetAnimationTriggers() const
{
    if (m_shouldListAllAnimationParams)
        return m_animatorParameters;
    std::vector<std::string> triggers;
    for (const Ref<IModelViewerTriggerableAnimation>& animation : m_triggerableAnimations)
        if (animation)
            triggers.push_back(animation->ReadableName().empty() ? animation->AnimationTrigger()
                                                                 : animation->ReadableName());
    return triggers;
}

void ViewableModel::TriggerAnimation(const std::string& trigger)
{
    if (m_shouldListAllAnimationParams) {
        if (m_animator)
            m_animator->SetTrigger(trigger);
        return;
    }
    // Either string works: "Wave" or "wave_01" plays an animation with that name and trigger. The
    // first match wins, so of two animations sharing a name the later is never reached by it; an
    // unknown string does nothing.
    for (const Ref<IModelViewerTriggerableAnimation>& animation : m_triggerableAnimations) {
        if (animation && (animation->ReadableName() == trigger || animation->AnimationTrigger() == trigger)) {
            animation->Perform();
            return;
        }
    }
}

void ModelViewerStore::Describe(TypeBuilder<ModelViewerStore>& type)
{
    type.Inject(&ModelViewerStore::m_didChooseModelSignal);
}

void ModelViewerStore::Initialize()
{
    m_didChooseModelSignal->AddListener({this, &ModelViewerStore::OnModelChosen});
}

void ModelViewerStore::Dispose()
{
    // Must name the same object and method as Initialize added.
    m_didChooseModelSignal->RemoveListener({this, &ModelViewerStore::OnModelChosen});
}

} // namespace Tavro
