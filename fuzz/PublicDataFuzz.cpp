#include "account/api/progression/PlayerPublicData.h"
#include "protocol/platform/PlatformSocial.h"
#include "protocol/social/ClientSocial.h"
#include "social/api/friends/Friend.h"

#include <cstdlib>

using namespace Tavro;

namespace {

bool SameData(const PlayerPublicData& a, const PlayerPublicData& b)
{
    return a.Level == b.Level && a.AvatarPortrait == b.AvatarPortrait && a.BuddyLevels.size() == b.BuddyLevels.size()
           && a.BuddyCharacter.has_value() == b.BuddyCharacter.has_value()
           && a.EquippedTinkrels.has_value() == b.EquippedTinkrels.has_value()
           && a.Stats.has_value() == b.Stats.has_value();
}

} // namespace

// The input is the public-data bytes of a friend or an invite, as the friends list and the invites carry them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Engine::ByteView bytes(data, size);
    // A friend whose bytes are none is still a friend, known without them.
    const Friend friendOf(Veltrix::Platform::Protos::PlayerSummaryProto{
        .PlayerId = "p1", .Codename = "Ada", .PublicData = Engine::Bytes(bytes.begin(), bytes.end())});
    try {
        const auto proto = Protos::Social::PlayerSummaryPublicDataProto::Parse(bytes);
        const PlayerPublicData read = PlayerPublicData::FromBytes(bytes);
        // What was read reads the same once written again.
        if (!SameData(read, PlayerPublicData::FromBytes(proto.ToBytes())))
            std::abort();
        if (!friendOf.PublicData() || !SameData(*friendOf.PublicData(), read))
            std::abort();
    } catch (const Protocol::DecodeError&) {
        if (friendOf.PublicData())
            std::abort();
    }
    return 0;
}
