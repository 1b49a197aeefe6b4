/*
 * Describes the story's characters to the client and reduces the protocol's alignment to the
 * client's own enum. The interface offers the whole table by character, and two lookups for a
 * single one that differ in whether the caller gets a copy.
 */
#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/common/Character.h"

namespace Tavro {

enum class CharacterAlignment : int32_t { Unset, Lumari, Nocturi };

inline CharacterAlignment ToCharacterAlignment(Protos::Common::Alignment alignment)
{
    if (alignment == Protos::Common::Alignment::ALIGNMENT_LUMARI)
        return CharacterAlignment::Lumari;
    // Any value but the two named ones, even one unknown to this client, gives Unset.
    return alignment == Protos::Common::Alignment::ALIGNMENT_NOCTURI ? CharacterAlignment::Nocturi
                                                                     : CharacterAlignment::Unset;
}

/// Who a character of the story is.
struct ContactCharacterData {
    Protos::Common::Character Character{};
    std::string Name;
    std::string Description;
    CharacterAlignment Alignment{};
    Protos::Common::AlternateMode AlternateMode{};
    Protos::Common::CharacterClass CharacterClass{};
    int32_t UnlockLevel = 0;
};

/// The contacts, by character.
class IContactGameMasterTemplates : public virtual Object {
public:
    virtual const OrderedMap<Protos::Common::Character, ContactCharacterData>& CharacterData() const = 0;
    // The result holds its own copy, strings included, so it does not depend on the table's
    // lifetime.
    virtual std::optional<ContactCharacterData> GetContactCharacterData(Protos::Common::Character character) const = 0;
    // Spares that copy, but the pointer must not outlive the data it points to.
    virtual const ContactCharacterData* TryGetContactCharacterData(Protos::Common::Character character) const = 0;
};

} // namespace Tavro
