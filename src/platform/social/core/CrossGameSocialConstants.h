#pragma once

#include "engine/math/Color.h"

namespace Veltrix::Platform::CrossGameSocial::CrossGameSocialConstants {

inline const Color32 DefaultColor{255, 70, 18, 255};
inline const Color32 DefaultBlueColor{74, 144, 226, 255};

// Keys of the module's text table.
constexpr const char* GenericOkKey = "cross_game_social_generic_ok";
constexpr const char* GenericCancelKey = "cross_game_social_generic_cancel";
constexpr const char* GenericSendKey = "cross_game_social_generic_send";
constexpr const char* GetProfileGenericErrorKey = "veltrix_profile_generic_error_message";
constexpr const char* OnContactInviteGenericErrorMessageKey = "generic_contact_invite_error_message";
constexpr const char* BadReceiverNameErrorKey = "inappropriate_receiver_name_error_message";
constexpr const char* OnSyncContactsErrorMessageKey = "sync_contacts_error_message";
/// The store names that the switch-app modal shows.
constexpr const char* AndroidAppStore = "android_app_store";
constexpr const char* AppleAppStore = "apple_app_store";

/// The preference that holds the time of the last full contact sync.
constexpr const char* LastSyncTimestampKey = "F84B0B44-0617-478D-889D-6FE5F4B847A0";

} // namespace Veltrix::Platform::CrossGameSocial::CrossGameSocialConstants
