/*
 * Defines two small value keys for boost core art, with the equality and std::hash that unordered
 * containers need. Each std::hash forwards to the key's own GetHashCode, so equal keys hash alike.
 * A field added to a key joins its defaulted equality by itself, but not its hash.
 */
#pragma once

#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/characterloadout/CharacterModItem.h"
#include "protocol/characterloadout/CharacterModItemEnums.h"

#include <functional>

namespace Tavro {

/// The kinds of boost core as their class badges show them.
enum class BoostCoreClass : int32_t { None, Soldier, Shield, Scout, Hacker, Tactician };

/// The key of a boost core's animated frame.
class BoostCoreID {
public:
    using ModItemType = Protos::CharacterLoadout::CharacterModItemType;
    using RarityType = Protos::CharacterLoadout::CharacterModItemRarity;

    static void Describe(TypeBuilder<BoostCoreID>& type);

    BoostCoreID() = default;
    BoostCoreID(ModItemType type, RarityType rarity)
        : m_type(type)
        , m_rarity(rarity)
    {
    }

    ModItemType Type() const { return m_type; }
    RarityType Rarity() const { return m_rarity; }
    bool operator==(const BoostCoreID&) const = default;
    /// Rarity ^ (Type * 397), wrapping.
    int32_t GetHashCode() const { return int32_t(uint32_t(m_rarity) ^ (uint32_t(m_type) * 397u)); }

private:
    ModItemType m_type{};
    RarityType m_rarity{};
};

/// The key of a socket's or a boost core's icon. The hash leaves the type out.
struct BoostCoreSlotID {
    using RestrictionType = Protos::CharacterLoadout::CharacterModItemSlotRestriction;
    using ModItemType = Protos::CharacterLoadout::CharacterModItemType;
    using RarityType = Protos::CharacterLoadout::CharacterModItemRarity;

    static void Describe(TypeBuilder<BoostCoreSlotID>& type);

    BoostCoreSlotID() = default;
    BoostCoreSlotID(RestrictionType restriction, ModItemType type, RarityType rarity)
        : Restriction(restriction)
        , Type(type)
        , Rarity(rarity)
    {
    }
    // Type and rarity stay at their zero values, so this equals a full key built with zeros there.
    // Being explicit, it keeps a bare restriction from turning into a key unnoticed.
    explicit BoostCoreSlotID(RestrictionType restriction)
        : Restriction(restriction)
    {
    }
    // The restriction stays at its zero value.
    BoostCoreSlotID(ModItemType type, RarityType rarity)
        : Type(type)
        , Rarity(rarity)
    {
    }

    bool operator==(const BoostCoreSlotID&) const = default;
    int32_t GetHashCode() const;

    RestrictionType Restriction{};
    ModItemType Type{};
    RarityType Rarity{};
};

} // namespace Tavro

template <>
struct std::hash<Tavro::BoostCoreID> {
    // The step through uint32_t keeps a negative hash code from being sign-extended when size_t is
    // wider: -1 becomes 4294967295.
    size_t operator()(const Tavro::BoostCoreID& id) const noexcept { return size_t(uint32_t(id.GetHashCode())); }
};

template <>
struct std::hash<Tavro::BoostCoreSlotID> {
    size_t operator()(const Tavro::BoostCoreSlotID& id) const noexcept { return size_t(uint32_t(id.GetHashCode())); }
};
