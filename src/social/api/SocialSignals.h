#pragma once

#include "engine/object/Ref.h"
#include "protocol/guild/GuildAvatarFwd.h"

#include <memory>
#include <string>

// Signals about friends, gifts and guilds. The news feed's are in NewsSignals.h.

namespace Tavro {

class IFriend;
class IGiftBox;
class ISocialService;

struct DidAcceptFriendInviteSignal {
    std::shared_ptr<IFriend> Friend;
};

struct DidDeclineFriendInviteSignal {
    std::string PlayerID;
};

struct DidFriendInviteSendSignal {
    std::string PlayerID;
};

struct DidOpenGiftSignal {
    std::shared_ptr<IGiftBox> GiftBox;
};

struct FriendCodeDidUpdateSignal {
    std::string Code;
};

struct FriendsListDidUpdateSignal {
    Ref<ISocialService> SocialService;
};

struct GuildPictureDidChangeSignal {
    Corvane::SharedProtos::Guild::GuildPortrait PictureID{};
};

// Not defined until their members' types are; a name is enough to declare a signal on a container.
struct DidSendGiftSignal;
struct GuildInviteDidSendSignal;
struct InboxDidUpdateSignal;

} // namespace Tavro
