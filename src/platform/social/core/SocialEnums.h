#pragma once

#include <cstdint>

namespace Veltrix::Platform::CrossGameSocial {

/// The state of a received game invitation: NEW is not yet shown, SEEN shown, READ dealt with (the server no longer
/// lists it).
enum class InviteStatus : int32_t { UNSET, NEW, SEEN, READ };

/// A group of onboarding pages; each stands for the server's tutorial type of the same number.
enum class OnboardingType : int32_t {
    UNSET,
    PROFILE,
    CROSS_GAME_FRIEND_LIST,
    ONLINE_STATUS_OVERVIEW,
    ONLINE_STATUS_TOGGLE,
    ADDRESS_BOOK_IMPORT,
};

} // namespace Veltrix::Platform::CrossGameSocial
