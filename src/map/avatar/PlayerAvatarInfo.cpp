/*
 * Registers the avatar record with reflection, with no members to fill in.
 */
#include "map/avatar/PlayerAvatarInfo.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void PlayerAvatarInfo::Describe(TypeBuilder<PlayerAvatarInfo>& type)
{
    type.NoMembers();
}

} // namespace Tavro
