/*
 * Registers the tracking records for reflection and supplies the wait that Load and Save make
 * before they touch the tracking file.
 */
#include "account/notifications/LocalPushNotifications.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Tavro {

namespace {

/// Whether no other writer holds a lock on the file.
bool IsFileFree(const std::filesystem::path& path)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return true; // Opening it is then the reader's own error to meet.
    // The non-blocking flag makes a held lock fail at once instead of stalling the frame. The lock
    // is only a probe and is given back straight away.
    const bool isFree = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
    if (isFree)
        ::flock(descriptor, LOCK_UN);
    ::close(descriptor);
    return isFree;
}

} // namespace

void LocalPushNotificationData::Describe(TypeBuilder<LocalPushNotificationData>& type)
{
    type.Field<&LocalPushNotificationData::TemplateID>().Field<&LocalPushNotificationData::Received>();
}

void AndroidLocalPushNotificationData::Describe(TypeBuilder<AndroidLocalPushNotificationData>& type)
{
    type.Field<&AndroidLocalPushNotificationData::NotificationID>();
}

void IOSLocalPushNotificationData::Describe(TypeBuilder<IOSLocalPushNotificationData>& type)
{
    type.Field<&IOSLocalPushNotificationData::NotificationID>();
}

Task<> Detail::UntilFileIsFree(std::filesystem::path path, float maxSeconds)
{
    const float deadline = Time::UnscaledNow() + maxSeconds;
    // The deadline is tested first, so the wait also ends while the file is still held, without
    // telling the caller which happened. Started at 12.0 with 5 seconds, it ends by the first
    // check at or after 17.0.
    co_await WaitUntil([&] { return Time::UnscaledNow() >= deadline || IsFileFree(path); });
}

} // namespace Tavro
