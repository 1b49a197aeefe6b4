#pragma once

#include "ar/sdk/ARTypes.h"
#include "engine/base/Bytes.h"
#include "engine/base/Guid.h"
#include "engine/object/Event.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

// The AR SDK's shared-session networking between phones, and with the AR backend ("Arm"). Every event is raised on
// the main thread, with its data copied.

namespace Veltrix::Ormek {

/// A phone of the shared session; peers are equal when their identifiers are.
class IPeer {
public:
    virtual ~IPeer() = default;
    virtual Guid Identifier() const = 0;
    std::string ToString() const { return Identifier().ToString(); }
    bool operator==(const IPeer& other) const { return Identifier() == other.Identifier(); }
};

using PeerPtr = std::shared_ptr<const IPeer>;
using PeerList = std::vector<PeerPtr>;

/// Whether two peers are the same phone; two absent peers are.
inline bool SamePeer(const PeerPtr& a, const PeerPtr& b)
{
    return a && b ? *a == *b : a == b;
}

/// A time shared by the session's phones.
class ICoordinatedClock {
public:
    virtual ~ICoordinatedClock() = default;
    /// Milliseconds.
    virtual int64_t CurrentCorrectedTime() const = 0;
};

/// Reads a received payload once, front to back.
class ByteReader {
public:
    explicit ByteReader(std::shared_ptr<const Bytes> data)
        : m_data(std::move(data))
    {
    }
    size_t Remaining() const { return m_data ? m_data->size() - m_position : 0; }
    /// Copies up to `into.size()` bytes and says how many.
    size_t Read(std::span<uint8_t> into);
    ByteView All() const { return m_data ? ByteView(*m_data) : ByteView(); }

private:
    std::shared_ptr<const Bytes> m_data;
    size_t m_position = 0;
};

inline size_t ByteReader::Read(std::span<uint8_t> into)
{
    const size_t count = std::min(into.size(), Remaining());
    std::copy_n(m_data->begin() + static_cast<ptrdiff_t>(m_position), count, into.begin());
    m_position += count;
    return count;
}

struct PeerDataReceivedArgs {
    PeerPtr Peer;
    uint32_t Tag = 0;
    TransportType Transport = TransportType::ReliableOrdered;
    std::shared_ptr<const Bytes> Data;

    size_t DataLength() const { return Data ? Data->size() : 0; }
    ByteReader CreateDataReader() const { return ByteReader(Data); }
};

struct DataReceivedFromArmArgs {
    uint32_t Tag = 0;
    std::shared_ptr<const Bytes> Data;

    ByteReader CreateDataReader() const { return ByteReader(Data); }
};

struct PersistentKeyValueUpdatedArgs {
    std::string Key;
    std::shared_ptr<const Bytes> Value;

    ByteReader CreateValueReader() const { return ByteReader(Value); }
};

struct ConnectedArgs {
    PeerPtr Self;
    PeerPtr Host;

    bool IsHost() const { return SamePeer(Self, Host); }
};

struct PeerAddedArgs {
    PeerPtr Peer;
};

struct PeerRemovedArgs {
    PeerPtr Peer;
};

/// What the backend said of a session request.
struct SessionResultReceivedFromArmArgs {
    uint32_t Outcome = 0;
    std::shared_ptr<const Bytes> Details;
};

/// How the networking reaches its backend.
struct ServerConfiguration {
    int HeartbeatFrequency = 1000; ///< Milliseconds.
    std::string Endpoint;
    Bytes ClientMetadata;

    /// The SDK's own backend; its address is the host setting `ar.backendEndpoint`.
    static ServerConfiguration ARBE();
};

/// Sending rules: after `Dispose` a send throws InvalidOperationError "Multipeer networking was destroyed!"; nothing
/// is sent while not connected or for empty data; data over the transport's limit (NetworkMessageSizeLimits) is
/// refused with an error log and not sent. With `sendToSelf` the own phone receives it too, as from `Self`.
class IMultipeerNetworking : public virtual Object {
public:
    virtual Guid StageIdentifier() const = 0;
    virtual bool IsConnected() const = 0;
    /// Null while not connected.
    virtual PeerPtr Self() const = 0;
    virtual PeerPtr Host() const = 0;
    virtual PeerList OtherPeers() const = 0;
    /// Null while not connected.
    virtual const ICoordinatedClock* CoordinatedClock() const = 0;

    virtual void Join(ByteView metadata) = 0;
    virtual void Leave() = 0;
    virtual void SendDataToPeers(uint32_t tag, ByteView data, const PeerList& peers, TransportType transport,
                                 bool sendToSelf) = 0;
    /// No size limit.
    virtual void SendDataToArm(uint32_t tag, ByteView data) = 0;
    virtual void Dispose() = 0;
    virtual bool IsDisposed() const = 0;
    /// Adds a listener of `Connected`; a networking that is connected from its creation also tells it at once.
    virtual void AddConnected(Callback<void(const ConnectedArgs&)> listener) { Connected += std::move(listener); }

    Event<const ConnectedArgs&> Connected;
    Event<> Disconnected;
    Event<const PeerAddedArgs&> PeerAdded;
    Event<const PeerRemovedArgs&> PeerRemoved;
    Event<const PeerDataReceivedArgs&> PeerDataReceived;
    Event<const DataReceivedFromArmArgs&> DataReceivedFromArm;
    /// The backend's status of the session.
    Event<uint32_t> SessionStatusReceivedFromArm;
    Event<const SessionResultReceivedFromArmArgs&> SessionResultReceivedFromArm;
    Event<const PersistentKeyValueUpdatedArgs&> PersistentKeyValueUpdated;
    Event<Ref<IMultipeerNetworking>> Deinitialized;
};

} // namespace Veltrix::Ormek
