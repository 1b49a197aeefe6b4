#pragma once

#include "core/api/scenes/SceneID.h"
#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"

namespace Engine {
class TimelinePlayer;
} // namespace Engine

namespace Tavro {

struct SceneStateDidChangeSignal;

/// Plays the map's intro sequence from the start each time its scene enters the intro. The sequence's own markers
/// say when it is over.
class MapIntroSequence final : public Component, public ISignalListener<SceneStateDidChangeSignal> {
public:
    static void Describe(TypeBuilder<MapIntroSequence>& type);

    void OnSignalFired(const SceneStateDidChangeSignal& signal) override;

private:
    Ref<Engine::TimelinePlayer> m_sequence;
    SceneID m_scene = SceneID::Map;
};

} // namespace Tavro
