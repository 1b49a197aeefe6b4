#pragma once

#include "core/api/device/IHaptics.h"
#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"

namespace Tavro {

class GameOptions;
struct DebugHapticStateDidChangeSignal;

/// Plays short vibrations, unless the player has switched them off.
class HapticManager final : public Component, public ISignalListener<DebugHapticStateDidChangeSignal> {
public:
    static void Describe(TypeBuilder<HapticManager>& type);

    void Tap(HapticStrength hapticStrength);
    void OnSignalFired(const DebugHapticStateDidChangeSignal& signal) override;

private:
    void OnStart() override;

    Ref<GameOptions> m_options;
};

} // namespace Tavro
