/*
 * Checks the byte format in which simulated phones exchange frames, screens and matrices. Encode
 * puts a length before each record; TakeFrames removes whole records from the front of a stream
 * and leaves an unfinished one for the next call, while Decode accepts a record only if it is
 * exactly one frame. One form of TakeFrames appends to a vector, the other reuses the frames in it
 * and reports how many are valid. Bad input is answered with false or an empty optional, not with
 * an exception.
 */
#include "sandbox/device/ar/RoomWire.h"

#include <gtest/gtest.h>

namespace Sandbox::RoomWire {
namespace {

TEST(RoomWireTest, FramesSurviveTheWireAndBrokenOnesAreRefused)
{
    Frame frame{
        .kind = Kind::Data, .tag = 100000, .transport = 2, .clock = -5, .session = "03E7", .payload = ToBytes("spawn")};
    frame.peer.bytes[0] = 1;
    frame.peers = {frame.peer, Guid{}};
    Bytes stream = Encode(frame);
    const Bytes second = Encode({.kind = Kind::Leave});
    // Holds back the last byte of the second frame, as a socket may deliver it. TakeFrames must
    // still succeed, and the frame appears once the byte is added.
    stream.insert(stream.end(), second.begin(), second.end() - 1);

    std::vector<Frame> frames;
    ASSERT_TRUE(TakeFrames(stream, frames));
    ASSERT_EQ(frames.size(), 1u) << "the second frame waits for its last byte";
    EXPECT_EQ(frames[0].peers, frame.peers);
    EXPECT_EQ(frames[0].session, "03E7");
    EXPECT_EQ(frames[0].payload, frame.payload);
    EXPECT_EQ(frames[0].clock, -5);
    stream.push_back(second.back());
    ASSERT_TRUE(TakeFrames(stream, frames));
    // This form appends, so the first frame keeps index 0 and the new one comes after it.
    EXPECT_EQ(frames.at(1).kind, Kind::Leave);
    EXPECT_TRUE(stream.empty());

    const Bytes whole = Encode(frame);
    // Skips the four length bytes, as Decode takes the bare record. This is a view into whole,
    // which must stay alive while the cases are copied from it.
    const ByteView record = ByteView(whole).subspan(4);
    struct Case {
        const char* what;
        Bytes bytes;
    };
    Bytes unknownKind(record.begin(), record.end());
    // The kind is the first byte of a record.
    unknownKind[0] = 99;
    Bytes trailing(record.begin(), record.end());
    trailing.push_back(0);
    const Case cases[] = {
        {"empty", {}},
        {"cut short", Bytes(record.begin(), record.end() - 1)},
        {"an unknown kind", unknownKind},
        {"bytes after the payload", trailing},
    };
    for (const Case& broken : cases)
        EXPECT_FALSE(Decode(broken.bytes)) << broken.what;
    // An impossible length is refused at once. Treated as an unfinished frame, it would leave the
    // stream waiting for bytes that never come.
    Bytes tooLong{0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_FALSE(TakeFrames(tooLong, frames));
}

TEST(RoomWireTest, KeptFramesTakeOnlyWhatTheNextFramesSay)
{
    Frame full{.kind = Kind::Data, .tag = 7, .peers = {Guid{}, Guid{}}, .session = "room", .payload = ToBytes("spawn")};
    full.peer.bytes[0] = 3;
    Bytes stream = Encode(full);
    const Bytes leave = Encode({.kind = Kind::Leave});
    stream.insert(stream.end(), leave.begin(), leave.end());

    std::vector<Frame> kept;
    // Tells how many entries of kept are valid after a call; entries past it may be left from an
    // earlier one and must not be read.
    size_t taken = 0;
    ASSERT_TRUE(TakeFrames(stream, kept, taken));
    ASSERT_EQ(taken, 2u);
    EXPECT_EQ(kept[0].payload, full.payload);
    EXPECT_EQ(kept[1].kind, Kind::Leave);

    // Fewer frames, with less in them, into the same room: nothing of the last ones stays.
    stream = Encode({.kind = Kind::Pose, .payload = ToBytes("p")});
    ASSERT_TRUE(TakeFrames(stream, kept, taken));
    ASSERT_EQ(taken, 1u);
    EXPECT_EQ(kept[0].kind, Kind::Pose);
    // These fields were not set in the new frame, while the reused one held a peer, tag 7, two
    // peers and "room". Each must be cleared and not merely overwritten when present.
    EXPECT_TRUE(kept[0].peer.IsEmpty());
    EXPECT_EQ(kept[0].tag, 0u);
    EXPECT_TRUE(kept[0].peers.empty());
    EXPECT_TRUE(kept[0].session.empty());
    EXPECT_EQ(kept[0].payload, ToBytes("p"));
    EXPECT_TRUE(stream.empty());

    // A broken frame after a sound one: the sound one is taken, and the stream is refused.
    stream = Encode({.kind = Kind::State, .tag = 2});
    // A length of 1 with its lowest byte first, then a record holding only the unknown kind 99.
    stream.insert(stream.end(), {1, 0, 0, 0, 99});
    EXPECT_FALSE(TakeFrames(stream, kept, taken));
    // The count is valid even when the call returns false, so the sound frame can still be
    // handled.
    ASSERT_EQ(taken, 1u);
    EXPECT_EQ(kept[0].kind, Kind::State);
}

TEST(RoomWireTest, ScreensMustHoldTheirPixels)
{
    const ScreenPicture screen{Matrix4::Translate({1, 2, 3}), {0.07f, 0.15f}, 2, 2, Bytes{1, 2, 3, 4}};
    Bytes bytes = EncodeScreen(screen);
    const std::optional<ScreenPicture> read = DecodeScreen(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->pose, screen.pose);
    EXPECT_EQ(read->luminance, screen.luminance);
    // Three bytes remain for 2 * 2 = 4 pixels.
    bytes.pop_back();
    EXPECT_FALSE(DecodeScreen(bytes));
    EXPECT_FALSE(DecodeScreen(EncodeScreen({screen.pose, {0, 0.15f}, 2, 2, Bytes{1, 2, 3, 4}}))) << "no size";
    // One byte short of the 64 that sixteen four-byte floats take.
    EXPECT_FALSE(DecodeMatrix(Bytes(63)));
}

} // namespace
} // namespace Sandbox::RoomWire
