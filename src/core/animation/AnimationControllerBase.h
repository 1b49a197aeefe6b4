#pragma once

#include "core/animation/PlayableAnimationBase.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/object/Event.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

#include <optional>
#include <unordered_map>

// Animations started by an id: a controller knows which parameters start each, and the states of the animator graph
// report back as they are entered, played and left. Features derive with their own id type.

namespace Tavro {

/// Where a state stands in this update, and where it stood in the last one.
struct AnimationUpdateInfo {
    /// Whether this update passed a point given as a normalized time within one loop.
    bool IsTimeTriggered(float normalizedTime) const
    {
        if (!PreviousNormalizedTime)
            return normalizedTime <= NormalizedTime;
        const float previous = *PreviousNormalizedTime;
        const float point = normalizedTime + std::trunc(previous); // In the loop of the last update.
        return previous < point && point <= NormalizedTime;
    }

    float NormalizedTime = 0;                    ///< 1 for each loop completed.
    std::optional<float> PreviousNormalizedTime; ///< None in the first update after the state was entered.
};

template <class TAnimationID>
class IAnimationController : public virtual Object {
public:
    virtual bool TryTriggerAnimation(const TAnimationID& id) = 0;
    virtual void OnAnimationStarted(const TAnimationID& id) = 0;
    virtual void OnAnimationUpdated(const TAnimationID& id, const AnimationUpdateInfo& info) = 0;
    virtual void OnAnimationFinished(const TAnimationID& id) = 0;
};

/// An animation, under every id that starts it, with the parameters that do.
template <class TAnimationID>
class AnimationMetadata {
public:
    static void Describe(TypeBuilder<AnimationMetadata>& type)
    {
        type.template Field<&AnimationMetadata::m_ids>().template Field<&AnimationMetadata::m_options>();
    }

    AnimationMetadata() = default;
    AnimationMetadata(std::vector<TAnimationID> ids, std::vector<AnimationOption> options)
        : m_ids(std::move(ids))
        , m_options(std::move(options))
    {
    }

    const std::vector<TAnimationID>& IDs() const { return m_ids; }
    const std::vector<AnimationOption>& Options() const { return m_options; }

private:
    std::vector<TAnimationID> m_ids;
    std::vector<AnimationOption> m_options;
};

/// Starts animations by id: it sets the parameters of an id's animation at once, and leaves the rest to the graph
/// and to the hooks of a feature's controller. Of two animations that list one id, the later has it.
template <class TAnimation, class TAnimationID>
class AnimationControllerBase : public Component, public IAnimationController<TAnimationID> {
public:
    AnimationControllerBase() { RegisterType<AnimationControllerBase>(); }

    static void Describe(TypeBuilder<AnimationControllerBase>& type)
    {
        type.template Field<&AnimationControllerBase::m_animator>(Optional)
            .template Field<&AnimationControllerBase::m_animations>()
            .AfterLoad(&AnimationControllerBase::IndexAnimations);
    }

    const std::vector<TAnimation>& Animations() const { return m_animations; }
    std::vector<TAnimation>& SerializedAnimations() { return m_animations; }

    bool TryTriggerAnimation(const TAnimationID& id) override
    {
        const auto found = m_animationsByID.find(id);
        if (found == m_animationsByID.end())
            return false;
        const TAnimation animation = found->second;
        OnBeforeAnimationTriggered(id, animation);
        for (const AnimationOption& option : animation.Options()) {
            if (m_animator)
                option.ApplyTo(*m_animator);
        }
        OnAnimationTriggered(id, animation);
        return true;
    }

    void OnAnimationStarted(const TAnimationID&) override {}

    void OnAnimationUpdated(const TAnimationID& id, const AnimationUpdateInfo& info) override
    {
        if (const auto found = m_animationsByID.find(id); found != m_animationsByID.end())
            OnAnimationUpdated(id, found->second, info);
    }

    void OnAnimationFinished(const TAnimationID& id) override { OnAnimationFinishedEvent(id); }

    /// Also for an id that no animation lists.
    Event<const TAnimationID&> OnAnimationFinishedEvent;

protected:
    virtual void OnBeforeAnimationTriggered(const TAnimationID&, const TAnimation&) {}
    virtual void OnAnimationTriggered(const TAnimationID&, const TAnimation&) {}
    virtual void OnAnimationUpdated(const TAnimationID&, const TAnimation&, const AnimationUpdateInfo&) {}

    void OnAwake() override
    {
        if (!m_animator)
            m_animator = this->template GetComponentInChildren<Engine::Animator>(true);
    }

    Ref<Engine::Animator> m_animator;

private:
    void IndexAnimations()
    {
        m_animationsByID.clear();
        for (const TAnimation& animation : m_animations) {
            for (const TAnimationID& id : animation.IDs())
                m_animationsByID.insert_or_assign(id, animation);
        }
    }

    std::vector<TAnimation> m_animations;
    std::unordered_map<TAnimationID, TAnimation> m_animationsByID;
};

/// On a state of the animator graph: reports the state's animation to the controller as it is entered, played and
/// left.
template <class TAnimationID>
class AnimationStateBase : public Engine::StateBehaviour {
public:
    AnimationStateBase() { RegisterType<AnimationStateBase>(); }

    static void Describe(TypeBuilder<AnimationStateBase>& type)
    {
        type.template Field<&AnimationStateBase::m_stateID>().Inject(&AnimationStateBase::m_animationController);
    }

    const TAnimationID& StateID() const { return m_stateID; }

    void OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo&, int) override
    {
        m_prevNormalizedTime.reset();
        m_animationController->OnAnimationStarted(m_stateID);
    }

    void OnStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo& state, int) override
    {
        m_animationController->OnAnimationUpdated(m_stateID, {state.normalizedTime, m_prevNormalizedTime});
        m_prevNormalizedTime = state.normalizedTime;
    }

    void OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo&, int) override
    {
        m_animationController->OnAnimationFinished(m_stateID);
    }

private:
    TAnimationID m_stateID{};
    Ref<IAnimationController<TAnimationID>> m_animationController;
    std::optional<float> m_prevNormalizedTime;
};

} // namespace Tavro
