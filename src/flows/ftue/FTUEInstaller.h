#pragma once

#include "di/Installer.h"

namespace Tavro {

class FTUEManager;
class PostFtueCombatCharacterManager;

/// Binds the first-time tutorials and the tutorial fights after them, for the whole run. Both come from the root's
/// content, which names them to the root installer.
class FTUEInstaller final : public IInstaller {
public:
    struct Authored {
        Ref<FTUEManager> ftueManager;
        /// Optional.
        Ref<PostFtueCombatCharacterManager> postFtueCombatCharacterManager;
    };

    explicit FTUEInstaller(Authored authored)
        : m_authored(std::move(authored))
    {
    }

    void InstallBindings(Container& container) override;

private:
    Authored m_authored;
};

} // namespace Tavro
