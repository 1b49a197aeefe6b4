#pragma once

#include "characters/api/loadout/CardSlotRecords.h"
#include "characters/api/templates/CharacterLoadoutTemplate.h"
#include "companions/api/TinkrelSlot.h"
#include "engine/base/DateTime.h"
#include "protocol/characterloadout/CharacterLoadout.h"

#include <memory>
#include <optional>

namespace Tavro {

class CharacterModItem;

/// A socket for a boost core. Times are the server's.
struct CharacterModItemSlot {
    CharacterModItemSlot() = default;
    explicit CharacterModItemSlot(const Protos::characterloadout::CharacterModItemSlotProto& proto);

    bool IsUnlocked() const;
    bool IsActive() const;
    bool HasItem() const { return Item != nullptr; }

    std::string TemplateID;
    std::optional<DateTime> UnlockTime;
    std::optional<DateTime> ActivateTime;
    std::shared_ptr<CharacterModItem> Item;
    int32_t Level = 0;
};

struct CharacterCombatCardSlotReplacementTinkrel {
    bool operator==(const CharacterCombatCardSlotReplacementTinkrel&) const = default;

    Protos::Tinkrel::TinkrelV3Type TinkrelType{};
};

/// Whether a companion may stand in a card slot's place, and which one does.
struct CharacterLoadoutCombatCardSlotReplacement {
    CharacterLoadoutCombatCardSlotReplacement() = default;
    explicit CharacterLoadoutCombatCardSlotReplacement(
        const Protos::characterloadout::CharacterCombatCardSlotReplacementProto& proto);
    CharacterLoadoutCombatCardSlotReplacement(bool exists,
                                              std::optional<CharacterCombatCardSlotReplacementTinkrel> tinkrel)
        : Exists(exists)
        , EquippedTinkrel(tinkrel)
    {
    }

    bool operator==(const CharacterLoadoutCombatCardSlotReplacement&) const = default;

    bool Exists = false;
    std::optional<CharacterCombatCardSlotReplacementTinkrel> EquippedTinkrel;
};

/// One of a character's combat card slots.
struct CharacterLoadoutCombatCardSlot {
    CharacterLoadoutCombatCardSlot() = default;
    explicit CharacterLoadoutCombatCardSlot(const Protos::characterloadout::CharacterCombatCardSlotProto& proto);
    CharacterLoadoutCombatCardSlot(int32_t level, bool isReplacementUnlocked,
                                   Protos::characterloadout::CharacterCombatCardSlot slot,
                                   CharacterLoadoutCombatCardSlotReplacement replacement)
        : Level(level)
        , IsReplacementUnlocked(isReplacementUnlocked)
        , CombatCardSlot(slot)
        , Replacement(replacement)
    {
    }

    bool operator==(const CharacterLoadoutCombatCardSlot&) const = default;

    /// The same slot one level up.
    CharacterLoadoutCombatCardSlot Upgraded() const;
    /// The target slot of an equip or unequip request.
    Protos::characterloadout::EquipTinkrelTargetCharacterSlotProto ToEquipProto() const;

    int32_t Level = 0;
    bool IsReplacementUnlocked = false;
    Protos::characterloadout::CharacterCombatCardSlot CombatCardSlot{};
    CharacterLoadoutCombatCardSlotReplacement Replacement;
};

namespace CharacterExtensions {
/// "COMBAT_" and the character's name.
std::string ToCombatTemplateID(Protos::Common::Character character);
} // namespace CharacterExtensions

/// One owned robot as the rest of the game reads it. Its lists are refilled in place, so a held one stays current.
class ICharacterLoadout {
public:
    virtual ~ICharacterLoadout() = default;

    virtual Protos::Common::Character Character() const = 0;
    virtual float Health() const = 0;
    /// The template's maximum at level 0, with what active boost cores add; 0 without a template.
    virtual int32_t ModdedMaxHealth() const = 0;
    /// What the boost cores in activated sockets add to the maximum.
    virtual int32_t ModdedMaxHealthDelta() const = 0;
    /// Health over ModdedMaxHealth, unclamped; 0 when that is 0.
    virtual float NormalizedHealth() const = 0;
    /// The companions in unlocked card slot replacements, in card slot order.
    virtual const std::vector<TinkrelSlot>& TinkrelSlots() const = 0;
    virtual const std::vector<CharacterModItemSlot>& ModItemSlots() const = 0;
    virtual const std::vector<CharacterLoadoutCombatCardSlot>& CombatCardSlots() const = 0;
    virtual const std::optional<CharacterLoadoutTemplate>& Template() const = 0;
    virtual const std::optional<CharacterUltimateAbilitySlot>& UltimateAbilitySlot() const = 0;
    virtual bool IsTinkrelEquipped(Protos::Tinkrel::TinkrelV3Type type) const = 0;
    /// The first slot of that kind; false and a zero slot if there is none.
    virtual bool TryGetCombatCardSlot(Protos::characterloadout::CharacterCombatCardSlot slot,
                                      CharacterLoadoutCombatCardSlot& cardSlot) const = 0;
};

/// The client's copy of one owned robot. It is shared, and every update replaces its contents in place.
class CharacterLoadout final : public ICharacterLoadout {
public:
    CharacterLoadout(const Protos::characterloadout::CharacterLoadoutProto& proto,
                     const CharacterLoadoutTemplate* loadoutTemplate = nullptr);
    CharacterLoadout(Protos::Common::Character character, float health);

    void ApplyUpdate(const Protos::characterloadout::CharacterLoadoutProto& proto);
    void ApplyUpdate(const CharacterLoadoutTemplate& loadoutTemplate) { m_template = loadoutTemplate; }
    void SetHealth(float health) { m_health = health; }

    Protos::Common::Character Character() const override { return m_character; }
    float Health() const override { return m_health; }
    int32_t ModdedMaxHealth() const override;
    int32_t ModdedMaxHealthDelta() const override;
    float NormalizedHealth() const override;
    const std::vector<TinkrelSlot>& TinkrelSlots() const override { return m_tinkrelSlots; }
    const std::vector<CharacterModItemSlot>& ModItemSlots() const override { return m_modItemSlots; }
    const std::vector<CharacterLoadoutCombatCardSlot>& CombatCardSlots() const override { return m_combatCardSlots; }
    const std::optional<CharacterLoadoutTemplate>& Template() const override { return m_template; }
    const std::optional<CharacterUltimateAbilitySlot>& UltimateAbilitySlot() const override
    {
        return m_ultimateAbilitySlot;
    }
    bool IsTinkrelEquipped(Protos::Tinkrel::TinkrelV3Type type) const override;
    bool TryGetCombatCardSlot(Protos::characterloadout::CharacterCombatCardSlot slot,
                              CharacterLoadoutCombatCardSlot& cardSlot) const override;

private:
    Protos::Common::Character m_character{};
    float m_health = 0;
    std::optional<CharacterLoadoutTemplate> m_template;
    std::optional<CharacterUltimateAbilitySlot> m_ultimateAbilitySlot;
    std::vector<TinkrelSlot> m_tinkrelSlots;
    std::vector<CharacterModItemSlot> m_modItemSlots;
    std::vector<CharacterLoadoutCombatCardSlot> m_combatCardSlots;
};

} // namespace Tavro

template <>
struct std::hash<Tavro::CombatCardSlot> {
    size_t operator()(const Tavro::CombatCardSlot& slot) const noexcept
    {
        return std::hash<int64_t>()((int64_t(slot.Slot) << 32) ^ uint32_t(slot.Level));
    }
};
