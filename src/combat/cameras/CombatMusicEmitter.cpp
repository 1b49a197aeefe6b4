/*
 * Steers the music through one named parameter, set to its default value on fade-in and to its
 * active value for the outro.
 */
#include "combat/cameras/CombatMusicEmitter.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void CombatMusicEmitter::Describe(TypeBuilder<CombatMusicEmitter>& type)
{
    type.Field<&CombatMusicEmitter::m_stopParameterName>(Optional)
        .Field<&CombatMusicEmitter::m_stopParameterDefaultValue>(Optional)
        .Field<&CombatMusicEmitter::m_stopParameterActiveValue>(Optional);
}

void CombatMusicEmitter::FadeMusicIn()
{
    // Set back before the base fades in, or a value left by an earlier TransitionToOutro would
    // still apply.
    SetParameter(m_stopParameterName, m_stopParameterDefaultValue);
    MusicEmitter::FadeMusicIn();
}

void CombatMusicEmitter::TransitionToOutro()
{
    SetParameter(m_stopParameterName, m_stopParameterActiveValue);
}

} // namespace Tavro
