#pragma once

#include "engine/base/DateTime.h"
#include "engine/math/Vector.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <cstddef>
#include <span>
#include <string>

namespace Tavro {

enum class PingType : int32_t { None, Call, Response };
enum class PingActivationType : int32_t { None, Auto, Manual };

/// One expanding circle on the ground. Its identity is its kind, start and origin, so a growing ping stays the
/// same ping.
struct PingInfo {
    PingType Type = PingType::None;
    PingActivationType ActivationType = PingActivationType::None;
    DateTime StartTime;
    Vector3 Origin;   ///< World units.
    float Radius = 0; ///< World units.
    float ElapsedPercent = 0;
    bool HasTriggeredResponse = false;

    bool HasExpired() const { return ElapsedPercent >= 1; }
    bool IsOverlapping(Vector3 point) const { return (point - Origin).LengthSquared() <= Radius * Radius; }

    bool operator==(const PingInfo& other) const
    {
        // Origins carried through the map's transforms differ by roundings; they are still one ping.
        return Type == other.Type && StartTime == other.StartTime && Approximately(Origin, other.Origin);
    }
};

struct PingInfoHash {
    size_t operator()(const PingInfo& ping) const;
};

/// Hears the pings every frame.
class IMapPingListener : public virtual Object {
public:
    virtual void OnPingsUpdated(std::span<const PingInfo> pings) = 0;
};

/// A map object that pings can reach.
class IMapPingable : public virtual Object {
public:
    virtual const std::string& RegionID() const = 0;
    virtual Vector3 Position() const = 0;
    virtual void OnPinged(PingType type) = 0;
};

} // namespace Tavro
