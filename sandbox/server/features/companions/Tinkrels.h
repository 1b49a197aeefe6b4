#pragma once

#include "engine/base/OrderedMap.h"
#include "protocol/Protos.h"
#include "protocol/settings/ClientGameMasterTemplates.h"
#include "protocol/tinkrel/Tinkrel.h"
#include "protocol/tinkrel/TinkrelCommon.h"
#include "protocol/tinkrel/TinkrelModItem.h"
#include "protocol/tinkrel/TinkrelV3.h"
#include "sandbox/server/Server.h"

#include <optional>
#include <string>
#include <vector>

// The player's companions: one record per kind, kept in the bag, so that every change reaches the client with the
// next inventory delta.

namespace Sandbox {

class PlayerInventory;

/// One kind of companion that the sandbox knows, with its three levels.
struct TinkrelKind {
    Protos::Tinkrel::TinkrelV3Type type{};
    std::string name;   ///< Also its model's name in the companions' bundle.
    int32_t damage = 0; ///< Its card's damage at level 1; each level adds two.
};

/// In the order in which their templates are served.
const std::vector<TinkrelKind>& TinkrelKinds();
const TinkrelKind* FindTinkrelKind(Protos::Tinkrel::TinkrelV3Type type);
/// The text id of the kind's name, which its template serves and its card is named by: a companion's card bears the
/// companion's name, so that its slot, its cell and its toasts call it one thing.
std::string NameIdOf(const TinkrelKind& kind);
/// Which bundle and models the sandbox names for the kind at a level (from 1), as its templates serve them.
Protos::Settings::TinkrelAssetTemplateProto TinkrelAssets(const TinkrelKind& kind, int32_t level);

/// Kinds that a run adds to the sandbox's own, whose templates it serves itself: their cards are those of the kind
/// whose look they share. `server.State<AddedTinkrelKinds>()`.
struct AddedTinkrelKinds {
    /// By kind: the sandbox's kind whose card it has.
    OrderedMap<int32_t, Protos::Tinkrel::TinkrelV3Type> cardOf;
};

/// The shards that reach each level from the one below it; the first shard collected brings a companion to level 1.
inline constexpr int32_t TINKREL_SHARD_REQUIREMENTS[] = {1, 3, 5};
/// Quorite for each level-up, from level 1 and from level 2.
inline constexpr int32_t TINKREL_LEVEL_UP_QUORITE[] = {30, 60};

/// The player's record of a kind, if it owns one.
std::optional<Protos::Tinkrel::TinkrelV3Proto> TinkrelOf(PlayerInventory& inventory,
                                                         Protos::Tinkrel::TinkrelV3Type type);
void SetTinkrel(PlayerInventory& inventory, const Protos::Tinkrel::TinkrelV3Proto& tinkrel);
/// Companions of the older generations, which the sandbox keeps but never grants.
void SetSecondGenerationTinkrel(PlayerInventory& inventory, const Protos::Tinkrel::TinkrelV2Proto& tinkrel);
void SetTinkrelModItem(PlayerInventory& inventory, const Protos::Tinkrel::TinkrelModItemProto& modItem);
void SetFirstGenerationTinkrel(PlayerInventory& inventory, const Protos::Tinkrel::TinkrelProto& tinkrel);
/// Shards of a kind: a kind not yet owned arrives at level 1 with them.
Protos::Tinkrel::TinkrelV3Proto GrantTinkrelShards(PlayerInventory& inventory, Protos::Tinkrel::TinkrelV3Type type,
                                                   int32_t shards);

} // namespace Sandbox
