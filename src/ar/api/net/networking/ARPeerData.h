#pragma once

#include "ar/sdk/ARTypes.h"
#include "engine/base/DateTime.h"
#include "engine/base/Guid.h"
#include "engine/math/Matrix.h"
#include "engine/math/Quaternion.h"

#include <memory>
#include <string>

namespace Veltrix::Ormek {
class IPeer;
using PeerPtr = std::shared_ptr<const IPeer>;
} // namespace Veltrix::Ormek

namespace Tavro {

/// What is known of one phone of the shared session: where it is, how well it is localised, and when that came.
/// The default record stands for "unknown".
struct ARPeerData {
    Vector3 Position;
    Quaternion Rotation;
    DateTime LastUpdatedTime;
    Veltrix::Ormek::PeerState State = Veltrix::Ormek::PeerState::Unknown;
    Veltrix::Ormek::PeerPtr m_rawPeer;

    /// Position from the fourth column, rotation looking along the third with the second up; a zero matrix gives
    /// position zero and the identity.
    static ARPeerData FromPose(Veltrix::Ormek::PeerPtr peer, const Matrix4& pose, Veltrix::Ormek::PeerState state,
                               DateTime time);

    /// The identifier as lower-case hexadecimal groups with hyphens; empty for the unknown record.
    std::string ID() const;
    /// Time and state are not compared.
    bool operator==(const ARPeerData& other) const;
    int32_t GetHashCode() const;
};

/// The state's enumeration name; "Unknown" for an unlisted number.
const char* PeerStateName(Veltrix::Ormek::PeerState state);

} // namespace Tavro
