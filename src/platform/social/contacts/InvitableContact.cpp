/*
 * Orders two contacts by kind, then new sign-up, then name; the larger ContactType gives -1, so
 * CallingGamePlayer (3) comes before OtherGamePlayer (2).
 */
#include "platform/social/contacts/InvitableContact.h"

#include "engine/base/Text.h"

namespace Veltrix::Platform::CrossGameSocial::Internal {

int InvitableContact::Compare(const InvitableContact& a, const InvitableContact& b)
{
    if (a.ContactType != b.ContactType)
        return a.ContactType > b.ContactType ? -1 : 1;
    if (a.IsNewlySignedUp != b.IsNewlySignedUp)
        return a.IsNewlySignedUp ? -1 : 1;
    return Text::CompareIgnoreCase(a.Name, b.Name);
}

} // namespace Veltrix::Platform::CrossGameSocial::Internal
