#include "protocol/core/Rpc.h"
#include "protocol/player/PlayerProgressionRpc.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/core/TemplateCatalog.h"
#include "sandbox/server/features/inventory/Inventory.h"

// Levels that a track's XP has reached are granted when the client asks, each with a little loot.

namespace Sandbox {

namespace {

using namespace Protos::Player;
using Protos::Method;
using Status = LevelUpTrackOutProto::Types::Status;

/// Quorite for every level gained.
constexpr int32_t QUORITE_PER_LEVEL = 25;

/// What a level brings as loot: its Quorite.
Protos::Common::LootProto LevelLoot()
{
    Protos::Common::LootProto loot;
    loot.LootItem.emplace_back(Protos::Common::LootItemProto{.Count = QUORITE_PER_LEVEL})
        .SetQuorite(Protos::Common::QuoriteType::QUORITE_PURE);
    return loot;
}

/// The upgrade points that the track's template gives for the level, which robots spend on their slots. They are
/// credited but not listed in the level's loot: the client reads them from the same template and shows them itself.
void CreditUpgradePoints(PlayerInventory& inventory,
                         const Protos::Settings::PlayerProgressionTemplateProto& progression, int32_t level)
{
    // Entry k of the levels describes level k + 1.
    const size_t entry = size_t(level - 1);
    const int32_t points = entry < progression.Level.size() ? progression.Level[entry].UpgradePointsAcquired : 0;
    if (points > 0) {
        using Currency = PlayerInventory::Currency;
        inventory.SetBalance(Currency::UPGRADE_POINT, inventory.Balance(Currency::UPGRADE_POINT) + points);
    }
}

std::optional<Protos::Settings::PlayerProgressionTemplateProto> TrackTemplate(Server& server,
                                                                              PlayerProgressionTrackType track)
{
    const auto catalog = server.State<TemplateCatalog>();
    try {
        const TemplateCatalog::Template kept = catalog->Get(EnumName(track));
        const auto progression = kept.PlayerProgressionTemplate();
        return progression ? std::optional(*progression) : std::nullopt;
    } catch (const KeyNotFoundError&) {
        return std::nullopt;
    }
}

/// Raises the track to the level that its XP reaches, crediting each level gained; what each level granted.
std::vector<Protos::Common::LevelUpRewardsProto>
GrantLevels(PlayerInventory& inventory, const Protos::Settings::PlayerProgressionTemplateProto& progression,
            PlayerProgressionTrackType track)
{
    std::vector<Protos::Common::LevelUpRewardsProto> granted;
    const auto* record = inventory.State().progression.TryGet(int32_t(track));
    if (!record)
        return granted;
    int32_t level = std::max(record->Level, 1);
    const int64_t xp = record->CurrentXp;
    // Entry k of the requirements reaches level k + 2.
    while (level - 1 < std::ssize(progression.RequiredXp) && xp >= progression.RequiredXp[size_t(level - 1)]) {
        ++level;
        CreditUpgradePoints(inventory, progression, level);
        granted.push_back({.Level = level, .Rewards = inventory.Grant(LevelLoot()), .Track = track});
    }
    if (!granted.empty())
        inventory.SetProgression(track, level, xp);
    return granted;
}

LevelUpTrackOutProto LevelUpTrack(Call& call, const LevelUpTrackProto& request)
{
    const auto progression = TrackTemplate(call.server, request.Track);
    if (request.Track == PlayerProgressionTrackType::PLAYER_PROGRESSION_TRACK_UNSET || !progression)
        return {.Status = Status::ERROR_INVALID_TRACK};
    if (!progression->Enabled)
        return {.Status = Status::ERROR_TRACK_DISABLED};

    PlayerInventory inventory(call);
    LevelUpTrackOutProto reply{.Status = Status::SUCCESS,
                               .Rewards = GrantLevels(inventory, *progression, request.Track)};
    if (reply.Rewards.empty())
        return {.Status = Status::ERROR_NO_NEW_REWARDS};
    return reply;
}

/// Every enabled track that the player has, or only the player's own, each raised as far as its XP reaches.
LevelUpOutProto LevelUp(Call& call, const LevelUpProto& request)
{
    using LevelUpStatus = LevelUpOutProto::Types::Status;
    PlayerInventory inventory(call);
    std::vector<PlayerProgressionTrackType> tracks;
    for (const auto& [track, record] : inventory.State().progression)
        tracks.push_back(PlayerProgressionTrackType(track));
    LevelUpOutProto reply{.Status = LevelUpStatus::SUCCESS};
    for (const PlayerProgressionTrackType track : tracks) {
        const auto progression = TrackTemplate(call.server, track);
        if (!progression || !progression->Enabled || (request.OnlyPlayerTracks && !progression->IsPlayer()))
            continue;
        for (auto& level : GrantLevels(inventory, *progression, track))
            reply.Rewards.push_back(std::move(level));
    }
    if (reply.Rewards.empty())
        return {.Status = LevelUpStatus::ERROR_NO_NEW_REWARDS};
    return reply;
}

const Server::Feature PROGRESSION([](Server& server) {
    server.On<Method::LEVEL_UP_TRACK>(&LevelUpTrack);
    server.On<Method::LEVEL_UP>(&LevelUp);
});

} // namespace

} // namespace Sandbox
