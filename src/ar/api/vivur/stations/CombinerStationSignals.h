#pragma once

#include "engine/object/Ref.h"

// Signals about the fight's stations.

namespace Tavro {

class AirStrikeStation;
class ICombinerStation;
class PowerStation;
class TurretController;

/// Either one station, or the turret, shield and air-strike stations that a screen shows together.
struct VivurCombatStationOccupiedStateDidChangeSignal {
    Ref<ICombinerStation> CombinerStation;
    Ref<TurretController> TurretStation;
    Ref<PowerStation> ShieldStation;
    Ref<Tavro::AirStrikeStation> AirStrikeStation;

    explicit VivurCombatStationOccupiedStateDidChangeSignal(Ref<ICombinerStation> station)
        : CombinerStation(std::move(station))
    {
    }
    VivurCombatStationOccupiedStateDidChangeSignal(Ref<TurretController> turret, Ref<PowerStation> shield,
                                                   Ref<Tavro::AirStrikeStation> airStrike)
        : TurretStation(std::move(turret))
        , ShieldStation(std::move(shield))
        , AirStrikeStation(std::move(airStrike))
    {
    }
};

struct VivurCombatStationPowerStateDidChangeSignal {
    Ref<ICombinerStation> CombinerStation;
};

} // namespace Tavro
