#pragma once

#include "core/audio/MusicEmitter.h"

namespace Tavro {

/// The fight's music: it starts in its loop, and plays its outro once the fight ends.
class CombatMusicEmitter final : public MusicEmitter {
public:
    static void Describe(TypeBuilder<CombatMusicEmitter>& type);

    void FadeMusicIn() override;
    void TransitionToOutro();

private:
    std::string m_stopParameterName = "Stop";
    float m_stopParameterDefaultValue = 0;
    float m_stopParameterActiveValue = 1;
};

} // namespace Tavro
