#pragma once

#include "core/api/location/ILocationProvider.h"
#include "di/Lifecycle.h"
#include "engine/object/Ref.h"
#include "signals/ISignalListener.h"

namespace Tavro {

class ISimulatedLocationProvider;
class GameOptions;
struct DebugLocationProviderMethodDidChangeSignal;

/// The position that the game sees: the device's, or the simulated one while the virtual joystick is on.
class DevLocationProvider final : public ILocationProvider,
                                  public IInitializable,
                                  public ISignalListener<DebugLocationProviderMethodDidChangeSignal> {
public:
    static void Describe(TypeBuilder<DevLocationProvider>& type);

    void Initialize() override;
    std::optional<LatLng> Location() const override { return ActiveProvider().Location(); }
    DateTime LocationTimestamp() const override { return ActiveProvider().LocationTimestamp(); }
    /// Ignored unless the position is simulated.
    void SetGeoLocation(double latitude, double longitude);

    void OnSignalFired(const DebugLocationProviderMethodDidChangeSignal& signal) override;

private:
    ILocationProvider& ActiveProvider() const;

    Ref<ISimulatedLocationProvider> m_debugProvider;
    Ref<ILocationProvider> m_releaseProvider;
    Ref<GameOptions> m_gameOptions;
    bool m_isSimulated = false;
};

} // namespace Tavro
