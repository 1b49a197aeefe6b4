#pragma once

#include "sandbox/device/ar/RoomWire.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <poll.h>
#include <thread>

namespace Sandbox {

/// The AR backend of the simulated shared room: phones of every process on this machine connect to it over
/// loopback, join a session by its name (the first to join hosts it), and it passes their messages, poses, states
/// and marker points on to the session's other phones. What a phone holds up on its screen every phone of the room
/// sees, in a session or not, also those that come later. Reliable messages wait for a slow phone; unreliable
/// ones are dropped when its connection is full. One thread of its own, joined when it is destroyed.
class SharedRoomRelay {
public:
    /// Listens at once on a free loopback port.
    SharedRoomRelay();
    ~SharedRoomRelay();
    SharedRoomRelay(const SharedRoomRelay&) = delete;
    SharedRoomRelay& operator=(const SharedRoomRelay&) = delete;

    uint16_t Port() const { return m_port; }

private:
    struct Phone {
        int socket = -1;
        Bytes received;
        Guid peer;
        std::string session;                   ///< Empty until it joins.
        std::optional<RoomWire::Frame> screen; ///< What it holds up, which every phone of the room sees.
    };

    void Run();
    void Accept();
    /// False when the phone is to be dropped.
    bool Receive(Phone& phone);
    void Handle(Phone& phone, RoomWire::Frame& frame);
    void Join(Phone& phone, const RoomWire::Frame& frame);
    void Leave(Phone& phone);
    void PassOn(const Phone& from, RoomWire::Frame& frame);
    void HoldUp(Phone& phone, RoomWire::Frame& frame);
    void TakeDown(const Phone& phone);
    /// Unreliable frames are dropped rather than waited for.
    void Send(const Phone& to, const RoomWire::Frame& frame, bool mayDrop = false);
    std::vector<Phone*> SessionOf(const std::string& session);

    int m_listener = -1;
    int m_wake[2] = {-1, -1};
    uint16_t m_port = 0;
    std::map<int, Phone> m_phones;       ///< By socket; the relay's thread only.
    std::map<std::string, Guid> m_hosts; ///< Of each session that has phones.
    std::atomic<bool> m_isStopping = false;
    // What the relay's thread keeps from one message to the next, so that passing a pose on allocates nothing.
    std::vector<pollfd> m_watched;
    std::vector<RoomWire::Frame> m_received;
    std::vector<Guid> m_targets;
    Bytes m_sending;
    std::thread m_thread;
};

} // namespace Sandbox
