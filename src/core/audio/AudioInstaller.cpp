/*
 * Makes the authored AudioAssetManager available through the container, along with the volume
 * signals.
 */
#include "core/audio/AudioInstaller.h"

#include "core/audio/AudioAssetManager.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/AudioSignals.h"
#include "signals/SignalBusInstaller.h"

namespace Tavro {

void AudioInstaller::Describe(TypeBuilder<AudioInstaller>& type)
{
    type.Field<&AudioInstaller::m_audioAssetManager>();
}

void AudioInstaller::InstallBindings(Container& container)
{
    DeclareSignals<BackgroundAudioVolumeDidChangeSignal, SettingsSFXVolumeDidChangeSignal,
                   SettingsMusicVolumeDidChangeSignal>(container);
    // Binding the interfaces as well lets the manager be found as a signal listener, not just by
    // its class.
    container.BindInstance(m_audioAssetManager).WithInterfaces().Eager();
}

} // namespace Tavro
