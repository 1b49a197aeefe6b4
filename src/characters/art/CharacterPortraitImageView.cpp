/*
 * Registers the portrait view for reflection with no members of its own.
 */
#include "characters/art/CharacterPortraitImageView.h"

namespace Tavro {

void CharacterPortraitImageView::Describe(TypeBuilder<CharacterPortraitImageView>& type)
{
    type.NoMembers();
}

} // namespace Tavro
