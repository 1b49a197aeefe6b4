#include "ui/views/Spinner.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"

namespace Tavro {

void Spinner::Describe(TypeBuilder<Spinner>& type)
{
    type.Field<&Spinner::m_spinner>()
        .Field<&Spinner::m_minTimeToShowInSeconds>()
        .Method<&Spinner::Show>()
        .Method<&Spinner::Hide>();
}

void Spinner::Show()
{
    // A new busy spell must not vanish under the hide that the last one asked for.
    m_delayedHide.Cancel();
    m_spinner->SetActive(true);
    m_startTime = Time::Now();
}

void Spinner::Hide()
{
    m_delayedHide.Cancel();
    const float secondsLeft = m_minTimeToShowInSeconds - (Time::Now() - m_startTime);
    if (secondsLeft < 0)
        m_spinner->SetActive(false);
    else
        m_delayedHide = HideAfter(secondsLeft);
}

Task<> Spinner::HideAfter(float seconds)
{
    co_await WaitSeconds(seconds);
    m_spinner->SetActive(false);
}

} // namespace Tavro
