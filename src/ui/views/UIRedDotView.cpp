/*
 * Shows or hides the dot by asking its providers. The check runs at start, when the providers
 * change, on the tutorial signal, and from OnUpdate once the timer has passed the interval.
 */
#include "ui/views/UIRedDotView.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void UIRedDotView::Describe(TypeBuilder<UIRedDotView>& type)
{
    type.Field<&UIRedDotView::m_conditionProviders>().Field<&UIRedDotView::m_conditionCheckIntervalInSeconds>();
}

void UIRedDotView::AddProvider(Ref<RedDotConditionProvider> provider)
{
    m_conditionProviders.push_back(std::move(provider));
    CheckCondition();
}

void UIRedDotView::ClearProviders()
{
    m_conditionProviders.clear();
    CheckCondition();
}

void UIRedDotView::CheckCondition()
{
    // Stops at the first provider that says yes, and skips empty references. With no providers the
    // answer is no, so ClearProviders hides the dot.
    const bool shouldShow = std::ranges::any_of(m_conditionProviders, [](const Ref<RedDotConditionProvider>& provider) {
        return provider && provider->ShouldShow();
    });
    // Equal values mean that the dot is in the wrong state; otherwise SetHidden is not called.
    if (shouldShow == Hidden())
        SetHidden(!shouldShow);
}

void UIRedDotView::OnStart()
{
    UIView::OnStart();
    m_conditionCheckTimer.Start();
    CheckCondition();
}

void UIRedDotView::OnUpdate()
{
    const int wholeSeconds = Duration::FromSeconds(m_conditionCheckIntervalInSeconds).Seconds();
    if (m_conditionCheckTimer.HasElapsed(static_cast<float>(wholeSeconds)))
        CheckCondition();
}

} // namespace Tavro
