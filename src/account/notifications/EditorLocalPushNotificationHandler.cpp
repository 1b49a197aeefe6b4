/*
 * Tells the type system that this handler has no members to inject or load.
 */
#include "account/notifications/EditorLocalPushNotificationHandler.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void EditorLocalPushNotificationHandler::Describe(TypeBuilder<EditorLocalPushNotificationHandler>& type)
{
    type.NoMembers();
}

} // namespace Tavro
