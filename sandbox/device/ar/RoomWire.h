#pragma once

#include "engine/base/Bytes.h"
#include "engine/base/Guid.h"
#include "engine/math/Matrix.h"

#include <optional>
#include <string>
#include <vector>

// What the phones of the simulated shared room and its relay say to each other over loopback. Every frame is its
// length (4 bytes, little-endian) and then one record of the same layout, whatever its kind.

namespace Sandbox::RoomWire {

enum class Kind : uint8_t {
    // Phone to relay.
    Join = 1, ///< `session` to join, `peer` the phone's identifier.
    Leave = 2,
    Data = 3, ///< To `peers`, with `tag`, `transport` and `payload`.
    Arm = 4,  ///< For the backend: `tag` and `payload`.
    // Phone to the other phones of its session, through the relay, which sets `peer` to the sender.
    Pose = 5,   ///< `payload`: the camera's pose, 16 floats.
    State = 6,  ///< `tag`: the localisation state.
    Marker = 7, ///< `payload`: the host's marker points in metres, 3 floats each.
    /// `peer` holds up `payload`, what its screen shows and where (ScreenPicture), to every phone of the room; no
    /// payload takes it down.
    Screen = 8,
    // Relay to phone.
    Connected = 9, ///< `peer` is this phone, `host` the session's host, `clock` the relay's milliseconds.
    PeerAdded = 10,
    PeerRemoved = 11,
    SessionResult = 12, ///< `tag`: the outcome of a join.
};

struct Frame {
    Kind kind = Kind::Data;
    Guid peer;
    Guid host;
    uint32_t tag = 0;
    uint8_t transport = 0;
    int64_t clock = 0;
    std::vector<Guid> peers;
    std::string session;
    Bytes payload;
};

/// The longest record either side accepts: a reliable message with room for its header.
constexpr uint32_t MAX_RECORD_BYTES = 10'485'760 + 4096;

/// The frame with its length in front.
Bytes Encode(const Frame& frame);
/// The same into `bytes`, which keep their room.
void Encode(const Frame& frame, Bytes& bytes);
/// One record, without its length. Nothing for bytes that hold no whole, well-formed record.
std::optional<Frame> Decode(ByteView record);

/// Takes the whole frames from the front of `buffer`. False when a frame is malformed or longer than allowed: the
/// connection cannot be trusted any more.
bool TakeFrames(Bytes& buffer, std::vector<Frame>& into);
/// The same into the frames kept from the last call, from the first on, in their room; `taken` says how many hold
/// what was taken, and the rest are left as they were.
bool TakeFrames(Bytes& buffer, std::vector<Frame>& kept, size_t& taken);

/// A phone's screen held up in the room: its pose (the phone's camera pose), its size in metres, its luminance.
struct ScreenPicture {
    Matrix4 pose;
    Vector2 size;
    int width = 0;
    int height = 0;
    Bytes luminance; ///< Rows from the top.
};

Bytes EncodeFloats(std::span<const float> values);
/// Nothing unless the bytes hold exactly `count` floats (or any whole number of them, for count 0).
std::optional<std::vector<float>> DecodeFloats(ByteView bytes, size_t count = 0);
Bytes EncodeMatrix(const Matrix4& matrix);
/// The same into `bytes`, which keep their room.
void EncodeMatrix(const Matrix4& matrix, Bytes& bytes);
std::optional<Matrix4> DecodeMatrix(ByteView bytes);
Bytes EncodeScreen(const ScreenPicture& screen);
std::optional<ScreenPicture> DecodeScreen(ByteView bytes);

} // namespace Sandbox::RoomWire
