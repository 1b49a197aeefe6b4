/*
 * Registers three robot image views that add no members and differ only in the archive their
 * shared base template draws from.
 */
#include "widgets/images/CharacterPortraitImageView.h"

namespace Tavro {

void CharacterPortraitImageView::Describe(TypeBuilder<CharacterPortraitImageView>& type)
{
    type.NoMembers();
}

void CharacterLargePortraitIconImageView::Describe(TypeBuilder<CharacterLargePortraitIconImageView>& type)
{
    type.NoMembers();
}

void CharacterUnlockImageView::Describe(TypeBuilder<CharacterUnlockImageView>& type)
{
    type.NoMembers();
}

} // namespace Tavro
