/*
 * Owns the running animations of all layouts and steps them each frame. Animate defines an
 * animation first and lists it only if it did not complete at once. The calls that extend a
 * definition reach it through the stack in UILayoutAnimation, not through this list. Since
 * callbacks may start or cancel animations during a pass, entries are set to null in place and
 * erased only at the end of OnUpdate.
 */
#include "ui/kit/layout/UILayoutAnimator.h"

#include "engine/scene/Scene.h"
#include "ui/kit/layout/UILayout.h"
#include "ui/kit/layout/UILayoutAnimation.h"

namespace Nerin {

namespace {

ProcessWide<Ref<UILayoutAnimator>> s_instance;

bool IsOwnedBy(const std::shared_ptr<UILayoutAnimation>& animation, const UILayout& layout)
{
    return animation && animation->Owner() == &layout;
}

/// Tells whether the animation goes on.
bool Advance(UILayoutAnimation& animation)
{
    // Without a live owner and with every member gone, nothing is left to drive; the animation is
    // dropped and its completion does not run. With a live owner it still runs as a timer.
    if (!animation.CanAnimate())
        return false;
    try {
        animation.Update();
        return !animation.IsComplete();
    } catch (const std::exception& error) {
        LogWarning("<b>UILayout</b> animation error: {}", error.what());
        // Releases the properties and drops the completion, so one failing animation neither stops
        // the pass nor fails again next frame.
        animation.Cancel();
        return false;
    }
}

} // namespace

UILayoutAnimator& UILayoutAnimator::Instance()
{
    // The reference also reads as empty once the object is destroyed, and a new one is then made.
    if (!*s_instance) {
        const Ref<SceneObject> object = SceneObject::Create("UILayoutAnimator");
        Scenes::KeepAcrossLoads(*object);
        *s_instance = object->AddComponent<UILayoutAnimator>();
    }
    return **s_instance;
}

void UILayoutAnimator::Animate(float duration, float delay, std::optional<Curve> customCurve,
                               const Callback<>& animAction, Callback<> completeAction, Ref<UILayout> owner)
{
    auto animation = std::make_shared<UILayoutAnimation>(duration, delay, std::move(customCurve),
                                                         std::move(completeAction), std::move(owner));
    animation->Define(animAction);
    // An animation with no delay or duration has already run its completion inside Define.
    if (!animation->IsComplete())
        m_animations.push_back(std::move(animation));
}

void UILayoutAnimator::AddDelay(float extraDelay)
{
    if (UILayoutAnimation* animation = UILayoutAnimation::AnimationUnderDefinition())
        animation->AddDelay(extraDelay);
}

void UILayoutAnimator::AddDuration(float extraDuration)
{
    if (UILayoutAnimation* animation = UILayoutAnimation::AnimationUnderDefinition())
        animation->AddDuration(extraDuration);
}

void UILayoutAnimator::Animatable(Callback<void(float)> customAnim)
{
    if (UILayoutAnimation* animation = UILayoutAnimation::AnimationUnderDefinition())
        animation->AddCustomAnim(std::move(customAnim));
    else
        customAnim(1);
}

void UILayoutAnimator::CancelAnimations(const UILayout& target)
{
    for (std::shared_ptr<UILayoutAnimation>& animation : m_animations) {
        // The slot is emptied before Cancel runs, and the list keeps its length for a pass that
        // may be under way.
        if (IsOwnedBy(animation, target))
            std::exchange(animation, nullptr)->Cancel();
    }
}

void UILayoutAnimator::CompleteAnimations(const UILayout& target)
{
    // The count is fixed up front, so animations that a completion starts are not completed as
    // well. Finished ones stay listed until OnUpdate finds them complete.
    for (size_t i = 0, count = m_animations.size(); i < count; ++i) {
        if (const auto animation = m_animations[i]; IsOwnedBy(animation, target))
            animation->CompleteImmediate();
    }
}

bool UILayoutAnimator::IsAnimating(const UILayout& target) const
{
    return std::ranges::any_of(m_animations, [&](const auto& animation) { return IsOwnedBy(animation, target); });
}

void UILayoutAnimator::OnUpdate()
{
    // Animations added during the pass wait for the next frame. The pointer is copied because an
    // addition may move the list's storage and a cancel may empty the slot.
    for (size_t i = 0, count = m_animations.size(); i < count; ++i) {
        if (const auto animation = m_animations[i]; animation && !Advance(*animation))
            m_animations[i] = nullptr;
    }
    std::erase(m_animations, nullptr);
}

} // namespace Nerin
