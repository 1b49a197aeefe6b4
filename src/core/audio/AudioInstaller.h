#pragma once

#include "di/Installer.h"

namespace Tavro {

class AudioAssetManager;

/// Binds the audio manager and declares the volume signals.
class AudioInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<AudioInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    Ref<AudioAssetManager> m_audioAssetManager;
};

} // namespace Tavro
