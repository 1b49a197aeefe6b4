/*
 * Turns a cell's scroll position into a pose by playing an animator state from that position.
 * UpdatePosition stores the latest position even when it cannot play it, and OnEnable applies it
 * again, so a cell that was moved while disabled takes the right pose when it returns.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/kit/driftel/DriftelCell.h"

namespace Tavro {

/// A carousel cell that takes its pose from an animator state, sampled at its place on the track.
template <class TItemData, class TContext = Nerin::NullContext>
class AnimatedDriftelCell : public Nerin::DriftelCell<TItemData, TContext> {
public:
    static void Describe(TypeBuilder<AnimatedDriftelCell>& type)
    {
        type.template Field<&AnimatedDriftelCell::m_animator>(Optional)
            .template Field<&AnimatedDriftelCell::m_scrollAnimName>()
            .template Field<&AnimatedDriftelCell::m_controlAnimationSpeed>();
    }

    const Ref<Animator>& GetAnimator() const { return m_animator; }

    void UpdatePosition(float position) override
    {
        m_currentPosition = position;
        if (!m_animator)
            return;
        if (m_animator->IsActiveAndEnabled())
            m_animator->Play(m_scrollAnimName, Animator::ANY_LAYER, position);
        // With the speed at 0 the animator holds the sampled pose instead of playing on until the
        // next position arrives.
        if (m_controlAnimationSpeed)
            m_animator->speed = 0;
    }

protected:
    AnimatedDriftelCell() { RegisterType<AnimatedDriftelCell>(); }

    void OnEnable() override
    {
        if (!m_animator)
            m_animator = this->template GetComponent<Animator>();
        UpdatePosition(m_currentPosition);
    }

private:
    Ref<Animator> m_animator;
    std::string m_scrollAnimName = "Scroll";
    bool m_controlAnimationSpeed = true;
    float m_currentPosition = 0;
};

} // namespace Tavro
