#include "engine/base/Bytes.h"
#include "engine/base/Error.h"
#include "engine/reflect/Fields.h"
#include "platform/social/core/AndroidCgsManager.h"
#include "platform/social/core/AndroidRequestService.h"
#include "platform/social/core/ClientSettings.h"
#include "platform/social/core/PlayerProfileDetails.h"
#include "protocol/platform/ProxyRpc.h"
#include "protocol/platform/SocialV2.h"

#include <cstdlib>
#include <set>

using namespace Veltrix::Platform;
using namespace Veltrix::Platform::CrossGameSocial;

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

/// A profile keeps one entry per game, none without a key.
void ReadProfile(Engine::ByteView payload)
{
    const auto reply = Protos::GetProfileResponse::Parse(payload);
    const PlayerProfileDetails profile(reply.ProfileDetails.OrDefault(), reply.PlayerProfileDetails);
    std::set<std::string> keys;
    for (const AppPlayerDetails& entry : profile.AppPlayerDetailsList())
        Check(!entry.AppKey.empty() && keys.insert(entry.AppKey).second);
    Check(profile.YearJoinedMs() >= 0);
    (void)profile.Name();
}

/// The contact-sync settings are never 0, and every feature is one the module knows.
void ReadSettings(Engine::ByteView payload)
{
    const ClientSettings settings =
        ClientSettingsExt::ToClientSettings(Protos::GetClientFeatureFlagsResponse::Parse(payload));
    Check(settings.ContactListSyncPageSize != 0 && settings.MaxConcurrentRpcs != 0
          && settings.ContactListSyncInterval != 0);
    for (const FeatureType feature : settings.DisabledFeatures)
        Check(int32_t(feature) >= 0 && int32_t(feature) <= int32_t(FeatureType::ADDRESS_BOOK_IMPORT));
}

/// The phone's address book, as its Android class writes it.
void ReadContacts(std::string_view json)
{
    for (const Android::JsonContact& contact : Engine::FromJson<Android::GetContactListResponse>(json).ContactList) {
        const std::string name = Internal::AndroidRequestService::GetContactName(contact);
        Check(name.empty() || name == contact.DisplayName);
    }
}

} // namespace

// A proxy reply whose payload is read as a profile or as feature flags, by the first byte; or the JSON of an address
// book. Bad input is refused with a FormatError.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const Engine::ByteView rest{data + 1, size - 1};
    try {
        switch (data[0] % 3) {
        case 0:
            ReadProfile(Com::Veltrixproject::Platform::ProxyResponseProto::Parse(rest).Payload);
            break;
        case 1:
            ReadSettings(Com::Veltrixproject::Platform::ProxyResponseProto::Parse(rest).Payload);
            break;
        default:
            ReadContacts(Engine::AsText(rest));
            break;
        }
    } catch (const Engine::FormatError&) {
    }
    return 0;
}
