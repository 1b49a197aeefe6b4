/*
 * Plays a lightning sound when a particle hits this handler's own object while the player is in
 * the region of m_poi. The two region signals keep the player flag up to date, and signals for
 * other regions leave it alone. Collisions are followed only between OnEnable and OnDisable, and a
 * timer keeps the sounds apart.
 */
#include "core/audio/LightningStrikeAudioHandler.h"

#include "core/audio/AudioAssetManager.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "map/api/regions/IHasRegionID.h"
#include "signals/MapSignals.h"

namespace Tavro {

void LightningStrikeAudioHandler::Describe(TypeBuilder<LightningStrikeAudioHandler>& type)
{
    type.Field<&LightningStrikeAudioHandler::m_particleSystem>()
        .Field<&LightningStrikeAudioHandler::m_poi>()
        .Field<&LightningStrikeAudioHandler::m_lightningEventName>()
        .Field<&LightningStrikeAudioHandler::m_minEventFrequency>()
        .Inject(&LightningStrikeAudioHandler::m_audioAssetManager, Optional);
}

void LightningStrikeAudioHandler::OnSignalFired(const PlayerAvatarDidEnterRegionSignal& signal)
{
    if (signal.RegionID == m_poi->RegionID())
        m_playerIsInRegion = true;
}

void LightningStrikeAudioHandler::OnSignalFired(const PlayerAvatarDidExitRegionSignal& signal)
{
    if (signal.RegionID == m_poi->RegionID())
        m_playerIsInRegion = false;
}

void LightningStrikeAudioHandler::OnEnable()
{
    if (m_particleSystem)
        m_particleSystem->OnParticleCollision += {this, &LightningStrikeAudioHandler::OnParticleCollision};
}

void LightningStrikeAudioHandler::OnDisable()
{
    // Has to mirror OnEnable, or each new enable would add the handler once more.
    if (m_particleSystem)
        m_particleSystem->OnParticleCollision -= {this, &LightningStrikeAudioHandler::OnParticleCollision};
}

void LightningStrikeAudioHandler::OnParticleCollision(Collider& other)
{
    // Despite its name, m_minEventFrequency is the shortest time between two sounds: at 2, a hit
    // 1.5 after the last accepted one is dropped.
    if (&other.GetSceneObject() != &GetSceneObject() || !m_playerIsInRegion || m_timer.Elapsed() <= m_minEventFrequency)
        return;
    // Only a hit that passed the checks restarts the timer, so a run of refused hits does not hold
    // back the next sound.
    m_timer.Start();
    if (m_audioAssetManager)
        m_audioAssetManager->PlayOneTimeEvent(m_lightningEventName, GetSceneObject());
}

} // namespace Tavro
