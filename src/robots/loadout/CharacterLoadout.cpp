/*
 * Turns loadout messages into the state of one robot and answers questions about its health, mods
 * and equipped tinkrels. A message replaces the slots held before, and the list of tinkrels is
 * derived from the card slots in the same pass. Maximum health is not stored but worked out on
 * each call from the template and the mods active at that moment.
 */
#include "robots/loadout/CharacterLoadout.h"

#include "characters/api/mods/CharacterModItem.h"
#include "core/api/rpc/ServerTime.h"
#include "core/api/util/TimeUtility.h"
#include "engine/base/Enum.h"
#include "protocol/combatv2/CombatV2.h"

#include <fmt/format.h>

namespace Tavro {
namespace {

// Zero and negative stamps mean that no time is set.
std::optional<DateTime> TimeOf(int64_t unixMs)
{
    if (unixMs < 1)
        return std::nullopt;
    try {
        return TimeUtility::ToUTCTimeFromUnixMS(unixMs);
    } catch (const OutOfRangeError&) {
        // A stamp beyond the calendar never comes, rather than losing the whole loadout.
        return std::nullopt;
    }
}

std::optional<CharacterCombatCardSlotReplacementTinkrel>
TinkrelOf(const Protos::characterloadout::CharacterCombatCardSlotReplacementProto& proto)
{
    using Case = Protos::characterloadout::CharacterCombatCardSlotReplacementProto::TypeOneofCase;
    // A replacement of another kind and a tinkrel type left at its default value both count as
    // nothing equipped.
    if (proto.TypeCase() != Case::TinkrelType || proto.TinkrelType() == Protos::Tinkrel::TinkrelV3Type{})
        return std::nullopt;
    return CharacterCombatCardSlotReplacementTinkrel{proto.TinkrelType()};
}

} // namespace

CharacterModItemSlot::CharacterModItemSlot(const Protos::characterloadout::CharacterModItemSlotProto& proto)
    : TemplateID(proto.TemplateId)
    , UnlockTime(TimeOf(proto.UnlockMs))
    , ActivateTime(TimeOf(proto.ActivateMs))
    , Item(proto.Item ? std::make_shared<CharacterModItem>(*proto.Item) : nullptr)
    , Level(proto.Level)
{
}

// Asked of the server's clock on each call, so the answer can change without a new message.
bool CharacterModItemSlot::IsUnlocked() const
{
    return ServerTime::HasPast(UnlockTime);
}

bool CharacterModItemSlot::IsActive() const
{
    return ServerTime::HasPast(ActivateTime);
}

CharacterLoadoutCombatCardSlotReplacement::CharacterLoadoutCombatCardSlotReplacement(
    const Protos::characterloadout::CharacterCombatCardSlotReplacementProto& proto)
    : Exists(proto.Exists)
    , EquippedTinkrel(TinkrelOf(proto))
{
}

CharacterLoadoutCombatCardSlot::CharacterLoadoutCombatCardSlot(
    const Protos::characterloadout::CharacterCombatCardSlotProto& proto)
    : Level(proto.Level)
    , IsReplacementUnlocked(proto.IsReplacementUnlocked)
    , CombatCardSlot(proto.CharacterCombatCardSlot)
    , Replacement(proto.Replacement ? CharacterLoadoutCombatCardSlotReplacement(*proto.Replacement)
                                    : CharacterLoadoutCombatCardSlotReplacement())
{
}

// Works on a copy: a slot at level 3 gives one at level 4 and itself stays at 3. No upper limit is
// checked.
CharacterLoadoutCombatCardSlot CharacterLoadoutCombatCardSlot::Upgraded() const
{
    CharacterLoadoutCombatCardSlot upgraded = *this;
    ++upgraded.Level;
    return upgraded;
}

Protos::characterloadout::EquipTinkrelTargetCharacterSlotProto CharacterLoadoutCombatCardSlot::ToEquipProto() const
{
    Protos::characterloadout::EquipTinkrelTargetCharacterSlotProto target;
    target.SetCombatCardSlot(CombatCardSlot);
    return target;
}

std::string CharacterExtensions::ToCombatTemplateID(Protos::Common::Character character)
{
    return fmt::format("COMBAT_{}", Engine::EnumName(character));
}

CharacterLoadout::CharacterLoadout(const Protos::characterloadout::CharacterLoadoutProto& proto,
                                   const CharacterLoadoutTemplate* loadoutTemplate)
    : m_character(proto.Character)
{
    // The template goes first, so that the message has the last word on what it sets, such as
    // health.
    if (loadoutTemplate)
        ApplyUpdate(*loadoutTemplate);
    ApplyUpdate(proto);
}

CharacterLoadout::CharacterLoadout(Protos::Common::Character character, float health)
    : m_character(character)
    , m_health(health)
{
}

// Replaces and does not merge: a slot absent from the message is gone afterwards. The character
// itself is left as it was.
void CharacterLoadout::ApplyUpdate(const Protos::characterloadout::CharacterLoadoutProto& proto)
{
    m_health = proto.Health;
    m_modItemSlots.clear();
    for (const auto& slot : proto.ModItemSlot)
        m_modItemSlots.emplace_back(slot);
    m_combatCardSlots.clear();
    m_tinkrelSlots.clear();
    for (const auto& slot : proto.CombatCardSlot) {
        // The reference holds only until the next emplace_back may move the vector's elements, so
        // it is used within this pass alone.
        const auto& cardSlot = m_combatCardSlots.emplace_back(slot);
        // Of two card slots holding a tinkrel, one of them locked, only the unlocked one is added.
        // Positions in m_tinkrelSlots therefore need not match those in m_combatCardSlots.
        if (cardSlot.IsReplacementUnlocked && cardSlot.Replacement.EquippedTinkrel)
            m_tinkrelSlots.emplace_back(cardSlot.Replacement.EquippedTinkrel->TinkrelType, Protos::Tinkrel::Tinkrel{});
    }
    // Cleared first, so that a message without an ultimate slot removes the old one.
    m_ultimateAbilitySlot.reset();
    if (proto.UltimateAbilitySlot)
        m_ultimateAbilitySlot.emplace(*proto.UltimateAbilitySlot);
}

int32_t CharacterLoadout::ModdedMaxHealthDelta() const
{
    int32_t delta = 0;
    for (const CharacterModItemSlot& slot : m_modItemSlots) {
        // The item test also guards the access to its mods below. A slot not yet active adds
        // nothing until its time comes.
        if (!slot.HasItem() || !slot.IsActive())
            continue;
        for (const CharacterMod& mod : slot.Item->Mods) {
            if (mod.Type == CharacterMod::ModType::CombatStatMod
                && mod.CombatStat == Protos::CombatV2::CombatStatV2::COMBAT_STAT_MAX_HEALTH)
                delta += mod.Amount;
        }
    }
    return delta;
}

int32_t CharacterLoadout::ModdedMaxHealth() const
{
    // Without a template the result is 0, whatever the mods add.
    return m_template ? m_template->GetMaxHealth(0) + ModdedMaxHealthDelta() : 0;
}

float CharacterLoadout::NormalizedHealth() const
{
    const int32_t maxHealth = ModdedMaxHealth();
    // A maximum of 0 would divide by zero and gives 0 instead. Health 50 of 200 gives 0.25; the
    // result is not clamped, so 250 of 200 gives 1.25.
    return maxHealth == 0 ? 0.0f : m_health / float(maxHealth);
}

// Looks only at the derived list, so a tinkrel in a locked replacement does not count.
bool CharacterLoadout::IsTinkrelEquipped(Protos::Tinkrel::TinkrelV3Type type) const
{
    return std::ranges::any_of(m_tinkrelSlots, [&](const TinkrelSlot& slot) { return slot.TinkrelType == type; });
}

bool CharacterLoadout::TryGetCombatCardSlot(Protos::characterloadout::CharacterCombatCardSlot slot,
                                            CharacterLoadoutCombatCardSlot& cardSlot) const
{
    const auto found = std::ranges::find(m_combatCardSlots, slot, &CharacterLoadoutCombatCardSlot::CombatCardSlot);
    // The output is overwritten even when nothing is found, then with a default slot, so the
    // caller must go by the returned flag.
    cardSlot = found == m_combatCardSlots.end() ? CharacterLoadoutCombatCardSlot() : *found;
    return found != m_combatCardSlots.end();
}

} // namespace Tavro
