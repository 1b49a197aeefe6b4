/*
 * Draws loading progress as a text bar with a percentage. While it holds a scene operation it
 * polls it each frame, and it lets go once the operation is ready, leaving the full bar on show.
 */
#include "ui/boot/LoadProgressView.h"

#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

std::string OpenTextBar(float cellWidthEm)
{
    // The tag gives each character the same width, so the bar keeps its length whichever
    // characters fill it.
    return fmt::format("<mspace=\"{}em\">[", cellWidthEm);
}

void LoadProgressView::Describe(TypeBuilder<LoadProgressView>& type)
{
    type.Field<&LoadProgressView::m_loadingText>()
        .Field<&LoadProgressView::m_downloadBarTextLength>()
        .Field<&LoadProgressView::m_progressFillCharacter>()
        .Field<&LoadProgressView::m_progressBarCharacterWidth>();
}

void LoadProgressView::OnUpdate()
{
    if (!m_asyncOperation)
        return;
    // Reaching the ready mark counts as complete, without waiting for the operation to be done.
    const bool isReady = m_asyncOperation.IsDone() || m_asyncOperation.Progress() >= SceneOperation::READY_PROGRESS;
    SetProgress(isReady ? 1 : m_asyncOperation.Progress());
    if (isReady)
        m_asyncOperation = {};
}

void LoadProgressView::SetProgress(float normalizedProgress)
{
    const float progress = Math::Clamp01(normalizedProgress);
    const int count = Math::RoundToInt(progress * static_cast<float>(m_downloadBarTextLength));
    // The text is rebuilt only when the rounded count changes. With a length of 20, going from
    // 0.50 to 0.52 stays at 10, so the label still reads 50%.
    if (std::exchange(m_currentProgressStrCount, count) == count)
        return;

    std::string text = OpenTextBar(m_progressBarCharacterWidth);
    for (int cell = 0; cell < m_downloadBarTextLength; ++cell)
        text += cell <= count ? m_progressFillCharacter : " ";
    m_loadingText->SetText(fmt::format("{}{}{}%", text, CLOSE_TEXT_BAR, Math::RoundToInt(progress * 100)));
}

} // namespace Tavro
