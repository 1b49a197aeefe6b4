#pragma once

#include "di/Installer.h"

namespace Tavro {

class CharacterModel;

/// On a model's template: binds the model in the model's own context and declares its animation signals there.
class CharacterModelInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<CharacterModelInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    Ref<CharacterModel> m_model;
};

} // namespace Tavro
