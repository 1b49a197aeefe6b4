/*
 * Links a simulated phone to a relay over loopback TCP, and builds on that link both session
 * networking and the lining up of this phone's AR world with the host's. A thread of the
 * connection reads and decodes frames into a locked inbox; the main thread empties it at the input
 * step and turns the frames into peer changes, events or screens in the room. Pose, state and
 * marker frames go on by event to the AR networking, which sends its own through SendToSession. A
 * phone counts as connected once the relay's Connected frame has given it a self peer, not when
 * Join returns.
 */
#include "sandbox/device/ar/SimulatedNetworking.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/ports/HostSettings.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <mutex>
#include <thread>

namespace Sandbox {

using namespace Veltrix::Ormek;
using WireFrame = RoomWire::Frame;
using RoomWire::Kind;

namespace {

// The most that one recv takes; a longer frame arrives over several reads and is pieced together
// in the reader's buffer.
constexpr size_t READ_BYTES = 64 * 1024;
// The pose that leads a marker payload: sixteen floats of four bytes, so the points begin at byte
// 64.
constexpr size_t MATRIX_BYTES = 16 * sizeof(float);

// The steady clock never jumps when the wall clock is set, but its origin is arbitrary, so the
// value means something to other phones only with the relay's offset added.
int64_t LocalMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// The host part of an address such as "https://127.0.0.1:8084/publickey".
std::string HostOf(const std::string& endpoint)
{
    const size_t scheme = endpoint.find("://");
    const size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    const size_t end = endpoint.find_first_of(":/", start);
    return endpoint.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

/// A phone of another process gets an identifier of its own even where the processes' random sources agree.
Guid NewPeerIdentifier()
{
    Guid id = Guid::New(SharedRandom());
    const auto process = static_cast<uint32_t>(getpid());
    // Mixes the process number into the first four bytes, low byte first: process 0x1234 changes
    // byte 0 by 0x34 and byte 1 by 0x12. XOR keeps two equal random identifiers apart whenever the
    // process numbers differ.
    for (size_t index = 0; index < sizeof(process); ++index)
        id.bytes[index] ^= static_cast<uint8_t>(process >> (8 * index));
    return id;
}

} // namespace

/// A connection to the room's relay. Frames are read on a thread of its own and wait in an inbox for the main
/// thread; sending is the main thread's.
class RoomConnection {
public:
    /// Throws IoError when the relay cannot be reached.
    RoomConnection(const std::string& host, uint16_t port)
    {
        in_addr loopback{};
        if (host != "localhost"
            && (inet_pton(AF_INET, host.c_str(), &loopback) != 1 || loopback.s_addr != htonl(INADDR_LOOPBACK)))
            throw IoError("The shared AR room is reached on loopback only, not at {}", host);
        m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (m_socket < 0 || connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
            // errno is saved first because close may overwrite it. The socket is closed here
            // because a constructor that throws gets no destructor call.
            const int error = errno;
            if (m_socket >= 0)
                close(m_socket);
            throw IoError("Cannot reach the shared AR room at {}:{}: {}", host, port, std::strerror(error));
        }
        // Small frames such as poses go out at once instead of being held back to be merged with
        // later ones.
        const int on = 1;
        setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
        // Started last, when the socket is connected and the members that Read uses are ready.
        m_thread = std::thread(&RoomConnection::Read, this);
    }

    ~RoomConnection()
    {
        // The shutdown wakes a recv that is blocking, which lets Read finish and the join return.
        // The descriptor is closed only after that, so that its number cannot be reused while the
        // thread still reads from it.
        shutdown(m_socket, SHUT_RDWR);
        m_thread.join();
        close(m_socket);
    }

    // The running thread holds this object's address and the socket has one owner, so a connection
    // cannot be copied.
    RoomConnection(const RoomConnection&) = delete;
    RoomConnection& operator=(const RoomConnection&) = delete;

    // Encodes into a buffer kept between calls, then loops because send may take only part: if 60
    // of 100 bytes go, the next call starts at byte 60. MSG_NOSIGNAL makes a closed relay an error
    // result rather than a signal that would end the process.
    void Send(const WireFrame& frame)
    {
        Bytes& bytes = m_sending;
        RoomWire::Encode(frame, bytes);
        size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t count = send(m_socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                return; // The reading thread sees the end.
            sent += static_cast<size_t>(count);
        }
    }

    /// What arrived, and whether the relay has gone.
    std::pair<std::vector<WireFrame>, bool> Take()
    {
        // The exchange leaves the inbox empty, so each frame is handed out once. Frames and end
        // flag are read under one lock: when the flag is true, the frames returned are the last
        // ones.
        const std::lock_guard lock(m_lock);
        return {std::exchange(m_inbox, {}), m_hasEnded};
    }

private:
    void Read()
    {
        Bytes buffer;
        std::vector<WireFrame> frames;
        uint8_t chunk[READ_BYTES];
        for (;;) {
            const ssize_t count = recv(m_socket, chunk, sizeof(chunk), 0);
            if (count < 0 && errno == EINTR)
                continue;
            // A count of zero is the relay closing the connection, a negative one a failure; both
            // end the thread, as does a stream that TakeFrames rejects.
            bool isSound = count > 0;
            if (isSound) {
                buffer.insert(buffer.end(), chunk, chunk + count);
                isSound = RoomWire::TakeFrames(buffer, frames);
            }
            // The relay's clock against this phone's, taken as it arrives rather than when the main thread reads it.
            for (WireFrame& frame : frames) {
                if (frame.kind == Kind::Connected)
                    frame.clock -= LocalMilliseconds();
            }
            // Taken only after the blocking recv and the decoding, so the main thread never waits
            // in Take for the network. The end is flagged under the same lock, after the last
            // frames are in.
            const std::lock_guard lock(m_lock);
            std::ranges::move(frames, std::back_inserter(m_inbox));
            frames.clear();
            if (!isSound) {
                m_hasEnded = true;
                return;
            }
        }
    }

    int m_socket = -1;
    Bytes m_sending; ///< The last frame sent, whose room the next one takes.
    // Guards m_inbox and m_hasEnded, which the reading thread fills and the main thread takes.
    std::mutex m_lock;
    std::vector<WireFrame> m_inbox;
    bool m_hasEnded = false;
    std::thread m_thread;
};

SimulatedMultipeerNetworking::SimulatedMultipeerNetworking(std::shared_ptr<SimulatedRoom> room,
                                                           ServerConfiguration configuration, Guid stageIdentifier)
    : m_room(std::move(room))
    , m_configuration(std::move(configuration))
    , m_stageIdentifier(stageIdentifier)
    , m_peerIdentifier(NewPeerIdentifier())
{
    Frame::On(FramePhase::Input) += {this, &SimulatedMultipeerNetworking::OnInput};
    // The room's screens are seen before any session is joined; a relay out of reach is reported by Join.
    Open();
}

// Unlike Dispose, this sends no Leave frame and raises no events; it leaves the input step and
// then ends the connection with its thread.
SimulatedMultipeerNetworking::~SimulatedMultipeerNetworking()
{
    Frame::On(FramePhase::Input) -= {this, &SimulatedMultipeerNetworking::OnInput};
    m_connection.reset();
}

// An empty result means that a connection exists, whether old or just made, so callers treat a
// filled one as failure. Calling it again while connected does nothing.
std::optional<std::string> SimulatedMultipeerNetworking::Open()
{
    if (m_connection)
        return std::nullopt;
    const std::optional<std::string> port = HostSettings::Find(PORT_SETTING);
    int number = 0;
    // The number must fit a 16-bit port, so 0, negative values and 65536 are turned down before
    // the cast below could wrap them.
    if (!port || std::from_chars(port->data(), port->data() + port->size(), number).ec != std::errc() || number <= 0
        || number > UINT16_MAX)
        return fmt::format("The shared AR room has no port: the host setting {} is not set", PORT_SETTING);
    // When the constructor throws, m_connection stays null, so the next call tries afresh.
    try {
        m_connection =
            std::make_unique<RoomConnection>(HostOf(m_configuration.Endpoint), static_cast<uint16_t>(number));
    } catch (const IoError& error) {
        return error.what();
    }
    return std::nullopt;
}

int64_t SimulatedMultipeerNetworking::CurrentCorrectedTime() const
{
    // With the relay at 5000 when this phone's clock read 1200, the offset is 3800, and a local
    // reading of 1300 gives 5100.
    return LocalMilliseconds() + m_clockOffset;
}

void SimulatedMultipeerNetworking::ThrowIfDisposed() const
{
    if (m_isDisposed)
        throw InvalidOperationError("Multipeer networking was destroyed!");
}

// Only sends the request; the outcome comes later as a Connected frame or a refusing
// SessionResult. Apart from the throw after disposal, failures are logged and not reported to the
// caller.
void SimulatedMultipeerNetworking::Join(ByteView metadata)
{
    ThrowIfDisposed();
    if (m_isJoining || IsConnected()) {
        LogError("This phone has joined a session of the shared AR room already");
        return;
    }
    if (const std::optional<std::string> failure = Open()) {
        LogError("{}", *failure);
        return;
    }
    // Bars a second Join until the relay has answered, the phone leaves or the relay is lost.
    m_isJoining = true;
    m_connection->Send({.kind = Kind::Join, .peer = m_peerIdentifier, .session = std::string(AsText(metadata))});
}

// Also withdraws a join that is still pending. The local state is dropped at once, without waiting
// for the relay, while the connection stays open for screens and for a later Join.
void SimulatedMultipeerNetworking::Leave()
{
    if (!m_connection || (!m_isJoining && !IsConnected()))
        return;
    m_connection->Send({.kind = Kind::Leave});
    Forget();
}

void SimulatedMultipeerNetworking::Forget()
{
    // Read before m_self is cleared, since that pointer is what IsConnected tests. Disconnected is
    // raised last, so its listeners find the session already gone, and a join that never completed
    // raises nothing.
    const bool wasConnected = IsConnected();
    m_isJoining = false;
    m_self = nullptr;
    m_host = nullptr;
    m_others.clear();
    if (wasConnected)
        Disconnected.RaiseGuarded();
}

void SimulatedMultipeerNetworking::SendDataToPeers(uint32_t tag, ByteView data, const PeerList& peers,
                                                   TransportType transport, bool sendToSelf)
{
    ThrowIfDisposed();
    if (!IsConnected() || data.empty())
        return;
    // The transport decides which size limit applies. A message over it is logged and dropped
    // whole, never split.
    const bool isReliable = IsReliable(transport);
    const int64_t limit = isReliable ? NetworkMessageSizeLimits::MaxReliableMessageSize
                                     : NetworkMessageSizeLimits::MaxUnreliableMessageSize;
    if (static_cast<int64_t>(data.size()) > limit) {
        if (isReliable)
            LogError("Attempting to send a reliable message of {0} bytes, over the limit of {1} bytes", data.size(),
                     limit);
        else
            LogError("Attempting to send an unreliable message of {0} bytes, over the limit of {1} bytes", data.size(),
                     limit);
        return;
    }
    WireFrame frame{.kind = Kind::Data, .tag = tag, .transport = static_cast<uint8_t>(transport)};
    for (const PeerPtr& peer : peers) {
        if (peer)
            frame.peers.push_back(peer->Identifier());
    }
    frame.payload.assign(data.begin(), data.end());
    m_connection->Send(frame);
    // This phone's own copy does not pass through the relay: the event is raised inside this call,
    // not at the input step. The payload can be moved out because Send has already encoded it.
    if (sendToSelf)
        PeerDataReceived.RaiseGuarded(
            {m_self, tag, transport, std::make_shared<const Bytes>(std::move(frame.payload))});
}

// Unlike SendDataToPeers, this passes empty data on and applies no size limit.
void SimulatedMultipeerNetworking::SendDataToArm(uint32_t tag, ByteView data)
{
    ThrowIfDisposed();
    if (!IsConnected())
        return;
    m_connection->Send({.kind = Kind::Arm, .tag = tag, .payload = Bytes(data.begin(), data.end())});
}

void SimulatedMultipeerNetworking::Dispose()
{
    if (m_isDisposed)
        return;
    // Leaving comes first, while the connection can still carry the Leave frame; listeners
    // therefore get Disconnected before Deinitialized.
    Leave();
    m_connection.reset();
    m_isDisposed = true;
    Deinitialized.RaiseGuarded(this);
}

void SimulatedMultipeerNetworking::SendToSession(const WireFrame& frame)
{
    if (IsConnected())
        m_connection->Send(frame);
}

void SimulatedMultipeerNetworking::HoldUpScreen(const RoomWire::ScreenPicture& screen)
{
    // Open gives a reason only on failure, so a relay out of reach makes this a silent no-op. No
    // session is needed, only the connection.
    if (m_isDisposed || Open())
        return;
    m_connection->Send({.kind = Kind::Screen, .peer = m_peerIdentifier, .payload = RoomWire::EncodeScreen(screen)});
}

void SimulatedMultipeerNetworking::OnInput()
{
    if (!m_connection)
        return;
    // Takes the whole batch at once, so frames that arrive while listeners run wait for the next
    // input step.
    auto [frames, hasEnded] = m_connection->Take();
    for (WireFrame& frame : frames) {
        Deliver(std::move(frame));
        if (!m_connection)
            return; // A listener left the session.
    }
    // Handled after the frames that came before the end. The dead connection is dropped before
    // Forget raises Disconnected, so a listener that joins again from there gets a new connection
    // rather than this one.
    if (hasEnded) {
        LogWarning("Lost the shared AR room");
        m_connection.reset();
        Forget();
    }
}

void SimulatedMultipeerNetworking::Deliver(WireFrame frame)
{
    // Gives the object already listed for an identifier, so listeners keep seeing the same peer;
    // an identifier not in the list gets a new object that is not stored.
    const auto peerOf = [&](const Guid& id) -> PeerPtr {
        for (const PeerPtr& peer : m_others) {
            if (peer->Identifier() == id)
                return peer;
        }
        return std::make_shared<SimulatedPeer>(id);
    };
    switch (frame.kind) {
    case Kind::Connected:
        if (IsConnected())
            return;
        m_self = std::make_shared<SimulatedPeer>(frame.peer);
        // When this phone hosts, host and self are one object, which the pointer comparison in
        // SimulatedARNetworking's PeerAdded listener relies on.
        m_host = frame.host == frame.peer ? m_self : std::make_shared<SimulatedPeer>(frame.host);
        m_isJoining = false;
        m_clockOffset = frame.clock;
        Connected.RaiseGuarded({m_self, m_host});
        return;
    case Kind::SessionResult:
        // Tag 0 is success. Any other value ends the pending join, so that Join can be called
        // again; the event is raised in both cases.
        if (frame.tag != 0) {
            m_isJoining = false;
            LogError("The shared AR room refused to join the session");
        }
        SessionResultReceivedFromArm.RaiseGuarded({frame.tag, nullptr});
        return;
    case Kind::PeerAdded: {
        if (std::ranges::any_of(m_others, [&](const PeerPtr& peer) { return peer->Identifier() == frame.peer; }))
            return;
        // The host's object was made on Connected, before it was in m_others, so it is reused here
        // and Host() and OtherPeers() share it.
        const PeerPtr peer = m_host && m_host->Identifier() == frame.peer ? m_host : peerOf(frame.peer);
        m_others.push_back(peer);
        PeerAdded.RaiseGuarded({peer});
        return;
    }
    case Kind::PeerRemoved: {
        // Looked up before the erase, so that listeners receive the object they know although the
        // list no longer holds it.
        const PeerPtr peer = peerOf(frame.peer);
        std::erase_if(m_others, [&](const PeerPtr& other) { return other->Identifier() == frame.peer; });
        PeerRemoved.RaiseGuarded({peer});
        return;
    }
    case Kind::Data:
        PeerDataReceived.RaiseGuarded({peerOf(frame.peer), frame.tag, static_cast<TransportType>(frame.transport),
                                       std::make_shared<const Bytes>(std::move(frame.payload))});
        return;
    case Kind::Screen:
        ShowScreen(frame.peer, frame);
        return;
    case Kind::Pose:
    case Kind::State:
    case Kind::Marker:
        SessionFrameReceived.RaiseGuarded(frame);
        return;
    default:
        return; // What only phones send never comes back.
    }
}

// Keeps at most one screen per owner: an empty payload takes it down, a readable picture replaces
// it or adds the first, and an unreadable one leaves the earlier screen standing.
void SimulatedMultipeerNetworking::ShowScreen(const Guid& owner, const WireFrame& frame)
{
    std::vector<RoomScreen>& screens = m_room->Screens();
    if (frame.payload.empty()) {
        std::erase_if(screens, [&](const RoomScreen& screen) { return screen.owner == owner; });
        return;
    }
    std::optional<RoomWire::ScreenPicture> picture = RoomWire::DecodeScreen(frame.payload);
    if (!picture) {
        LogWarning("A phone of the shared AR room held up a screen that cannot be read");
        return;
    }
    RoomScreen screen{picture->pose,
                      picture->size,
                      picture->width,
                      picture->height,
                      std::make_shared<const Bytes>(std::move(picture->luminance)),
                      owner};
    const auto found = std::ranges::find(screens, owner, &RoomScreen::owner);
    if (found != screens.end())
        *found = std::move(screen);
    else
        screens.push_back(std::move(screen));
}

SimulatedARNetworking::SimulatedARNetworking(Ref<IARSession> session,
                                             std::shared_ptr<SimulatedMultipeerNetworking> networking)
    : m_session(session)
    , m_networking(std::move(networking))
{
    m_session->FrameUpdated += {this, &SimulatedARNetworking::OnFrame};
    m_networking->Connected += {this, &SimulatedARNetworking::OnConnected};
    m_networking->SessionFrameReceived += {this, &SimulatedARNetworking::OnSessionFrame};
    m_networking->PeerAdded += {this, [this](const PeerAddedArgs&) {
                                    // A phone that comes later learns where things stand.
                                    SetState(m_state);
                                    // Only the host repeats the points. They are passed as a copy
                                    // because the callee assigns its argument into m_markerPoints,
                                    // and a span over that same vector would be overwritten while
                                    // being read.
                                    if (!m_markerPoints.empty() && m_networking->Host() == m_networking->Self())
                                        InitializeForMarkerScanning(std::vector(m_markerPoints));
                                }};
}

SimulatedARNetworking::~SimulatedARNetworking()
{
    StopScan();
}

void SimulatedARNetworking::Dispose()
{
    if (m_isDisposed)
        return;
    // Set first, so that a Dispose called from a listener returns at once. The networking and the
    // session are only unsubscribed from, not disposed.
    m_isDisposed = true;
    StopScan();
    if (m_session)
        m_session->FrameUpdated -= {this, &SimulatedARNetworking::OnFrame};
    m_networking->Connected.RemoveAllOf(*this);
    m_networking->SessionFrameReceived.RemoveAllOf(*this);
    m_networking->PeerAdded.RemoveAllOf(*this);
    Deinitialized.RaiseGuarded(this);
}

// Remembers the points and the camera's pose at this moment, then sends both: the matrix first,
// then x, y and z of each point, so four points make twelve floats. While not connected nothing is
// sent, and OnConnected calls this again once the phone hosts.
void SimulatedARNetworking::InitializeForMarkerScanning(std::span<const Vector3> points)
{
    m_markerPoints.assign(points.begin(), points.end());
    const std::shared_ptr<IARFrame> frame = m_session ? m_session->CurrentFrame() : nullptr;
    m_hostPose = frame ? frame->Camera()->Transform() : Matrix4();
    std::vector<float> values;
    for (const Vector3& point : m_markerPoints)
        values.insert(values.end(), {point.x, point.y, point.z});
    Bytes payload = RoomWire::EncodeMatrix(m_hostPose);
    const Bytes floats = RoomWire::EncodeFloats(values);
    payload.insert(payload.end(), floats.begin(), floats.end());
    m_networking->SendToSession({.kind = Kind::Marker, .payload = std::move(payload)});
}

void SimulatedARNetworking::ScanForMarker(MarkerScanOption options, Callback<void(const MarkerMetadata&)> gotResult,
                                          Ref<IMarkerScanner> scanner, Ref<IMarkerMetadataDeserializer> deserializer)
{
    // One scan at a time: a call during a scan, or without a scanner, is ignored without a
    // message.
    if (m_scanner || !scanner)
        return;
    if (HasAny(options, MarkerScanOption::ScanToJoin) && m_networking->IsConnected()) {
        LogError("This peer has already joined a networking session, and so cannot join a session using a marker.");
        return;
    }
    if (m_networking->IsConnected() && SamePeer(m_networking->Self(), m_networking->Host())) {
        LogError("The peer calling this method cannot be the host in an existingnetworking session.");
        return;
    }
    m_scanner = scanner;
    m_scanOptions = options;
    m_gotResult = std::move(gotResult);
    m_deserializer = deserializer;
    m_scanner->GotResult += {this, &SimulatedARNetworking::OnScanned};
    // False for a phone that has yet to join. With both ScanToJoin and ScanToSync, the first
    // result joins the session, and OnConnected then switches to syncing and scans again with the
    // same scanner.
    m_isSyncing = m_networking->IsConnected() && HasAny(options, MarkerScanOption::ScanToSync);
    if (m_isSyncing)
        SetState(PeerState::Localizing);
    // Last, so that a result finds the options, the callback and the listener already in place.
    m_scanner->Scan();
}

// Can be called with no scan under way. Clearing m_scanner is what allows the next ScanForMarker
// and makes OnScanned ignore late results.
void SimulatedARNetworking::StopScan()
{
    if (m_scanner)
        m_scanner->GotResult -= {this, &SimulatedARNetworking::OnScanned};
    m_scanner = nullptr;
    m_gotResult = {};
    m_isSyncing = false;
}

void SimulatedARNetworking::OnScanned(const ParserResult& result)
{
    if (!m_scanner)
        return;
    // A phone that is connected but not syncing matches neither branch, so its result is dropped.
    if (m_isSyncing)
        SyncFrom(result);
    else if (!m_networking->IsConnected() && HasAny(m_scanOptions, MarkerScanOption::ScanToJoin))
        JoinFrom(result);
}

void SimulatedARNetworking::JoinFrom(const ParserResult& result)
{
    m_scanner->Stop();
    MarkerMetadata metadata;
    // A code that fails to deserialize is taken for one that is no marker, and scanning resumes.
    try {
        metadata = m_deserializer ? m_deserializer->Deserialize(result.Data)
                                  : BasicMetadataSerializer().Deserialize(result.Data);
    } catch (const Error& error) {
        LogInfo("The code holds no marker: {}", error.what());
        m_scanner->Scan();
        return;
    }
    m_networking->Join(AsBytes(metadata.SessionIdentifier));
    // Called through a copy, because the callback may dispose this object, and StopScan would then
    // clear m_gotResult while it runs.
    const Callback<void(const MarkerMetadata&)> gotResult = m_gotResult;
    if (gotResult)
        gotResult(metadata);
}

void SimulatedARNetworking::OnConnected(const ConnectedArgs& args)
{
    // The host's world is the reference, so it has nothing to localise and is stable at once.
    SetState(args.IsHost() ? PeerState::Stable : PeerState::WaitingForLocalizationData);
    if (args.IsHost() && !m_markerPoints.empty())
        InitializeForMarkerScanning(std::vector(m_markerPoints));
    if (!args.IsHost() && m_scanner && HasAny(m_scanOptions, MarkerScanOption::ScanToSync)) {
        m_isSyncing = true;
        SetState(PeerState::Localizing);
        m_scanner->Scan();
    }
}

void SimulatedARNetworking::SyncFrom(const ParserResult& result)
{
    // The scanner's thread ends with each result; a scan that must go on is started again.
    const auto scanAgain = [this] {
        m_scanner->Stop();
        m_scanner->Scan();
    };
    // Syncing needs the host's pose and points, which come in a Marker frame, as well as four
    // detected corners and a camera. Until all are there, each result just leads to another scan.
    if (!m_hasHostPose || m_markerPoints.size() < 4 || result.DetectedPoints.size() < 4 || !result.ARCamera) {
        scanAgain();
        return;
    }
    // The marker's centre as this phone's camera sees it: its direction from the points' middle, its distance from
    // how large the host's points look against how far apart they are on the host's screen.
    const Vector2Int image = result.ARCamera->CPUImageResolution();
    // The pinhole focal length in pixels: half the image height over the tangent of half the field
    // of view. For example, 240 rows at 60 degrees would give 120 / 0.577, about 208.
    const float focal =
        static_cast<float>(image.y) / 2 / std::tan(SimulatedRoom::CAMERA_FIELD_OF_VIEW * 0.5f * 3.14159265f / 180);
    const float flip = static_cast<float>(std::min(image.x, image.y));
    Vector2 middle;
    Vector3 realMiddle;
    for (size_t index = 0; index < 4; ++index) {
        middle = middle + Vector2{result.DetectedPoints[index].x, flip - result.DetectedPoints[index].y} * 0.25f;
        realMiddle = realMiddle + m_markerPoints[index] * 0.25f;
    }
    // Sums the distances of the four points from their middle, in pixels and in the host's units.
    // The sums do not depend on the order of the points or on a turn within the marker's plane.
    float spread = 0;
    float realSpread = 0;
    for (size_t index = 0; index < 4; ++index) {
        spread += (Vector2{result.DetectedPoints[index].x, flip - result.DetectedPoints[index].y} - middle).Length();
        realSpread += (m_markerPoints[index] - realMiddle).Length();
    }
    // A zero spread would divide by zero below, and a zero real spread would put the marker at the
    // camera itself.
    if (spread <= 0 || realSpread <= 0) {
        scanAgain();
        return;
    }
    // Similar triangles: with a focal length of 208, a real spread of 0.2 m seen as 40 pixels is
    // 208 * 0.2 / 40 = 1.04 m away.
    const float distance = focal * realSpread / spread;
    // Turns the pixel offset from the image centre into metres at that distance: 20 pixels to the
    // right at 1.04 m is 20 / 208 * 1.04 = 0.1 m. The y term is reversed, so a smaller middle.y
    // lies higher.
    const Vector3 local{(middle.x - static_cast<float>(image.x) / 2) / focal * distance,
                        (static_cast<float>(image.y) / 2 - middle.y) / focal * distance, distance};
    const Vector3 seen = result.ARCamera->Transform().MultiplyPoint(local);
    // A shift without rotation, which takes the marker to be at the host phone's position and the
    // axes of both worlds to be parallel. With the host at (1, 0, 0) and the marker seen at (3, 0,
    // 2), the shift is (2, 0, 2).
    m_alignment = Matrix4::Translate(seen - m_hostPose.Position());
    LogInfo("Synced with the host's marker, {:.3f} m away", distance);
    StopScan();
    // Starts the count in OnFrame; -1 means that no count is running.
    m_framesStabilising = 0;
    SetState(PeerState::Stabilizing);
}

// The state is kept even while not connected, but it is sent and raised only in a session.
void SimulatedARNetworking::SetState(PeerState state)
{
    m_state = state;
    if (!m_networking->IsConnected())
        return;
    m_networking->SendToSession({.kind = Kind::State, .tag = static_cast<uint32_t>(state)});
    PeerStateReceived.RaiseGuarded(m_networking->Self(), state);
}

void SimulatedARNetworking::OnFrame(const std::shared_ptr<IARFrame>& frame)
{
    if (!m_networking->IsConnected() || !frame)
        return;
    // Counting from 0, the fifteenth camera frame makes the phone stable; the counter goes back to
    // -1 so that this happens once per sync.
    if (m_framesStabilising >= 0 && ++m_framesStabilising >= FRAMES_TO_STABLE) {
        m_framesStabilising = -1;
        SetState(PeerState::Stable);
    }
    const double now = Time::PreciseUnscaledNow();
    // A negative m_lastPoseAt lets the first pose go at once. Poses leave only on camera frames,
    // so at 30 a second the default of 250 ms is reached on the eighth frame, after about 267 ms.
    if (m_lastPoseAt >= 0 && (now - m_lastPoseAt) * 1000 < static_cast<double>(m_poseLatency))
        return;
    m_lastPoseAt = now;
    RoomWire::EncodeMatrix(frame->Camera()->Transform(), m_pose.payload);
    m_networking->SendToSession(m_pose);
}

void SimulatedARNetworking::OnSessionFrame(const WireFrame& frame)
{
    PeerPtr peer;
    for (const PeerPtr& other : m_networking->OtherPeers()) {
        if (other->Identifier() == frame.peer)
            peer = other;
    }
    if (!peer)
        return; // Not of this session any more.
    if (frame.kind == Kind::Pose) {
        if (const std::optional<Matrix4> pose = RoomWire::DecodeMatrix(frame.payload))
            PeerPoseReceived.RaiseGuarded(peer, m_alignment * *pose);
    } else if (frame.kind == Kind::State) {
        // The number comes off the wire, so it is checked against the range before it becomes a
        // PeerState; larger values are dropped.
        if (frame.tag <= static_cast<uint32_t>(PeerState::Failed))
            PeerStateReceived.RaiseGuarded(peer, static_cast<PeerState>(frame.tag));
    } else if (frame.kind == Kind::Marker && frame.payload.size() >= MATRIX_BYTES) {
        // The size test above guarantees the 64 bytes taken here; what follows them is the list of
        // coordinates.
        const std::optional<Matrix4> pose = RoomWire::DecodeMatrix(ByteView(frame.payload).first(MATRIX_BYTES));
        const std::optional<std::vector<float>> values =
            RoomWire::DecodeFloats(ByteView(frame.payload).subspan(MATRIX_BYTES));
        // Checked before any member changes, so a malformed frame leaves the earlier pose and
        // points intact.
        if (!pose || !values || values->size() % 3 != 0)
            return;
        m_hostPose = *pose;
        // Opens the first gate in SyncFrom: before this frame a scanned marker has no host
        // position to be compared with.
        m_hasHostPose = true;
        m_markerPoints.clear();
        // Rebuilds one point from every three floats: twelve values give four points, starting at
        // 0, 3, 6 and 9.
        for (size_t index = 0; index + 2 < values->size(); index += 3)
            m_markerPoints.push_back({(*values)[index], (*values)[index + 1], (*values)[index + 2]});
    }
}

} // namespace Sandbox
