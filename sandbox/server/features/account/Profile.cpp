/*
 * Gives players their portraits, lets them choose among the unlocked ones and registers the
 * portrait templates in the catalog. ProfileState is the account's own list and choice; Publish
 * turns it into a single inventory entry, which is a copy and has to be rewritten after each
 * change. The starting set is handed out on first use by Stock, which both request handlers call
 * before they rely on the state.
 */
#include "engine/reflect/TypeBuilder.h"
#include "protocol/Protos.h"
#include "protocol/core/Rpc.h"
#include "protocol/player/Avatar.h"
#include "protocol/player/AvatarRpc.h"
#include "protocol/player/ClientPlayer.h"
#include "protocol/settings/ClientGameMasterTemplates.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/core/TemplateCatalog.h"
#include "sandbox/server/features/inventory/Inventory.h"

#include <algorithm>

// The player's portraits: the templates of those a player can choose, which the client loads from its profile
// pictures' sheet by these names, the ones each player has unlocked and the one chosen, which reach the client in its
// inventory.

namespace Sandbox {

namespace {

using namespace Protos::Player;
using Protos::Method;
using Template = TemplateCatalog::Template;

// One fixed key, so each Publish writes to the same inventory entry.
constexpr const char* AVATARS_KEY = "player_avatars";

/// The pictures a new player starts with; the last of them is the first choice.
constexpr AvatarPortrait STARTING_PORTRAITS[] = {AvatarPortrait::AVATAR_PORTRAIT_DEFAULT,
                                                 AvatarPortrait::AVATAR_PORTRAIT_1, AvatarPortrait::AVATAR_PORTRAIT_2,
                                                 AvatarPortrait::AVATAR_PORTRAIT_3};

/// One player's portraits: `account.Get<ProfileState>()`.
struct ProfileState {
    static void Describe(TypeBuilder<ProfileState>& type)
    {
        type.Field<&ProfileState::portrait>().Field<&ProfileState::unlocked>();
    }

    int32_t portrait = 0; ///< None until the player's portraits are first asked for.
    // Portrait values as integers; SetAvatarPortrait accepts only those found here.
    std::vector<int32_t> unlocked;
};

bool Exists(Call& call)
{
    return call.account.Get<ClientPlayerProto>().CreationTimeMs != 0;
}

// Builds the entry from the whole state, not from what changed, so callers update the state first.
void Publish(Call& call, const ProfileState& state)
{
    Protos::Common::PlayerAvatarsProto avatars;
    avatars.PlayerAvatar.Mutable().Portrait = AvatarPortrait(state.portrait);
    // Locked portraits are left out of the map; none is entered as false.
    for (const int32_t portrait : state.unlocked)
        avatars.AvatarPortraits.insert_or_assign(portrait, true);
    Protos::Common::CorvaneInventoryItemProto item;
    item.SetPlayerAvatars(std::move(avatars));
    PlayerInventory(call).SetEntry(AVATARS_KEY, item);
}

/// Gives a new player the starting portraits, and says which are new.
std::vector<AvatarPortrait> Stock(Call& call)
{
    ProfileState& state = call.account.Get<ProfileState>();
    // A nonzero choice marks the player as stocked. Without this test a second call would add the
    // starting portraits again and reset the choice.
    if (state.portrait != 0)
        return {};
    // The choice begins as AVATAR_PORTRAIT_1, whatever the order of the table.
    state.portrait = int32_t(AvatarPortrait::AVATAR_PORTRAIT_1);
    std::vector<AvatarPortrait> added;
    for (const AvatarPortrait portrait : STARTING_PORTRAITS) {
        state.unlocked.push_back(int32_t(portrait));
        added.push_back(portrait);
    }
    Publish(call, state);
    return added;
}

GetAvatarPortraitsOutProto GetAvatarPortraits(Call& call, const GetAvatarPortraitsProto&)
{
    GetAvatarPortraitsOutProto reply{.Status = GetAvatarPortraitsOutProto::Types::Status::SUCCESS};
    // Without a player record the reply is still a success, but lists no new portraits and stocks
    // nothing.
    if (Exists(call))
        reply.NewAvatars = Stock(call);
    return reply;
}

SetAvatarPortraitOutProto SetAvatarPortrait(Call& call, const SetAvatarPortraitProto& request)
{
    using Status = SetAvatarPortraitOutProto::Types::Status;
    // The enum's zero value is refused because a zero choice means that the player is not stocked
    // yet.
    if (!Exists(call) || request.AvatarPortrait == AvatarPortrait{})
        return {.Status = Status::ERROR_INVALID_AVATAR_PORTRAIT};
    // A player may choose before ever asking for the list, and would otherwise have nothing
    // unlocked. The portraits added here are not reported, and a later GetAvatarPortraits no
    // longer lists them as new.
    Stock(call);
    ProfileState& state = call.account.Get<ProfileState>();
    // A template alone does not unlock a portrait: AVATAR_PORTRAIT_4 has one below but is not in
    // the starting set, so a player with only that set is refused it.
    if (std::ranges::find(state.unlocked, int32_t(request.AvatarPortrait)) == state.unlocked.end())
        return {.Status = Status::ERROR_AVATAR_PORTRAIT_NOT_AVAILABLE};
    state.portrait = int32_t(request.AvatarPortrait);
    Publish(call, state);
    return {.Status = Status::SUCCESS};
}

const Server::Feature PROFILE([](Server& server) {
    const auto catalog = server.State<TemplateCatalog>();
    // std::pair deduces const char* for each file name, so names of different lengths still give
    // the list one element type. The last four entries reuse pictures from earlier ones.
    for (const auto& [portrait, icon] : {std::pair(AvatarPortrait::AVATAR_PORTRAIT_DEFAULT, "Default.png"),
                                         std::pair(AvatarPortrait::AVATAR_PORTRAIT_1, "Scout.png"),
                                         std::pair(AvatarPortrait::AVATAR_PORTRAIT_2, "Ranger.png"),
                                         std::pair(AvatarPortrait::AVATAR_PORTRAIT_3, "Tinker.png"),
                                         std::pair(AvatarPortrait::AVATAR_PORTRAIT_4, "Warden.png"),
                                         std::pair(AvatarPortrait::AVATAR_PORTRAIT_5, "Drifter.png"),
                                         // The fights' rows draw any of the first ten portraits.
                                         std::pair(AvatarPortrait::AVATAR_PORTRAIT_6, "Scout.png"),
                                         std::pair(AvatarPortrait::AVATAR_PORTRAIT_7, "Ranger.png"),
                                         std::pair(AvatarPortrait::AVATAR_PORTRAIT_8, "Tinker.png"),
                                         std::pair(AvatarPortrait::AVATAR_PORTRAIT_9, "Warden.png")}) {
        // The enum's name is both the template's key and the stem of its text ids: a name N gives
        // ID_N and ID_N_DESC.
        const std::string name = EnumName(portrait);
        catalog->Set(
            name, &Template::SetClientAvatarPortraitTemplate,
            {.AvatarPortrait = portrait, .Icon = icon, .Name = "ID_" + name, .Description = "ID_" + name + "_DESC"});
    }
    server.On<Method::GET_AVATAR_PORTRAITS>(&GetAvatarPortraits);
    server.On<Method::SET_AVATAR_PORTRAIT>(&SetAvatarPortrait);
});

} // namespace

} // namespace Sandbox
