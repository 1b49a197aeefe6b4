#pragma once

#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"
#include "signals/SettingsSignals.h"

namespace Tavro {

class IGlobalMapSettings;
class IMapManager;

/// Sizes the ring round the avatar to the distance within which the player reaches map objects. Its mesh is made
/// with a radius of 1.
class InteractionRadiusIndicator final : public Component, public ISignalListener<GlobalMapSettingsDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<InteractionRadiusIndicator>& type);

    void OnSignalFired(const GlobalMapSettingsDidUpdateSignal& /*signal*/) override { UpdateRadius(); }

private:
    void OnUpdate() override { UpdateRadius(); }
    void UpdateRadius();

    Ref<IGlobalMapSettings> m_mapSettings;
    Ref<IMapManager> m_mapManager;
    float m_currentInteractionRadius = 0; ///< World units.
};

} // namespace Tavro
