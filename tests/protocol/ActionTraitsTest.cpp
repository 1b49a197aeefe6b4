// How the generator pairs request ids with their messages, one row for each way.

#include "protocol/Empty.h"
#include "protocol/characterloadout/CharacterLoadoutRpc.h"
#include "protocol/core/Rpc.h"
#include "protocol/map/MapObjectRpc.h"
#include "protocol/platform/AccountRpcClient.h"
#include "protocol/platform/NotificationClient.h"
#include "protocol/platform/PlatformGameAction.h"
#include "protocol/platform/SocialAction.h"
#include "protocol/platform/SocialV2.h"
#include "protocol/sample/PlayerRpc.h"

#include <concepts>

namespace {

using namespace Corvane::SharedProtos;
using namespace Veltrix::Platform::Protos;
using Veltrix::Social::Protos::SocialAction;

template <auto Id, class Request, class Reply>
constexpr bool PAIRS = std::same_as<Protocol::RequestOf<Id>, Request> && std::same_as<Protocol::ReplyOf<Id>, Reply>;

// By name.
static_assert(PAIRS<Method::SET_CODENAME, Sample::SetCodenameProto, Sample::SetCodenameOutProto>);
// Without the trailing _ACTION, or with it where only that fits.
static_assert(PAIRS<Method::EQUIP_CHARACTER_TINKREL_ACTION, CharacterLoadout::EquipCharacterTinkrelProto,
                    CharacterLoadout::EquipCharacterTinkrelOutProto>);
static_assert(PAIRS<PlatformClientAction::ADD_LOGIN_ACTION, AddLoginActionProto, AddLoginActionOutProto>);
// A cross-game social id.
static_assert(PAIRS<SocialAction::GET_PROFILE_V2, GetProfileRequest, GetProfileResponse>);
// By the schema's options, also where two ids share their messages, and with the library's empty message.
static_assert(PAIRS<Method::COLLECT_POI_REWARD, Map::CollectPoiRewardsProto, Map::CollectPoiRewardsOutProto>);
static_assert(
    PAIRS<SocialAction::REGISTER_PUSH_NOTIFICATION, PushNotificationRegistryProto, PushNotificationRegistryOutProto>);
static_assert(
    PAIRS<SocialAction::UNREGISTER_PUSH_NOTIFICATION, PushNotificationRegistryProto, PushNotificationRegistryOutProto>);
static_assert(PAIRS<SocialAction::OPT_OUT_PUSH_NOTIFICATION_CATEGORY, OptOutProto, Protocol::Empty>);
// Ids without messages have no trait.
static_assert(!Protocol::Action<Method::DELETE_PLAYER>);
static_assert(!Protocol::Action<SocialAction::RESERVED_ACTION_1>);
static_assert(!Protocol::Action<PlatformClientAction::REDEEM_PASSCODE>);

} // namespace
