#pragma once

#include "foundation/promises/Future.h"
#include "platform/social/core/SocialEnums.h"

#include <optional>
#include <string>
#include <vector>

namespace Veltrix::Platform::CrossGameSocial {

class ICrossGameSocialService;
class ISocialService;
class ServiceLocator;

/// A friend's online state and last game, and the game invitations the player sent or dismissed for them.
struct FriendStatusDetails {
    bool IsOnline = false;
    std::string LastAppPlayed;
    std::vector<std::string> SentInvites;
    std::vector<std::string> DismissedSendInvites;

    bool operator==(const FriendStatusDetails&) const = default;
};

/// The invitations the player received to one game, from any number of friends.
struct GameInvite {
    std::string AppKey;
    std::vector<std::string> FriendUsernames;
    InviteStatus Status = InviteStatus::UNSET;

    bool operator==(const GameInvite&) const = default;
};

/// What the friend profile does with one friend: status, nickname, removal and game invitations.
class IVeltrixFriendService : public virtual Object {
public:
    virtual void Initialize(const ServiceLocator& serviceLocator) = 0;
    virtual Promises::Future<FriendStatusDetails> GetFriendStatus(const std::string& friendId) = 0;
    virtual Promises::Future<> SetFriendNickname(const std::string& friendId, const std::string& nickname) = 0;
    virtual Promises::Future<> RemoveFriend(const std::string& friendId) = 0;
    virtual Promises::Future<> SendGameInvite(const std::string& appKey, const std::string& friendId) = 0;
    virtual Promises::Future<> DismissSendInvites(std::vector<std::string> inviteAppKeys,
                                                  const std::string& friendId) = 0;
};

class VeltrixFriendService final : public IVeltrixFriendService {
public:
    void Initialize(const ServiceLocator& serviceLocator) override;
    Promises::Future<FriendStatusDetails> GetFriendStatus(const std::string& friendId) override;
    Promises::Future<> SetFriendNickname(const std::string& friendId, const std::string& nickname) override;
    Promises::Future<> RemoveFriend(const std::string& friendId) override;
    Promises::Future<> SendGameInvite(const std::string& appKey, const std::string& friendId) override;
    Promises::Future<> DismissSendInvites(std::vector<std::string> inviteAppKeys, const std::string& friendId) override;

private:
    Ref<ICrossGameSocialService> m_crossGameSocialService;
    Ref<ISocialService> m_socialService;
};

/// The player's incoming game invitations.
class IGameInviteService : public virtual Object {
public:
    virtual void Initialize(const ServiceLocator& serviceLocator) = 0;
    virtual Promises::Future<std::vector<GameInvite>> GetGameInvites() = 0;
    /// Only SEEN and READ may be written.
    virtual Promises::Future<> UpdateGameInvite(const std::string& appKey, InviteStatus updatedStatus) = 0;
    /// From the last successful fetch; none before.
    virtual const std::optional<std::vector<GameInvite>>& CachedGameInvites() const = 0;
};

class GameInviteService final : public IGameInviteService {
public:
    void Initialize(const ServiceLocator& serviceLocator) override;
    Promises::Future<std::vector<GameInvite>> GetGameInvites() override;
    Promises::Future<> UpdateGameInvite(const std::string& appKey, InviteStatus updatedStatus) override;
    const std::optional<std::vector<GameInvite>>& CachedGameInvites() const override { return *m_cachedGameInvites; }

private:
    Ref<ICrossGameSocialService> m_crossGameSocialService;
    std::shared_ptr<std::optional<std::vector<GameInvite>>> m_cachedGameInvites =
        std::make_shared<std::optional<std::vector<GameInvite>>>();
};

} // namespace Veltrix::Platform::CrossGameSocial
