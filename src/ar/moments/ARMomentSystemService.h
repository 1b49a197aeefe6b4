/*
 * Holds the known AR moments and the one being played, and answers the scenes that ask for either.
 * The template signal fills the definitions; the initialize calls pick the active one and start
 * the change of state.
 */
#pragma once

#include "ar/api/moments/IARMomentSystemService.h"
#include "di/Installer.h"
#include "di/Lifecycle.h"
#include "signals/ISignalListener.h"
#include "signals/TemplateSignals.h"

namespace Tavro {

class IGameStateManager;

class ARMomentSystemService final
    : public IARMomentSystemService,
      public IInitializable,
      public ISignalListener<GameMasterTemplateDidUpdateSignal<IClientArMomentTemplates>> {
public:
    static void Describe(TypeBuilder<ARMomentSystemService>& type);

    void Initialize() override {}
    void OnSignalFired(const GameMasterTemplateDidUpdateSignal<IClientArMomentTemplates>& signal) override;

    // Empty until the first InitializeARMoment; the service replaces it at the next start but does
    // not clear it when a moment ends.
    const std::optional<ARMomentDefinition>& ActiveDefinition() const override { return m_activeDefinition; }
    std::optional<std::vector<ARMomentDefinition>> GetDefinitions() const override;
    const ARMomentDefinition* TryGetDefinition(Protos::ArMoment::ArMoment moment) const override;
    void InitializeARMoment(const ARMomentDefinition& definition) override;
    bool TryInitializeARMoment(Protos::ArMoment::ArMoment moment) override;

private:
    OrderedMap<Protos::ArMoment::ArMoment, ARMomentDefinition> m_definitions;
    std::optional<ARMomentDefinition> m_activeDefinition;
    // Tells "no signal yet" from "a signal that brought no moments", which an empty map alone
    // cannot.
    bool m_initialized = false;
    Ref<IGameStateManager> m_gameStateManager;
};

/// Binds the AR moments' service, which must outlive the change to a moment's scene.
class ARMomentSystemInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<ARMomentSystemInstaller>& type);
    void InstallBindings(Container& container) override;
};

} // namespace Tavro
