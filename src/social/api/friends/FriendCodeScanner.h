#pragma once

namespace Tavro {

class PermissionsManager;
class UIViewController;

namespace FriendCodeActions {

/// The camera's code reader, once the camera may be used.
void OpenScanner(UIViewController& presenter, PermissionsManager& permissions);

} // namespace FriendCodeActions

} // namespace Tavro
