#pragma once

#include "di/Installer.h"

namespace Tavro {

class EmoteUIView;

/// Binds the two pools of emote icons, standard and targeted, whose icons wait under the installer's object.
class RaidEmotesInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<RaidEmotesInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    int32_t m_initialEmotePoolSize = 5;
    Ref<EmoteUIView> m_standardEmotePrefab;
    Ref<EmoteUIView> m_targetedEmotePrefab;
};

} // namespace Tavro
