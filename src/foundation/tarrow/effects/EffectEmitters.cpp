/*
 * Gives three engine players one emitter interface, so that whoever drives them can start, stop
 * and await them alike. On waking, each emitter takes hold of the player on its object; Play and
 * Stop then set the shared playing flag before passing the call to that player. While the flag is
 * set, the base class polls IsFinished at every update and raises the event when it turns true.
 * The player reference is used without a check, so OnAwake has to run before Play, Stop or the
 * first poll.
 */
#include "foundation/tarrow/effects/EffectEmitters.h"

#include "engine/animation/TimelinePlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Tarrow {
namespace {

template <class Player>
Ref<Player> TakeOver(SceneObject& object)
{
    const Ref<Player> player = object.GetOrAddComponent<Player>();
    player->playsOnEnable = false;
    return player;
}

} // namespace

void EffectEmitterBase::OnUpdate()
{
    if (!m_isPlaying || !IsFinished())
        return;
    // Listeners run before the flag is cleared, so they still see IsPlaying as true.
    EmissionFinishedEvent();
    m_isPlaying = false;
}

// clang-format off
void AudioEffectEmitter::Describe(TypeBuilder<AudioEffectEmitter>& type) { type.NoMembers(); }
void AudioEffectEmitter::OnAwake() { m_audioSource = TakeOver<AudioSource>(GetSceneObject()); }
void AudioEffectEmitter::Play() { EffectEmitterBase::Play(); m_audioSource->Play(); }
void AudioEffectEmitter::Stop() { EffectEmitterBase::Stop(); m_audioSource->Stop(); }
bool AudioEffectEmitter::IsFinished() const { return !m_audioSource->IsPlaying(); }
// clang-format on

// clang-format off
void ParticleEffectEmitter::Describe(TypeBuilder<ParticleEffectEmitter>& type) { type.NoMembers(); }
void ParticleEffectEmitter::OnAwake() { m_particleSystem = TakeOver<ParticleSystem>(GetSceneObject()); }
void ParticleEffectEmitter::Play() { EffectEmitterBase::Play(); m_particleSystem->Play(); }
void ParticleEffectEmitter::Stop() { EffectEmitterBase::Stop(); m_particleSystem->Stop(); }
bool ParticleEffectEmitter::IsFinished() const { return !m_particleSystem->IsAlive(); }
// clang-format on

// clang-format off
void PlayableEffectEmitter::Describe(TypeBuilder<PlayableEffectEmitter>& type) { type.NoMembers(); }
void PlayableEffectEmitter::OnAwake() { m_playable = TakeOver<TimelinePlayer>(GetSceneObject()); }
void PlayableEffectEmitter::Play() { EffectEmitterBase::Play(); m_playable->Play(); }
void PlayableEffectEmitter::Stop() { EffectEmitterBase::Stop(); m_playable->Stop(); }
// Paused is the one state taken as the end, so a timeline that other code pauses counts as
// finished too.
bool PlayableEffectEmitter::IsFinished() const { return m_playable->State() == PlayState::Paused; }
// clang-format on

} // namespace Tarrow
