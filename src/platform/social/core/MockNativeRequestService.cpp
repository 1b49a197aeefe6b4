/*
 * Answers each permission, version and contact request with a future that has already succeeded,
 * so no answer waits for Update or for a prompt. The address book is built afresh on each call
 * with the same contents, and an SMS becomes a log line.
 */
#include "platform/social/core/MockNativeRequestService.h"

#include "foundation/logging/Log.h"
#include "foundation/promises/PromiseUtil.h"

namespace Veltrix::Platform::CrossGameSocial::Internal {

using namespace Promises;

namespace {

/// Right-to-left and East Asian scripts, emoji, and very long names and addresses.
std::vector<ContactInfo> LayoutContacts()
{
    return {
        {"محمد عبد الله", {"mohammed@example.test"}, {"+201000000001"}},
        {"שרה כהן", {}, {"+972500000002"}},
        {"山田 太郎", {"yamada@example.test", "taro@example.test"}, {"+81300000003"}},
        {"김민준", {"minjun@example.test"}, {}},
        {"王小明 😀", {}, {"+8613800000005", "+8613800000006"}},
        {"Maximiliana Theodora Wilhelmina von Hohenzollern-Sigmaringen", {"maximiliana@example.test"}, {}},
        {"Jo", {"a.very.long.address.that.does.not.fit.on.one.line.at.all@subdomain.example.test"}, {"+15550000008"}},
        {"Family 👨‍👩‍👧", {"family@example.test"}, {"+15550000009"}},
    };
}

} // namespace

Future<bool> MockNativeRequestService::HasReadContactPermission()
{
    return PromiseUtil::GetSucceededFuture(true);
}

Future<bool> MockNativeRequestService::RequestReadContactPermission()
{
    return PromiseUtil::GetSucceededFuture(true);
}

Future<std::string> MockNativeRequestService::GetNativeVersion()
{
    // A string of decimal digits, as the interface promises, so callers can parse it as a number.
    return PromiseUtil::GetSucceededFuture(std::string("30"));
}

Future<std::vector<ContactInfo>> MockNativeRequestService::GetContactList()
{
    std::vector<ContactInfo> contacts = LayoutContacts();
    // Filler after the 8 layout contacts: 50 with an address and no number, then 50 with a number
    // and no address, which makes 108 in all.
    for (int index = 0; index < DEFAULT_NUM_CONTACTS; ++index)
        contacts.push_back({fmt::format("Fake Name {}", index), {fmt::format("fakeemail{}@example.test", index)}, {}});
    // The index is appended without padding, so the numbers grow from 11 digits at index 0 to 12
    // from index 10 on.
    for (int index = 0; index < DEFAULT_NUM_CONTACTS; ++index)
        contacts.push_back({fmt::format("Fake Phone Name {}", index), {}, {fmt::format("5550100000{}", index)}});
    return PromiseUtil::GetSucceededFuture(std::move(contacts));
}

void MockNativeRequestService::SendSms(const std::string& /*smsAddress*/, const std::string& smsBody)
{
    // A contact's number stays out of the log.
    Debugging::Log::Info("Sent sms with message {0}", smsBody);
}

} // namespace Veltrix::Platform::CrossGameSocial::Internal
