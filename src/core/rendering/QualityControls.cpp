/*
 * Applies the authored frame rate at start, with vertical sync off, and changes it on request.
 */
#include "core/rendering/QualityControls.h"

#include "engine/input/Screen.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void QualityControls::Describe(TypeBuilder<QualityControls>& type)
{
    type.Field<&QualityControls::m_targetFrameRate>();
}

void QualityControls::OnStart()
{
    Screen::SetVSyncCount(0);
    Screen::SetTargetFrameRate(m_targetFrameRate);
}

void QualityControls::SetFrameRate(int frameRate)
{
    if (frameRate == m_targetFrameRate)
        return;
    // Stored as well, so a rate set before OnStart is the one applied there.
    m_targetFrameRate = frameRate;
    Screen::SetTargetFrameRate(frameRate);
}

} // namespace Tavro
