#pragma once

#include "core/storage/PersistentDataStoreBehavior.h"
#include "di/Lifecycle.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Asset.h"
#include "map/tiles/kit/LatLng.h"

namespace Tavro {

using VeltrixLabs::Client::LatLng;

class SignalBus;

/// The named places that a tester can jump to.
class DebugTeleportLocations final : public Asset {
public:
    struct Location {
        static void Describe(TypeBuilder<Location>& type);

        std::string Name;
        double Latitude = 0;
        double Longitude = 0;
    };

    static void Describe(TypeBuilder<DebugTeleportLocations>& type);

    /// Filled when the asset is injected.
    const OrderedMap<std::string, LatLng>& AvailableLocations() const { return m_availableLocations; }
    const Location& DefaultLocation() const { return m_defaultLocation; }

private:
    void IndexLocations();

    std::vector<Location> m_locations;
    Location m_defaultLocation;
    OrderedMap<std::string, LatLng> m_availableLocations;
};

/// The tester's choice of place.
struct DebugTeleportData {
    static void Describe(TypeBuilder<DebugTeleportData>& type);

    std::string SelectedLocationName;
};

class DebugTeleportLocationDataStore final : public PersistentDataStoreBehavior<DebugTeleportData> {
public:
    static void Describe(TypeBuilder<DebugTeleportLocationDataStore>& type);

    std::string_view Filename() const override { return "DebugTeleportLocations.json"; }
};

class IDebugTeleportManager : public virtual Object {
public:
    /// No name and (0, 0) when the stored name is not among the places.
    virtual std::pair<std::string, LatLng> SelectedLocation() const = 0;
    /// An unknown name is ignored.
    virtual void ChangeLocation(const std::string& name) = 0;
};

/// Moves the simulated position to a named place, and remembers which.
class DebugTeleportManager final : public IDebugTeleportManager, public IInitializable {
public:
    static void Describe(TypeBuilder<DebugTeleportManager>& type);

    void Initialize() override;
    std::pair<std::string, LatLng> SelectedLocation() const override;
    void ChangeLocation(const std::string& name) override;

private:
    Ref<DebugTeleportLocationDataStore> m_dataStore;
    Ref<DebugTeleportLocations> m_locations;
    Ref<SignalBus> m_signalBus;
};

} // namespace Tavro
