/*
 * Keeps a movement in wire form next to a ready-made position. Both change only through Update,
 * which keeps them in step.
 */
#pragma once

#include "engine/math/Vector.h"
#include "protocol/Protos.h"
#include "protocol/vivur/VivurRpc.h"

namespace Tavro {

/// Where the player stood on the ground, and when by the server's clock.
class VivurCombatPlayerMovement {
public:
    explicit VivurCombatPlayerMovement(const Protos::Vivur::VivurCombatMovementProto& proto) { Update(proto); }
    /// The height is dropped.
    VivurCombatPlayerMovement(Vector3 position, int64_t timestampMs)
        : m_rawProto{.PositionX = position.x, .PositionZ = position.z, .TimestampMs = timestampMs}
    {
        // The message is already filled above; this call is needed to derive m_position from it.
        Update(m_rawProto);
    }

    Vector3 Position() const { return m_position; }
    int64_t TimestampMs() const { return m_rawProto.TimestampMs; }

    void Update(const Protos::Vivur::VivurCombatMovementProto& proto)
    {
        m_rawProto = proto;
        // A player at (3, 1.5, 4) is kept as (3, 0, 4), since the message carries no height.
        m_position = {proto.PositionX, 0, proto.PositionZ};
    }
    Protos::Vivur::VivurCombatMovementProto ToMovementProto() const
    {
        return {.PositionX = m_rawProto.PositionX, .PositionZ = m_rawProto.PositionZ, .TimestampMs = TimestampMs()};
    }

private:
    Protos::Vivur::VivurCombatMovementProto m_rawProto;
    Vector3 m_position;
};

} // namespace Tavro
