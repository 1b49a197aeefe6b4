/*
 * Puts up both texts, then counts the time down in OnUpdate. The fade out starts one frame after
 * the countdown reaches zero, and only then does the time left become minus infinity.
 */
#include "ar/vivur/hud/CombinerPhaseToastView.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

namespace {

constexpr float FADE_SECONDS = 0.2f;

} // namespace

void CombinerPhaseToastView::Describe(TypeBuilder<CombinerPhaseToastView>& type)
{
    type.Field<&CombinerPhaseToastView::m_headerText>().Field<&CombinerPhaseToastView::m_messageText>();
}

void CombinerPhaseToastView::Show(const std::string& header, const std::string& message, float duration)
{
    m_headerText->SetText(header);
    m_messageText->SetText(message);
    FadeIn(FADE_SECONDS);
    m_duration = duration;
    // A new message in the frame between expiry and fade cancels the pending fade, which would
    // otherwise hide it at once.
    m_fadesNextFrame = false;
}

void CombinerPhaseToastView::OnUpdate()
{
    if (m_fadesNextFrame) {
        // The time ran out last frame.
        m_fadesNextFrame = false;
        FadeOut(FADE_SECONDS);
        m_duration = -std::numeric_limits<float>::infinity();
        return;
    }
    if (m_duration <= 0)
        return;
    m_duration -= Time::DeltaTime();
    if (m_duration <= 0)
        m_fadesNextFrame = true;
}

} // namespace Tavro
