/*
 * Plays a group of property changes as one timed animation. Define runs the caller's action while
 * this object is on top of a process-wide stack, so that writes made meanwhile add their members
 * here, and then starts those members. Update moves the clock on and passes each due member its
 * eased progress, until the latest possible end calls Done. Done releases the members and then
 * runs the completion, whereas Cancel releases them without it.
 */
#include "ui/kit/layout/UILayoutAnimation.h"

#include "engine/runtime/Time.h"

namespace Nerin {

namespace {

// A frame that took half a second moves the clock on by only about 0.067 seconds, so a hitch slows
// an animation down instead of skipping it.
constexpr float MAX_STEP_SECONDS = 1.f / 15;

// A stack, because an action may define another animation; writes go to the inner one until its
// scope ends.
ProcessWide<std::vector<UILayoutAnimation*>> s_animationsBeingDefined;

struct DefinitionScope {
    explicit DefinitionScope(UILayoutAnimation& animation) { s_animationsBeingDefined->push_back(&animation); }
    ~DefinitionScope() { s_animationsBeingDefined->pop_back(); }
};

} // namespace

UILayoutAnimation* UILayoutAnimation::AnimationUnderDefinition()
{
    return s_animationsBeingDefined->empty() ? nullptr : s_animationsBeingDefined->back();
}

UILayoutAnimation::UILayoutAnimation(float duration, float delay, std::optional<Curve> customCurve,
                                     Callback<> completionAction, Ref<UILayout> owner)
    : m_duration(duration)
    , m_delay(delay)
    , m_maxDuration(duration)
    , m_maxDelay(delay)
    , m_customCurve(std::move(customCurve))
    , m_completionAction(std::move(completionAction))
    , m_owner(std::move(owner))
{
}

// A setter may raise events whose handlers cancel this animation or take its members over.
template <class Visit>
void UILayoutAnimation::ForEachMember(Visit visit)
{
    // The size is read again on each turn because a visit may clear the list, and the copied
    // pointer keeps a member alive when its slot is emptied during its own visit.
    for (size_t i = 0; i < m_properties.size(); ++i) {
        if (const std::shared_ptr<UIAnimatedMember> member = m_properties[i])
            visit(*member);
    }
}

void UILayoutAnimation::Define(const Callback<>& animAction)
{
    {
        const DefinitionScope scope(*this);
        animAction();
    }
    // Tested after the action, which may have lengthened an animation that was created with zeros.
    if (m_maxDelay == 0 && m_maxDuration == 0)
        Done();
    else
        ForEachMember([](UIAnimatedMember& member) { member.Start(); });
}

bool UILayoutAnimation::CanAnimate() const
{
    return m_owner || std::ranges::any_of(m_properties, [](const auto& member) { return member != nullptr; });
}

void UILayoutAnimation::AddDelay(float extraDelay)
{
    m_delay += extraDelay;
    // The maximum survives a negative extra: delays of 0.3 and then 0.1 leave it at 0.3 for the
    // members already added.
    m_maxDelay = std::max(m_delay, m_maxDelay);
}

void UILayoutAnimation::AddDuration(float extraDuration)
{
    m_duration += extraDuration;
    m_maxDuration = std::max(m_duration, m_maxDuration);
}

void UILayoutAnimation::AddCustomAnim(Callback<void(float)> customAnim)
{
    Add(std::make_shared<UIAnimatedCustomProperty>(std::move(customAnim)));
}

void UILayoutAnimation::Add(std::shared_ptr<UIAnimatedMember> member)
{
    member->Delay = m_delay;
    member->Duration = m_duration;
    m_properties.push_back(std::move(member));
}

void UILayoutAnimation::RemovePropertyAnim(const UIAnimatedMember& member)
{
    for (std::shared_ptr<UIAnimatedMember>& slot : m_properties) {
        // The slot is emptied, not erased, so the indexes of a ForEachMember loop that is still
        // running stay valid.
        if (slot.get() == &member)
            std::exchange(slot, nullptr)->Remove();
    }
}

void UILayoutAnimation::Update()
{
    m_time += std::min(Time::UnscaledDeltaTime(), MAX_STEP_SECONDS);
    if (m_completed)
        return;
    // This may fall after the last member's own end: with delay 0 and duration 0.5, then delay 0.2
    // and duration 0.3, it is 0.2 + 0.5 = 0.7.
    const bool isOver = m_time >= m_maxDelay + m_maxDuration;
    ForEachMember([&](UIAnimatedMember& member) {
        if (isOver || m_time > member.Delay)
            member.Animate(EasedProgress(member));
    });
    if (isOver)
        Done();
}

float UILayoutAnimation::EasedProgress(const UIAnimatedMember& member) const
{
    // With delay 0.2, duration 0.4 and time 0.3 this is 0.25, which SmoothStep eases to about
    // 0.156. A zero duration counts as finished, which also avoids the division.
    const float progress = member.Duration > 0 ? Math::Clamp01((m_time - member.Delay) / member.Duration) : 1;
    return m_customCurve ? m_customCurve->Evaluate(progress) : Math::SmoothStep(0, 1, progress);
}

void UILayoutAnimation::CompleteImmediate()
{
    // Passes 1 directly, past the custom curve and any delay still running.
    ForEachMember([](UIAnimatedMember& member) { member.Animate(1); });
    Done();
}

void UILayoutAnimation::Cancel()
{
    m_completionAction = {};
    RemoveAnimFromAllProperties();
}

void UILayoutAnimation::RemoveAnimFromAllProperties()
{
    ForEachMember([](UIAnimatedMember& member) { member.Remove(); });
    m_properties.clear();
}

void UILayoutAnimation::Done()
{
    m_completed = true;
    RemoveAnimFromAllProperties();
    // The members are already released, so the action can animate the same properties anew. The
    // field is emptied before the call, so a nested Done cannot run the action twice.
    std::exchange(m_completionAction, {})();
}

} // namespace Nerin
