/*
 * Lets the first finger steer a timeline from two kinds of clip. Each asset creates a new
 * behaviour with its own state; OnClipStart prepares it, and OnClipFrame polls the touch until it
 * has acted.
 */
#include "core/animation/InputClips.h"

#include "core/api/input/InputUtility.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

namespace {

bool IsTouching()
{
    // Held counts as well, so a finger that was already down when the clip began also acts.
    return InputUtility::IsTouchTriggered(0) || InputUtility::IsTouchHeld(0);
}

class SkipOnInputPlayableBehaviour final : public ClipBehaviour {
public:
    void OnClipStart(TimelinePlayer& director, double duration) override
    {
        // With the player at 2 s and a duration of 3 s, a touch jumps to 5 s.
        m_targetSkipTime = director.CurrentTime() + duration;
    }

    void OnClipFrame(TimelinePlayer& director) override
    {
        // OnClipStart does not reset m_hasSkipped, so one behaviour skips at most once.
        if (m_hasSkipped || !IsTouching())
            return;
        m_hasSkipped = true;
        director.SetTime(m_targetSkipTime);
    }

private:
    bool m_hasSkipped = false;
    double m_targetSkipTime = 0;
};

class PauseForInputPlayableBehaviour final : public ClipBehaviour {
public:
    void OnClipStart(TimelinePlayer& director, double) override
    {
        m_isPaused = true;
        // The release depends on OnClipFrame still being called at speed 0.
        director.speed = 0;
    }

    void OnClipFrame(TimelinePlayer& director) override
    {
        if (!m_isPaused || !IsTouching())
            return;
        m_isPaused = false;
        // The speed becomes 1, whatever it was before the pause.
        director.speed = 1;
    }

private:
    bool m_isPaused = false;
};

} // namespace

void SkipOnInputAsset::Describe(TypeBuilder<SkipOnInputAsset>& type)
{
    type.NoMembers();
}

std::unique_ptr<ClipBehaviour> SkipOnInputAsset::CreateBehaviour()
{
    return std::make_unique<SkipOnInputPlayableBehaviour>();
}

void PauseForInputAsset::Describe(TypeBuilder<PauseForInputAsset>& type)
{
    type.NoMembers();
}

std::unique_ptr<ClipBehaviour> PauseForInputAsset::CreateBehaviour()
{
    return std::make_unique<PauseForInputPlayableBehaviour>();
}

} // namespace Tavro
