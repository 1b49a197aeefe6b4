/*
 * Declares a service that is driven from three sides: direct calls through its interface, four bus
 * signals and a tick. They meet in the private members: login sets the ready flag, a state change
 * starts the timer, the tick watches both, and replies fill the code and the friends cache.
 * Reading the code or an existing cache needs no request.
 */
#pragma once

#include "di/Lifecycle.h"
#include "engine/base/OrderedMap.h"
#include "foundation/tarrow/Timer.h"
#include "protocol/platform/PlatformSocialFwd.h"
#include "signals/ISignalListener.h"
#include "social/api/ISocialService.h"

#include <optional>
#include <string>

namespace Tavro {

class IRPCManager;
class ISocialSettings;
class SignalBus;
// Declared only, as the handlers take them by reference; the source file includes the definitions
// before it reads their members.
struct GameStateDidChangeSignal;
struct LoginDidSucceedSignal;
struct LogoutSignal;
struct PushTokenReceivedSignal;

/// The social calls through the RPC manager's proxy: the friend code, searches, friends and their cache, invites,
/// push registration, the inbox and its read marks.
class VXSocialService final : public ISocialService,
                              public Di::ITickable,
                              public ISignalListener<LoginDidSucceedSignal>,
                              public ISignalListener<GameStateDidChangeSignal>,
                              public ISignalListener<PushTokenReceivedSignal>,
                              public ISignalListener<LogoutSignal> {
public:
    static void Describe(TypeBuilder<VXSocialService>& type);

    // Refers to the stored string, which changes when a new code arrives and is emptied at logout;
    // copy it to keep a value. Empty until the first code comes.
    const std::string& FriendCode() const override { return m_friendCode; }
    // Returns before the reply, so FriendCode() still gives the old code until
    // FriendCodeDidUpdateSignal fires.
    void RefreshFriendCode() override { RequestFriendCode(true); }
    void SearchFriend(const std::string& friendCode, SearchFriendCallback callback) override;
    void GetFriendsList(bool forceRefresh, FriendsListCallback callback) override;
    void GetFriendDetails(std::vector<std::shared_ptr<IFriend>> friends, FriendDetailsCallback callback) override;
    void SendFriendInvite(const std::string& friendCode, const std::string& playerId,
                          SocialActionCallback callback) override;
    void RemoveFriend(const std::string& playerId, SocialActionCallback callback) override;
    void GetIncomingFriendInvites(FriendInvitesCallback callback) override;
    void GetOutgoingFriendInvites(FriendInvitesCallback callback) override;
    void AcceptFriendInvite(const std::string& playerId, SocialActionCallback callback) override;
    void DeclineFriendInvite(const std::string& playerId, SocialActionCallback callback) override;
    void CancelFriendInvite(const std::string& playerId, SocialActionCallback callback) override;
    void MarkMessageRead(const InboxNotification& notification) override;
    void MarkMessagesRead(const std::vector<InboxNotification>& notifications) override;
    std::shared_ptr<Quarnix::IActionRequest> GetNotificationInbox() override;

    void Tick() override;
    void OnSignalFired(const LoginDidSucceedSignal& signal) override;
    void OnSignalFired(const GameStateDidChangeSignal& signal) override;
    void OnSignalFired(const PushTokenReceivedSignal& signal) override;
    void OnSignalFired(const LogoutSignal& signal) override;

private:
    void RequestFriendCode(bool forceGenerate);
    void OnFriendsList(const Veltrix::Platform::Protos::GetFriendsListOutProto& reply,
                       const FriendsListCallback& callback);
    // Expects the complete list, since ids missing from it leave the cache.
    void CacheFriendsList(const std::vector<std::shared_ptr<IFriend>>& friends);

    Ref<IRPCManager> m_rpcManager;
    Ref<SignalBus> m_signalBus;
    Ref<ISocialSettings> m_socialSettings;
    // Set by a successful login; Tick and the state change handler do nothing before that.
    bool m_isPlayerReady = false;
    std::string m_friendCode;
    // Started when play leaves authentication and stopped at logout; whether it runs also tells if
    // refreshing has begun.
    Tarrow::Timer m_refreshTimer{Tarrow::TimeScale::Unscaled};
    /// By player id, in the server's order; absent until the first list comes.
    std::optional<Engine::OrderedMap<std::string, std::shared_ptr<IFriend>>> m_friendsCache;
};

} // namespace Tavro
