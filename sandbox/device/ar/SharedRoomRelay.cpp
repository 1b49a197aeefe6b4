/*
 * Runs a loopback TCP server on one thread that links the phones of the simulated AR room. Run
 * waits in poll and hands new connections to Accept and incoming bytes to Receive, which cuts them
 * into frames for Handle. From there a frame changes a session, is passed on to other phones, or
 * is kept as the picture a phone holds up. Once the thread has started, the phone table, the hosts
 * and the reused buffers belong to it alone and need no lock. The destructor sets a flag and
 * writes to a pipe, as poll has no timeout.
 */
#include "sandbox/device/ar/SharedRoomRelay.h"

#include "ar/sdk/ARTypes.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace Sandbox {

namespace {

using WireFrame = RoomWire::Frame;
using RoomWire::Kind;

constexpr size_t READ_BYTES = 64 * 1024;
constexpr int BACKLOG = 16;

// Counts from the steady clock's own starting point, so a change of the wall clock doesn't shift
// it, and only differences between two values mean anything.
int64_t RelayMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool IsUnreliable(uint8_t transport)
{
    return !Veltrix::Ormek::IsReliable(static_cast<Veltrix::Ormek::TransportType>(transport));
}

} // namespace

SharedRoomRelay::SharedRoomRelay()
{
    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays zero, so bind lets the system pick a free one, and getsockname reads back
    // which it was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0
        || listen(m_listener, BACKLOG) != 0
        || getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0
        || pipe2(m_wake, O_CLOEXEC) != 0) {
        // Saved first, because close may overwrite errno before the message is built.
        const int error = errno;
        if (m_listener >= 0)
            close(m_listener);
        throw IoError("The shared AR room cannot listen on loopback: {}", std::strerror(error));
    }
    m_port = ntohs(address.sin_port);
    // Started last: Run uses the listener and the pipe at once.
    m_thread = std::thread(&SharedRoomRelay::Run, this);
}

SharedRoomRelay::~SharedRoomRelay()
{
    // Set before the write, so that the loop finds the flag when the pipe wakes it. The sockets
    // are closed only after the join, when Run no longer polls them.
    m_isStopping = true;
    const uint8_t wake = 1;
    [[maybe_unused]] const ssize_t written = write(m_wake[1], &wake, 1);
    m_thread.join();
    for (auto& [socket, phone] : m_phones)
        close(socket);
    close(m_listener);
    close(m_wake[0]);
    close(m_wake[1]);
}

void SharedRoomRelay::Run()
{
    while (!m_isStopping) {
        std::vector<pollfd>& watched = m_watched;
        // Entries 0 and 1 are fixed, and phones start at index 2. The list is rebuilt each round
        // because phones come and go in between.
        watched.assign({{m_listener, POLLIN, 0}, {m_wake[0], POLLIN, 0}});
        for (const auto& [socket, phone] : m_phones)
            watched.push_back({socket, POLLIN, 0});
        if (poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            LogError("The shared AR room stopped listening: {}", std::strerror(errno));
            return;
        }
        // One connection is taken per round. Others still queued make the next poll return at
        // once. A phone accepted here is not in watched yet and is first read in the next round.
        if (watched[0].revents & POLLIN)
            Accept();
        for (size_t index = 2; index < watched.size(); ++index) {
            if (watched[index].revents == 0)
                continue;
            const auto found = m_phones.find(watched[index].fd);
            if (found != m_phones.end() && !Receive(found->second)) {
                // The session and the screen are cleared while the phone is still in the map,
                // since both calls read its fields. Erasing comes last because it ends the life of
                // found.
                Leave(found->second);
                TakeDown(found->second);
                close(found->first);
                m_phones.erase(found);
            }
        }
    }
}

void SharedRoomRelay::Accept()
{
    const int socket = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (socket < 0)
        return;
    const int on = 1;
    // Sends small frames such as poses at once instead of gathering them into larger packets.
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    Phone& phone = m_phones[socket];
    phone.socket = socket;
    // A late phone gets the pictures already held up. Its own entry is in the map too, but has no
    // screen yet.
    for (const auto& [other, held] : m_phones) {
        if (held.screen)
            Send(phone, *held.screen);
    }
}

void SharedRoomRelay::HoldUp(Phone& phone, WireFrame& frame)
{
    // The identifier comes from the frame, not from phone.peer, because a phone may hold up a
    // screen before it has joined a session.
    if (frame.peer.IsEmpty())
        return;
    frame.peers.clear();
    for (const auto& [socket, other] : m_phones) {
        if (&other != &phone)
            Send(other, frame);
    }
    // Moved only after the loop, as sending needs the frame whole.
    phone.screen = std::move(frame);
}

void SharedRoomRelay::TakeDown(const Phone& phone)
{
    if (!phone.screen)
        return;
    for (const auto& [socket, other] : m_phones) {
        // A Screen frame that carries only the peer tells the others that its picture is gone.
        if (&other != &phone)
            Send(other, {.kind = Kind::Screen, .peer = phone.screen->peer});
    }
}

bool SharedRoomRelay::Receive(Phone& phone)
{
    uint8_t chunk[READ_BYTES];
    // Reads once per round, so a busy phone can't keep the others waiting. What arrives is
    // gathered in phone.received, since a read may end in the middle of a frame.
    const ssize_t count = recv(phone.socket, chunk, sizeof(chunk), MSG_DONTWAIT);
    if (count < 0)
        return errno == EAGAIN || errno == EINTR;
    if (count == 0)
        return false;
    phone.received.insert(phone.received.end(), chunk, chunk + count);
    size_t taken = 0;
    const bool isSound = RoomWire::TakeFrames(phone.received, m_received, taken);
    // Bounded by taken, not by the size of m_received, which is kept between calls. These frames
    // are handled even if isSound is false and the phone is then dropped.
    for (size_t index = 0; index < taken; ++index)
        Handle(phone, m_received[index]);
    if (!isSound)
        LogWarning("The shared AR room dropped a phone that sent a malformed frame");
    return isSound;
}

void SharedRoomRelay::Handle(Phone& phone, WireFrame& frame)
{
    switch (frame.kind) {
    case Kind::Join:
        Join(phone, frame);
        break;
    case Kind::Leave:
        Leave(phone);
        break;
    case Kind::Data:
    case Kind::Pose:
    case Kind::State:
    case Kind::Marker:
        PassOn(phone, frame);
        break;
    case Kind::Screen:
        HoldUp(phone, frame);
        break;
    case Kind::Arm:
        break; // The backend keeps nothing that the game reads back.
    default:
        break; // What only the relay sends is ignored from a phone.
    }
}

std::vector<SharedRoomRelay::Phone*> SharedRoomRelay::SessionOf(const std::string& session)
{
    std::vector<Phone*> phones;
    for (auto& [socket, phone] : m_phones) {
        if (!session.empty() && phone.session == session)
            phones.push_back(&phone);
    }
    return phones;
}

void SharedRoomRelay::Join(Phone& phone, const WireFrame& frame)
{
    // A phone is in one session at a time, and a session needs a name and the phone an identifier.
    if (!phone.session.empty() || frame.session.empty() || frame.peer.IsEmpty()) {
        Send(phone, {.kind = Kind::SessionResult, .tag = 1});
        return;
    }
    // Looked up before phone.session is set, so that the phone isn't among the others.
    const std::vector<Phone*> others = SessionOf(frame.session);
    phone.peer = frame.peer;
    phone.session = frame.session;
    // try_emplace leaves an existing entry alone: if A joins first and B second, both are told
    // that A is the host.
    const Guid host = m_hosts.try_emplace(frame.session, frame.peer).first->second;
    Send(phone, {.kind = Kind::Connected, .peer = phone.peer, .host = host, .clock = RelayMilliseconds()});
    Send(phone, {.kind = Kind::SessionResult, .tag = 0});
    for (Phone* other : others) {
        Send(*other, {.kind = Kind::PeerAdded, .peer = phone.peer});
        Send(phone, {.kind = Kind::PeerAdded, .peer = other->peer});
    }
}

void SharedRoomRelay::Leave(Phone& phone)
{
    if (phone.session.empty())
        return;
    // Emptied first, so that SessionOf no longer finds this phone and an empty result means it was
    // the last one.
    const std::string session = std::exchange(phone.session, {});
    const std::vector<Phone*> others = SessionOf(session);
    for (Phone* other : others)
        Send(*other, {.kind = Kind::PeerRemoved, .peer = phone.peer});
    if (others.empty())
        m_hosts.erase(session);
}

void SharedRoomRelay::PassOn(const Phone& from, WireFrame& frame)
{
    if (from.session.empty())
        return;
    std::vector<Guid>& targets = m_targets;
    // Swapping keeps both buffers for reuse. Clearing frame.peers afterwards keeps the target list
    // out of what receivers get.
    targets.swap(frame.peers);
    frame.peers.clear();
    // Receivers see the identifier the sender joined with, whatever the frame said.
    frame.peer = from.peer;
    // Data follows its transport, poses may be dropped, and states and markers wait.
    const bool mayDrop = frame.kind == Kind::Data ? IsUnreliable(frame.transport) : frame.kind == Kind::Pose;
    for (const auto& [socket, to] : m_phones) {
        if (&to == &from || to.session != from.session)
            continue;
        // Data goes only to the peers it names, so an empty list reaches nobody. The other kinds
        // go to the whole session.
        if (frame.kind == Kind::Data && std::ranges::find(targets, to.peer) == targets.end())
            continue;
        Send(to, frame, mayDrop);
    }
}

void SharedRoomRelay::Send(const Phone& to, const WireFrame& frame, bool mayDrop)
{
    Bytes& bytes = m_sending;
    RoomWire::Encode(frame, bytes);
    if (mayDrop) {
        // Whole or not at all: a part of a frame would break the stream.
        int waiting = 0;
        int capacity = 0;
        socklen_t length = sizeof(capacity);
        getsockopt(to.socket, SOL_SOCKET, SO_SNDBUF, &capacity, &length);
        // With a capacity of 200000 and 199000 bytes waiting, a frame of 1500 is dropped because
        // only 1000 are free. If the query fails, the frame is sent the waiting way.
        if (ioctl(to.socket, TIOCOUTQ, &waiting) == 0 && capacity - waiting < static_cast<int>(bytes.size()))
            return;
    }
    size_t sent = 0;
    while (sent < bytes.size()) {
        // The socket blocks, so a full connection holds up the relay's thread here. MSG_NOSIGNAL
        // turns a closed connection into an error instead of a signal that would end the process.
        const ssize_t count = send(to.socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return; // The phone has gone; its socket says so at the next poll.
        sent += static_cast<size_t>(count);
    }
}

} // namespace Sandbox
