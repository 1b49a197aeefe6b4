#pragma once

#include "engine/base/OrderedMap.h"
#include "protocol/platform/PlatformSocialFwd.h"
#include "social/ISocialService.h"

#include <optional>
#include <string>

namespace Tavro {

class IRPCManager;
class SignalBus;

/// The social calls through the RPC manager's proxy: the friends list and its cache, friends' details, the inbox and
/// its read marks.
class VXSocialService final : public ISocialService {
public:
    static void Describe(TypeBuilder<VXSocialService>& type);

    void GetFriendsList(bool forceRefresh, FriendsListCallback callback) override;
    void GetFriendDetails(std::vector<std::shared_ptr<IFriend>> friends, FriendDetailsCallback callback) override;

    std::shared_ptr<Quarnix::IActionRequest> GetNotificationInbox() override;
    void MarkMessageRead(const InboxNotification& notification) override;
    void MarkMessagesRead(const std::vector<InboxNotification>& notifications) override;

private:
    void OnFriendsList(const Veltrix::Platform::Protos::GetFriendsListOutProto& reply,
                       const FriendsListCallback& callback);
    void CacheFriendsList(const std::vector<std::shared_ptr<IFriend>>& friends);

    Ref<IRPCManager> m_rpcManager;
    Ref<SignalBus> m_signalBus;
    /// By player id, in the server's order; absent until the first list comes.
    std::optional<Engine::OrderedMap<std::string, std::shared_ptr<IFriend>>> m_friendsCache;
};

} // namespace Tavro
