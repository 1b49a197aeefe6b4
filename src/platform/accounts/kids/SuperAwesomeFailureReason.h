/*
 * Names the causes a failed sign-in can report, with Unknown listed first.
 */
#pragma once

namespace Veltrix::Platform::Auth {

enum class SuperAwesomeFailureReason { Unknown, InvalidPermissions, ServerUnreachable, InvalidUsernamePassword };

} // namespace Veltrix::Platform::Auth
