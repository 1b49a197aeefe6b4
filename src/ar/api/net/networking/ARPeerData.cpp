/*
 * Builds, compares and hashes the record of one peer. FromPose turns a pose matrix into position
 * and rotation; equality and GetHashCode then work on those two and the peer, so both have to
 * change together.
 */
#include "ar/api/net/networking/ARPeerData.h"

#include "ar/sdk/IMultipeerNetworking.h"

namespace Tavro {

namespace {

constexpr uint32_t HASH_FACTOR = 397;

uint32_t HashOf(const float* values, size_t count)
{
    // Order matters: each step multiplies what came before by 31, so swapped coordinates normally
    // hash differently. Unsigned arithmetic wraps on overflow.
    uint32_t hash = 17;
    for (size_t index = 0; index < count; ++index)
        hash = hash * 31 + static_cast<uint32_t>(std::hash<float>()(values[index]));
    return hash;
}

} // namespace

std::string ARPeerData::ID() const
{
    return m_rawPeer ? m_rawPeer->Identifier().ToString() : std::string();
}

const char* PeerStateName(Veltrix::Ormek::PeerState state)
{
    static constexpr const char* NAMES[] = {"Unknown",    "Initializing", "WaitingForLocalizationData",
                                            "Localizing", "Stabilizing",  "Stable",
                                            "Limited",    "Failed"};
    // A negative state becomes a huge index, so the one upper bound check catches it too; 8 is the
    // first number past the table.
    const auto index = static_cast<size_t>(state);
    return index < std::size(NAMES) ? NAMES[index] : "Unknown";
}

ARPeerData ARPeerData::FromPose(Veltrix::Ormek::PeerPtr peer, const Matrix4& pose, Veltrix::Ormek::PeerState state,
                                DateTime time)
{
    ARPeerData data;
    data.m_rawPeer = std::move(peer);
    data.State = state;
    data.LastUpdatedTime = time;
    data.Position = pose.Position();
    const Vector3 forward = pose.columns[2].XYZ();
    const Vector3 up = pose.columns[1].XYZ();
    // With both axes zero there is no direction to look along, so the matrix is not asked for a
    // rotation.
    data.Rotation = forward == Vector3::Zero() && up == Vector3::Zero() ? Quaternion() : pose.Rotation();
    return data;
}

bool ARPeerData::operator==(const ARPeerData& other) const
{
    return Position == other.Position && Rotation == other.Rotation
           && Veltrix::Ormek::SamePeer(m_rawPeer, other.m_rawPeer);
}

int32_t ARPeerData::GetHashCode() const
{
    const float position[] = {Position.x, Position.y, Position.z};
    const float rotation[] = {Rotation.x, Rotation.y, Rotation.z, Rotation.w};
    const uint32_t peer = m_rawPeer ? static_cast<uint32_t>(std::hash<Guid>()(m_rawPeer->Identifier())) : 0;
    // Multiplication binds before the xor, so the peer is mixed in last and unmultiplied; no peer
    // adds 0.
    return static_cast<int32_t>(((HashOf(position, 3) * HASH_FACTOR) ^ HashOf(rotation, 4)) * HASH_FACTOR ^ peer);
}

} // namespace Tavro
