/*
 * Listens for scene state changes and plays a timeline when the configured scene, the map by
 * default, enters its intro state.
 */
#include "map/intro/MapIntroSequence.h"

#include "engine/animation/TimelinePlayer.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/SceneSignals.h"

namespace Tavro {

void MapIntroSequence::Describe(TypeBuilder<MapIntroSequence>& type)
{
    type.Field<&MapIntroSequence::m_sequence>().Field<&MapIntroSequence::m_scene>(Optional);
}

void MapIntroSequence::OnSignalFired(const SceneStateDidChangeSignal& signal)
{
    if (signal.SceneID != m_scene || signal.CurrentSceneState != SceneState::Intro)
        return;
    // Stopping first lets a sequence that is still running start over.
    m_sequence->Stop();
    m_sequence->Play();
}

} // namespace Tavro
