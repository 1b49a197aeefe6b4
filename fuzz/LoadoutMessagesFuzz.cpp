/*
 * Uses the first input byte to choose a kind of message, parses the rest as that kind, and builds
 * the client's records or template tables from it. Decode turns bytes that do not parse into an
 * empty optional, which skips the branch, while Require aborts on a broken rule. The template case
 * also goes on to CheckLoadout, so loadouts are built both with a template and without one.
 */
#include "characters/api/mods/CharacterModItem.h"
#include "characters/templates/CharacterLoadoutCombatCardSlotGameMasterTemplates.h"
#include "characters/templates/CharacterModItemRestrictionTemplates.h"
#include "characters/templates/CharacterModItemSlotTemplates.h"
#include "characters/templates/CharacterModItemTemplates.h"
#include "protocol/characterloadout/CharacterLoadoutRpc.h"
#include "protocol/runtime/AnyMessage.h"
#include "protocol/settings/ClientGameMasterTemplates.h"
#include "robots/loadout/CharacterLoadout.h"
#include "robots/loadout/LoadoutResults.h"

#include <cstdlib>

using namespace Tavro;

namespace {

// Aborts rather than asserts, so the check also holds in builds that define NDEBUG.
void Require(bool holds)
{
    if (!holds)
        std::abort();
}

/// A loadout keeps every slot of its message, and a companion only where an unlocked replacement holds one.
void CheckLoadout(const Protos::characterloadout::CharacterLoadoutProto& proto,
                  const CharacterLoadoutTemplate* loadoutTemplate)
{
    const CharacterLoadout loadout(proto, loadoutTemplate);
    Require(loadout.ModItemSlots().size() == proto.ModItemSlot.size());
    Require(loadout.CombatCardSlots().size() == proto.CombatCardSlot.size());
    // Counted afresh from the combat card slots, to compare with the list that the loadout builds
    // itself. With three slots, two of them unlocked and one of those two holding a companion, the
    // count is 1.
    size_t companions = 0;
    for (const CharacterLoadoutCombatCardSlot& slot : loadout.CombatCardSlots())
        companions += slot.IsReplacementUnlocked && slot.Replacement.EquippedTinkrel ? 1 : 0;
    Require(loadout.TinkrelSlots().size() == companions);
    // Only a template can give a maximum health, so a loadout built with a null template must
    // report 0.
    Require(loadout.ModdedMaxHealth() == 0 || loadoutTemplate);
    (void)loadout.NormalizedHealth();
}

void CheckTemplate(const Protos::Settings::CharacterLoadoutTemplateProto& proto)
{
    // Optional because the constructor may throw, and declared outside the try so that the
    // template outlives it.
    std::optional<CharacterLoadoutTemplate> loadoutTemplate;
    try {
        loadoutTemplate.emplace(proto);
    } catch (const OutOfRangeError&) {
        return; // A slot without its activation cost: the template is refused whole.
    }
    // A negative level, zero and one as large as 1000 go through the same look-ups as ordinary
    // levels.
    for (const int32_t level : {-7, 0, 1, 2, 19, 20, 1000}) {
        (void)loadoutTemplate->GetMaxHealth(level);
        const int32_t next = loadoutTemplate->GetNextRankUnlockLevel(level);
        // Holds even where no further rank unlocks: for level 1000 the answer must be 1000 or
        // more, never a fallback of 0.
        Require(next >= level);
        (void)loadoutTemplate->GetMaxSupportedRank(level);
        (void)loadoutTemplate->GetPreviousUnlockRankLevel(level);
    }
    (void)loadoutTemplate->GetMaxRank();
    // Only the character and a health of 1 are set; the other fields keep their defaults. The
    // template is passed by address and stays alive until this call returns.
    CheckLoadout({.Character = proto.Character, .Health = 1}, &*loadoutTemplate);
}

// The message type cannot be deduced from the bytes, so each caller names it. Only a decode error
// becomes an empty result; any other exception leaves the function and ends the run as a failure.
template <class Message>
std::optional<Message> Decode(std::span<const uint8_t> bytes)
{
    try {
        return Message::Parse(Bytes(bytes.begin(), bytes.end()));
    } catch (const Protocol::DecodeError&) {
        return std::nullopt;
    }
}

} // namespace

// A loadout, a template or a reply as the server sends them: whatever they hold, their records are built, their
// tables are read at any level, and nothing is read outside what they hold.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Without this, reading the first byte would be out of bounds and size - 1 would wrap round to
    // a huge length.
    if (size == 0)
        return 0;
    // An input of one byte leaves an empty span, which is still handed to the parser.
    const std::span<const uint8_t> bytes(data + 1, size - 1);
    namespace Loadout = Protos::CharacterLoadout;
    // A first byte of 13 gives 13 % 8 = 5, the mod item replies; 7 and 15 both give 7 and fall to
    // the default.
    switch (data[0] % 8) {
    case 0:
        if (const auto proto = Decode<Protos::characterloadout::CharacterLoadoutProto>(bytes))
            CheckLoadout(*proto, nullptr);
        break;
    case 1:
        if (const auto proto = Decode<Protos::Settings::CharacterLoadoutTemplateProto>(bytes))
            CheckTemplate(*proto);
        break;
    case 2:
        // The table is a temporary, so nothing added here carries over into the next input.
        if (const auto proto = Decode<Protos::Settings::ClientCharacterCombatCardSlotTemplateProto>(bytes))
            CharacterLoadoutCombatCardSlotGameMasterTemplates().AddOrUpdate(*proto);
        break;
    case 3:
        if (const auto proto = Decode<Protos::Settings::CharacterModItemSlotTemplateProto>(bytes))
            CharacterModItemSlotTemplates().AddOrUpdateTemplate("slot", *proto);
        break;
    case 4:
        // The same bytes are tried as two messages in turn, and either may parse without the
        // other.
        if (const auto proto = Decode<Protos::Settings::CharacterModItemTemplateProto>(bytes))
            CharacterModItemTemplates().AddOrUpdateTemplate("item", *proto);
        if (const auto proto = Decode<Protos::Settings::CharacterModItemRestrictionTemplateProto>(bytes))
            CharacterModItemRestrictionTemplates().AddOrUpdateTemplate(*proto);
        break;
    case 5:
        // The status is compared as a number, so a value outside the enum's names is caught too: 7
        // passes and 8 aborts.
        if (const auto reply = Decode<Loadout::ActivateCharacterModItemSlotOutProto>(bytes))
            Require(int32_t(ActivateCharacterModItemSlotResult(*reply).Status) <= 7);
        if (const auto reply = Decode<Loadout::UnequipCharacterModItemOutProto>(bytes))
            Require(int32_t(UnequipCharacterModItemResult(*reply).Status) <= 7);
        break;
    case 6:
        if (const auto reply = Decode<Loadout::EquipCharacterTinkrelOutProto>(bytes)) {
            (void)EquipTinkrelResult(*reply);
            (void)EquipTinkrelToCombatCardSlotResult(*reply);
        }
        if (const auto reply = Decode<Loadout::UnequipCharacterTinkrelOutProto>(bytes))
            (void)UnequipTinkrelFromCombatCardSlotResult(*reply);
        break;
    default:
        if (const auto reply = Decode<Loadout::SetBuddyCharacterOutProto>(bytes))
            Require(int32_t(SetBuddyCharacterResult(*reply).Status) <= 3);
        // An item without durability reads as the default one, and the flag must agree with that
        // as well.
        if (const auto item = Decode<Loadout::CharacterModItemProto>(bytes))
            Require(CharacterModItem(*item).IsFragment == (item->Durability.OrDefault().MaxUses > 0));
        break;
    }
    return 0;
}
